// How a car stands in its bay: the offset from the bay's centre line and the angle to it, the
// verdict and the words the complete panel shows.

#include "level/park_alignment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/case_name.h"

namespace vondra {
namespace {

using platform::Vec3;

// A car placed against a bay: `across` metres to the bay's right, `along` metres along it,
// turned `yaw` degrees from the bay's axis; the bay itself turned `bayYaw` in the world.
struct Placement {
  const char* name;
  float across;
  float along;
  float yaw;
  float bayYaw;
  float offset;  // expected
  float angle;
  ParkVerdict verdict;
};

Vec3 heading(float degrees) {
  const float r = degrees * 3.14159265f / 180.0f;
  return {std::sin(r), 0.0f, std::cos(r)};
}

const Placement kPlacements[] = {
    {"Centred", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, ParkVerdict::Perfect},
    {"OnlyAlongTheBay", 0.0f, 0.7f, 0.0f, 0.0f, 0.0f, 0.0f, ParkVerdict::Perfect},
    {"Offset", 0.45f, 0.0f, 0.0f, 0.0f, 0.45f, 0.0f, ParkVerdict::Good},
    {"OffsetLeftInATurnedBay", -0.45f, 1.0f, 0.0f, 37.0f, 0.45f, 0.0f, ParkVerdict::Good},
    {"FarOffCentre", 0.9f, 0.0f, 2.0f, 0.0f, 0.9f, 2.0f, ParkVerdict::OffCentre},
    {"Askew", 0.1f, 0.0f, 15.0f, 0.0f, 0.1f, 15.0f, ParkVerdict::Askew},
    {"AskewTheOtherWay", 0.1f, 0.0f, -15.0f, 120.0f, 0.1f, 15.0f, ParkVerdict::Askew},
    {"TailFirst", 0.2f, 0.0f, 180.0f, 0.0f, 0.2f, 0.0f, ParkVerdict::Perfect},
    {"TailFirstAskew", 0.0f, 0.0f, 172.0f, -60.0f, 0.0f, 8.0f, ParkVerdict::Good},
    {"Across", 0.0f, 0.0f, 90.0f, 0.0f, 0.0f, 90.0f, ParkVerdict::Askew},
    {"JustPerfect", kPerfectOffset, 0.0f, kPerfectAngle, 0.0f, kPerfectOffset, kPerfectAngle,
     ParkVerdict::Perfect},
    {"JustPastPerfect", kPerfectOffset + 0.01f, 0.0f, 0.0f, 0.0f, kPerfectOffset + 0.01f, 0.0f,
     ParkVerdict::Good},
};

class ParkAlignmentOf : public ::testing::TestWithParam<Placement> {};

TEST_P(ParkAlignmentOf, APlacedCar) {
  const Placement& p = GetParam();
  const Vec3 bayCentre{12.0f, 0.3f, -40.0f};
  const Vec3 axis = heading(p.bayYaw);
  const Vec3 right{axis.z, 0.0f, -axis.x};
  // The car's centre stands higher than the bay's: heights do not count.
  const Vec3 car = bayCentre + right * p.across + axis * p.along + Vec3{0.0f, 0.6f, 0.0f};
  const ParkAlignment park = measureAlignment(car, heading(p.bayYaw + p.yaw), bayCentre, axis);
  EXPECT_NEAR(park.offset, p.offset, 1e-4f);
  EXPECT_NEAR(park.angle, p.angle, 0.02f);
  EXPECT_EQ(verdictOf(park), p.verdict);
}

INSTANTIATE_TEST_SUITE_P(Placements, ParkAlignmentOf, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParkAlignmentText, ShowsTheOffsetToTheCentimetreAndTheAngleToTheDegree) {
  EXPECT_EQ(alignmentText({0.12f, 2.3f}), "Centred 0.12 m, straight 2\u00b0");
  EXPECT_EQ(alignmentText({0.0f, 0.0f}), "Centred 0.00 m, straight 0\u00b0");
  EXPECT_EQ(alignmentText({1.456f, 14.6f}), "Centred 1.46 m, straight 15\u00b0");
}

TEST(ParkAlignmentText, NamesEachVerdict) {
  EXPECT_STREQ(verdictText(ParkVerdict::Perfect), "Perfect park");
  EXPECT_STREQ(verdictText(ParkVerdict::Good), "Good park");
  EXPECT_STREQ(verdictText(ParkVerdict::OffCentre), "A bit off centre");
  EXPECT_STREQ(verdictText(ParkVerdict::Askew), "A bit askew");
}

}  // namespace
}  // namespace vondra
