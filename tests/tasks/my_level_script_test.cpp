// my_level_script with my_level_data: a level's list of position operations moves the shared
// stations onto the level's markers when the level's object first becomes active.

#include "tasks/my_level_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guidance_fixture.h"
#include "platform/core/math.h"
#include "tasks/my_level_data.h"

namespace vondra::tasks_test {
namespace {

using platform::GameObject;
using platform::Vec3;

// Builds a small level tree, fills the script's On_start list and checks where the stations end up
// once the level is activated. Each entry names a target, an operation and a marker; the operation
// takes the station from my_level_data on the root and gives it the marker's world position and
// rotation. Entries must be added between start() and activateLevel(), because the list runs when
// the level first becomes active.
class LevelLayoutTest : public GuidanceFixture {
 protected:
  // The root "Levels" with my_level_data and its five stations; below it the hidden level
  // object with the script and five markers, the level object itself moved and turned so that
  // world places differ from local ones.
  void start(bool withData = true) {
    build([&](platform::Scene& scene) {
      GameObject& root = scene.createObject("Levels");
      root.transform().localPosition = {100.0f, 0.0f, 0.0f};
      // Without the component, data stays null and the stations exist but are not linked to
      // anything.
      if (withData) data = &root.addComponent<my_level_data>();
      stations.clear();
      for (const char* name : {"WashStation", "Destination", "Mud", "Fuel", "WorkShop"})
        stations.push_back(&scene.createObject(name, &root));
      if (data != nullptr) {
        data->wash_station = stations[0];
        data->final_Destination = stations[1];
        data->MudPosition = stations[2];
        data->FuelStation = stations[3];
        data->WorkShop = stations[4];
      }
      levelObject = &scene.createObject("Level3", &root);
      levelObject->transform().localPosition = {0.0f, 0.0f, 50.0f};
      levelObject->transform().localRotation = platform::eulerDegrees(0.0f, 90.0f, 0.0f);
      // Hidden before the script is added, so the script cannot start until a test has filled its
      // list.
      levelObject->setActive(false);
      script = &levelObject->addComponent<my_level_script>();
      markers.clear();
      for (int k = 0; k < 5; ++k) {
        GameObject& marker = scene.createObject("Marker" + std::to_string(k), levelObject);
        // Each marker has its own place and turn, so a mix-up shows: marker 3 is at local (3, 0,
        // 10), turned by 60 degrees.
        marker.transform().localPosition = {static_cast<float>(k), 0.0f, 10.0f};
        marker.transform().localRotation = platform::eulerDegrees(0.0f, 20.0f * k, 0.0f);
        markers.push_back(&marker);
      }
    });
  }
  void activateLevel() {
    levelObject->setActive(true);
    // Activation alone is not enough; the script's start runs in the next frame.
    frames(1);
  }
  static void expectPlacedAt(const GameObject* station, const GameObject* marker) {
    const Vec3 at = station->transform().position() - marker->transform().position();
    EXPECT_LT(glm::length(at), 1e-4f) << station->name << " not at " << marker->name;
    // A quaternion and its negative are the same rotation, hence the absolute value. Equal
    // rotations give 1; neighbouring markers, 20 degrees apart, give about 0.985, far outside the
    // tolerance.
    const float turn =
        glm::abs(glm::dot(station->transform().rotation(), marker->transform().rotation()));
    EXPECT_NEAR(turn, 1.0f, 1e-5f) << station->name << " not turned as " << marker->name;
  }

  my_level_data* data = nullptr;
  my_level_script* script = nullptr;
  GameObject* levelObject = nullptr;
  std::vector<GameObject*> stations;
  std::vector<GameObject*> markers;
};

// In the same order as the stations, so index k picks an operation and the station it moves.
const std::vector<std::string> kOperations{"Set_washstation_pos", "Set_Destination_pos",
                                           "Set_Mud_pos", "Set_FuelStation_pos",
                                           "Set_WorkShop_pos"};

TEST_F(LevelLayoutTest, EachOperationPlacesItsStationWhenTheLevelFirstBecomesActive) {
  start();
  for (std::size_t k = 0; k < 5; ++k)
    script->On_start.push_back({script, kOperations[k], markers[k]});
  // A frame passes while the level is hidden, to show that the list waits for activation and not
  // just for a frame.
  frames(1);
  EXPECT_EQ(stations[0]->transform().position(), Vec3(100.0f, 0.0f, 0.0f));  // not yet
  activateLevel();
  for (std::size_t k = 0; k < 5; ++k) expectPlacedAt(stations[k], markers[k]);
}

TEST_F(LevelLayoutTest, TheListRunsInItsOrder) {
  start();
  // Both entries move the same station, so its final place tells which ran last.
  script->On_start = {{script, "Set_Mud_pos", markers[1]}, {script, "Set_Mud_pos", markers[3]}};
  activateLevel();
  expectPlacedAt(stations[2], markers[3]);
}

TEST_F(LevelLayoutTest, WhatCannotRunIsSkippedWithOneLineAndTheRestStillRuns) {
  start();
  data->FuelStation = nullptr;
  // Four entries fail for different reasons: no target, an unknown operation, no marker and an
  // unset station. The valid one comes last, so it is placed only if none of them ends the list.
  script->On_start = {{nullptr, "Set_Mud_pos", markers[0]},
                      {script, "Set_Nothing", markers[0]},
                      {script, "Set_washstation_pos", nullptr},
                      {script, "Set_FuelStation_pos", markers[1]},
                      {script, "Set_WorkShop_pos", markers[4]}};
  activateLevel();
  for (const char* line :
       {"On_start entry 0 has no target; skipped", "no position operation \"Set_Nothing\"; skipped",
        "Set_washstation_pos: no position marker; skipped",
        "Set_FuelStation_pos: my_level_data.FuelStation is not set; skipped"})
    EXPECT_EQ(log.count(line), 1u) << line;
  expectPlacedAt(stations[4], markers[4]);
}

TEST_F(LevelLayoutTest, WithoutLayoutDataOnTheRootNothingMoves) {
  start(false);
  script->On_start = {{script, "Set_Mud_pos", markers[0]}};
  activateLevel();
  EXPECT_EQ(log.count("Set_Mud_pos: no my_level_data on \"Levels\"; skipped"), 1u);
  // The station still stands at its root's position, as it was created with no offset of its own.
  EXPECT_EQ(stations[2]->transform().position(), Vec3(100.0f, 0.0f, 0.0f));
}

TEST_F(LevelLayoutTest, ScriptsReachTheOperationsByNameWithAMarkerPath) {
  start();
  // On_start is empty here, so activation moves nothing and the placement below comes from the
  // call alone.
  activateLevel();
  const platform::OperationInfo* op = script->typeInfo().findOperation("Set_Destination_pos");
  ASSERT_NE(op, nullptr);
  // Called by name, the operation gets text instead of an object: the path from the root down to
  // the marker, which it has to resolve itself.
  op->call(*script, "Levels/Level3/Marker2");
  expectPlacedAt(stations[1], markers[2]);
}

}  // namespace
}  // namespace vondra::tasks_test
