// Way-finding in every mode's scene as a player meets it: the shown car carries the guide
// arrow, the level has a destination tagged "Target" that the arrow follows, a beacon stands
// over the mode's destination and the minimap is built; a race has a chevron board at each
// turn, facing the racer coming in, its chevrons pointing the way the race turns.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>

#include "app/game_session.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/store/settings.h"
#include "platform/ui/inset_camera.h"
#include "scenes/race/race_course.h"
#include "scenes/race/race_levels.h"
#include "scenes/race/race_wayfinding.h"
#include "scenes/wayfinding/destination_beacon.h"
#include "scenes/wayfinding/minimap.h"
#include "support/temp_dir.h"
#include "tasks/ground_arrow.h"
#include "tasks/look_at_destination.h"

namespace vondra {
namespace {

using platform::GameObject;
using platform::Vec3;

class Wayfinding : public ::testing::Test {
 protected:
  bool launch(const char* scene, const char* mode) {
    session.reset();  // one session at a time holds the data directory
    config.dataDir = dir.path();
    session = std::make_unique<app::GameSession>(config);
    session->settings().setString("Mode", mode);
    session->settings().setString("Level", "1");
    session->settings().setString("StuntLevel", "1");
    std::string error;
    const bool launched = session->launch(scene, &error);
    EXPECT_TRUE(launched) << error;
    for (int i = 0; launched && i < 5; ++i) engine().frame(session->frameSeconds());
    return launched;
  }
  platform::Engine& engine() { return session->engine(); }

  test::TempDir dir;
  app::SessionConfig config;
  std::unique_ptr<app::GameSession> session;
};

TEST_F(Wayfinding, EveryModeLeadsTheCarsArrowToATargetUnderABeaconWithAMinimap) {
  const struct {
    const char* scene;
    const char* mode;
  } modes[] = {{"VondraWash", "Wash"},
               {"VondraParking", "Parking"},
               {"VondraStunt", "Stunt"},
               {"RacingScene", "Race"}};
  for (const auto& m : modes) {
    SCOPED_TRACE(m.scene);
    ASSERT_TRUE(launch(m.scene, m.mode));
    GameObject* car = engine().findWithTag("Player");
    ASSERT_NE(car, nullptr);
    GameObject* holder = car->findChild("DestinationArrow");
    ASSERT_NE(holder, nullptr);
    auto* look = holder->getComponent<LookAtDestination>();
    ASSERT_NE(look, nullptr);
    ASSERT_NE(holder->findChild("Arrow"), nullptr);
    EXPECT_NE(holder->findChild("Arrow")->getComponent<GroundArrow>(), nullptr);
    GameObject* target = engine().findWithTag("Target");
    ASSERT_NE(target, nullptr) << "something for the arrow to point at";
    EXPECT_EQ(look->checkPoints, target);
    EXPECT_GT(glm::length(target->transform().position() - car->transform().position()), 1.0f);

    int beacons = 0;
    for (auto* beacon : engine().componentsOf<scenes::DestinationBeacon>())
      if (beacon->gameObject().activeInHierarchy() && beacon->light->activeInHierarchy()) ++beacons;
    EXPECT_EQ(beacons, 1) << "one column of light over the level's destination";
    ASSERT_EQ(engine().componentsOf<scenes::Minimap>().size(), 1u);
    // Headless: nothing of the map is drawn, so nothing of it is shown.
    EXPECT_EQ(platform::insetCamera(engine()), nullptr);
  }
}

TEST_F(Wayfinding, ARaceHasAChevronBoardAtEachTurnFacingTheRacerAndPointingTheWay) {
  ASSERT_TRUE(launch("RacingScene", "Race"));
  GameObject* boards = engine().find("TurnChevrons");
  ASSERT_NE(boards, nullptr);
  const scenes::RaceCourse course = scenes::makeRaceCourse(scenes::raceLevels().front().turns);
  std::size_t n = 0;
  for (std::size_t k = 1; k + 1 < course.junctions.size(); ++k) {
    const Vec3 in = course.legDirection(k - 1);
    const Vec3 out = course.legDirection(k);
    if (glm::dot(in, out) > 0.99f) continue;
    ASSERT_LT(n, boards->children().size());
    GameObject* board = boards->children()[n++];
    SCOPED_TRACE(board->name);
    // Across the junction, straight ahead of the racer coming in, its face towards them.
    const Vec3 offset = board->transform().position() - course.junctions[k];
    EXPECT_GT(glm::dot(glm::normalize(offset), in), 0.99f);
    EXPECT_GT(glm::dot(board->transform().forward(), -in), 0.99f);
    const auto* face = board->findChild("Face")->getComponent<platform::MeshRenderer>();
    EXPECT_EQ(face->material->name, scenes::turnsRight(in, out) ? "ChevronRight" : "ChevronLeft");
  }
  EXPECT_GT(n, 0u);
  EXPECT_EQ(n, boards->children().size());
}

TEST(TurnsRight, ADriverGoingNorthTurnsRightToTheEast) {
  struct Case {
    Vec3 in;
    Vec3 out;
    bool right;
  };
  for (const Case& c : {Case{{0, 0, 1}, {1, 0, 0}, true}, Case{{0, 0, 1}, {-1, 0, 0}, false},
                        Case{{1, 0, 0}, {0, 0, -1}, true}, Case{{-1, 0, 0}, {0, 0, -1}, false}})
    EXPECT_EQ(scenes::turnsRight(c.in, c.out), c.right) << c.in.x << c.in.z << c.out.x << c.out.z;
}

}  // namespace
}  // namespace vondra
