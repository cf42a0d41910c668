// A race's course through the street grid: its junctions, the side streets it closes, its
// racing lines and how far along it a car is.

#include "scenes/race/race_course.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "scenes/city/city_layout.h"
#include "scenes/race/race_levels.h"

namespace vondra::scenes {
namespace {

using platform::Vec3;

// North from junction (2, 0) to (2, 2), then right to (3, 2): an L of three blocks.
RaceCourse elCourse() {
  return makeRaceCourse({{2, 0}, {2, 2}, {3, 2}});
}

TEST(RaceCourse, PassesEveryJunctionOfItsLegs) {
  const RaceCourse course = elCourse();
  ASSERT_EQ(course.junctions.size(), 4u);
  EXPECT_EQ(course.junctions[1], (Vec3{streetCentre(2), 0.0f, streetCentre(1)}));
  EXPECT_FLOAT_EQ(course.length, 3.0f * CityGrid::kPitch - 30.0f - 25.0f);
  EXPECT_FLOAT_EQ(course.startHeading, 0.0f);
  EXPECT_FLOAT_EQ(course.finishHeading, 90.0f);
}

TEST(RaceCourse, ClosesTheStreetsItDoesNotTake) {
  const RaceCourse course = elCourse();
  // (2,0): west, east (south is off the grid); (2,1): west, east; (2,2): west, north;
  // (3,2): north, south, east.
  EXPECT_EQ(course.sideStreets.size(), 9u);
  for (const RaceCourse::SideStreet& side : course.sideStreets) {
    // None of them leads along the course.
    for (std::size_t k = 0; k + 1 < course.junctions.size(); ++k) {
      const bool leavesAlongLeg = side.junction == course.junctions[k] &&
                                  glm::dot(side.outwards, course.legDirection(k)) > 0.99f;
      EXPECT_FALSE(leavesAlongLeg) << "junction " << k;
    }
  }
}

TEST(RaceCourse, LanesRunParallelAndCutNoCorner) {
  const RaceCourse course = elCourse();
  // A right turn: the lane on the right is the inner one, its turn point inside the corner.
  const auto inner = course.line(3.0f);
  const auto outer = course.line(-3.0f);
  ASSERT_EQ(inner.size(), 3u);  // the turn, the point out of it, the end
  const Vec3 corner = course.junctions[2];
  EXPECT_NEAR(inner[0].x, corner.x + 3.0f, 1e-4f);
  EXPECT_NEAR(inner[0].z, corner.z - 3.0f, 1e-4f);
  EXPECT_NEAR(outer[0].x, corner.x - 3.0f, 1e-4f);
  EXPECT_NEAR(outer[0].z, corner.z + 3.0f, 1e-4f);
  // The point out of the turn lies on the new leg's lane.
  EXPECT_NEAR(inner[1].z, corner.z - 3.0f, 1e-4f);
  EXPECT_GT(inner[1].x, inner[0].x);
}

TEST(RaceCourse, MeasuresProgressFromTheStartLine) {
  const RaceCourse course = elCourse();
  EXPECT_NEAR(course.progress(course.startLine), 0.0f, 1e-3f);
  EXPECT_NEAR(course.progress(course.finishLine), course.length, 1e-3f);
  // Off to the side counts as level with the nearest point of the course.
  EXPECT_NEAR(course.progress(course.startLine + Vec3{3.0f, 0.0f, 10.0f}), 10.0f, 1e-3f);
}

TEST(RaceCourse, StopsAtALegThatIsNoStreet) {
  // (1,1) to (2,2) is a diagonal: the course ends at (1,1).
  const RaceCourse course = makeRaceCourse({{1, 0}, {1, 1}, {2, 2}});
  EXPECT_EQ(course.junctions.size(), 2u);
  EXPECT_TRUE(makeRaceCourse({{9, 9}}).junctions.empty());
}

TEST(RaceLevels, GrowLongerAndNeverUseAJunctionTwice) {
  float previous = 0.0f;
  for (std::size_t n = 0; n < raceLevels().size(); ++n) {
    const RaceLevel& level = raceLevels()[n];
    const RaceCourse course = makeRaceCourse(level.turns);
    // Every turn given is reached: no leg was cut short.
    EXPECT_EQ(course.junctions.back(), (Vec3{streetCentre(level.turns.back().column), 0.0f,
                                             streetCentre(level.turns.back().row)}))
        << "race " << n + 1;
    EXPECT_GE(course.length, previous) << "race " << n + 1;
    previous = course.length;
    for (std::size_t a = 0; a < course.junctions.size(); ++a)
      for (std::size_t b = a + 1; b < course.junctions.size(); ++b)
        EXPECT_NE(course.junctions[a], course.junctions[b]) << "race " << n + 1;
  }
}

TEST(RaceLevels, ChooseHazardsByTheirCount) {
  const RaceLevel level{{}, {20.0f, 19.0f, 18.0f}, 6.5f, 3, 4};
  const Closure expected[] = {Closure::Barrier, Closure::Barrier, Closure::Water,   Closure::Pit,
                              Closure::Barrier, Closure::Water,   Closure::Barrier, Closure::Pit};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(closureFor(level, i), expected[i]) << "closure " << i;
}

}  // namespace
}  // namespace vondra::scenes
