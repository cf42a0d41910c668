// The three level scenes the director serves, as they load: what the game's components find by
// tag and index, one car and one level shown, and no traffic that could pass for the player.

#include <gtest/gtest.h>

#include <string>

#include "app/game_session.h"
#include "level/game_play.h"
#include "level/time_controller.h"
#include "platform/core/engine.h"
#include "platform/store/settings.h"
#include "platform/vehicle/driving_controls.h"
#include "platform/vehicle/player_driver.h"
#include "platform/vehicle/vehicle_camera.h"
#include "state/analytics_reporter.h"
#include "support/temp_dir.h"

namespace vondra {
namespace {

using platform::GameObject;

// Loads each level scene through a game session and checks the wiring its components rely on: the
// order of the UI's children, the director's arrays, and the objects found by tag or type. The
// settings choose level 2 and car 3 before launch, and after three frames just that level and that
// car may be active. The level count given with each scene sets the expected array sizes, so a
// scene that gains a level needs its number changed here.
struct Scene {
  const char* name;
  const char* mode;
  int levels;
};

class LevelScene : public ::testing::TestWithParam<Scene> {};

// Looks at the object itself and then down through its children, stopping at the first match, so a
// tag buried deep in a model is found too.
bool carriesPlayerTags(const GameObject& object) {
  if (object.tag == "Player" || object.tag == "body" || object.tag == "bus") return true;
  for (const GameObject* child : object.children())
    if (carriesPlayerTags(*child)) return true;
  return false;
}

TEST_P(LevelScene, HoldsWhatItsComponentsLookFor) {
  const Scene& scene = GetParam();
  test::TempDir dir;
  app::SessionConfig config;
  config.dataDir = dir.path();
  app::GameSession session(config);
  session.settings().setString("Mode", scene.mode);
  // Levels are stored from 1 and vehicles from 0: "2" shows PlayLevels[1], while 3 shows Cars[3].
  session.settings().setString("Level", "2");
  session.settings().setInt("SelectedVehicle", 3);
  std::string error;
  ASSERT_TRUE(session.launch(scene.name, &error)) << error;
  platform::Engine& engine = session.engine();
  for (int i = 0; i < 3; ++i) engine.frame(session.frameSeconds());

  GameObject* ui = engine.findWithTag("UI");
  ASSERT_NE(ui, nullptr);
  const char* children[] = {"LevelComplete", "LevelFailed", "HUD", "Pause"};
  // The position matters as well as the name: the results test opens children 0 and 1 as the
  // results and child 3 as the pause panel.
  for (std::size_t i = 0; i < std::size(children); ++i)
    EXPECT_EQ(ui->child(i)->name, children[i]) << "child " << i;

  auto* director = engine.findObjectOfType<GamePlay>();
  ASSERT_NE(director, nullptr);
  EXPECT_EQ(director->Cars.size(), 6u);
  EXPECT_EQ(director->PlayLevels.size(), static_cast<std::size_t>(scene.levels));
  EXPECT_EQ(director->LevelCarPositions.size(), static_cast<std::size_t>(scene.levels));
  EXPECT_EQ(director->HelpPlaques.size(), static_cast<std::size_t>(scene.levels));
  // Level 1 has no button: one for each level after it, no more.
  EXPECT_EQ(director->Levels.size(), static_cast<std::size_t>(scene.levels - 1));
  EXPECT_EQ(director->LockedLevels.size(), director->Levels.size());
  EXPECT_GE(director->bgAudioClips.size(), 5u);
  for (int n = 0; n < scene.levels; ++n)
    EXPECT_EQ(director->PlayLevels[static_cast<std::size_t>(n)]->activeSelf(), n == 1)
        << "level " << n + 1;
  for (std::size_t i = 0; i < director->Cars.size(); ++i) {
    EXPECT_EQ(director->Cars[i]->activeSelf(), i == 3) << "car " << i;
    EXPECT_EQ(director->Cars[i]->getComponent<platform::PlayerDriver>()->controls,
              director->DrvCanvas);
  }
  // Six cars are in the scene, yet the tag search may find one player.
  EXPECT_EQ(engine.findAllWithTag("Player").size(), 1u);

  ASSERT_NE(director->DrvCanvas, nullptr);
  EXPECT_FALSE(director->DrvCanvas->activeSelf()) << "hidden until the task is read";
  EXPECT_EQ(director->DrvCanvas->tag, "DrvCanvas");
  EXPECT_NE(director->DrvCanvas->getComponent<platform::DrivingControls>(), nullptr);
  GameObject* camera = engine.findWithTag("MainCamera");
  ASSERT_NE(camera, nullptr);
  EXPECT_NE(camera->getComponent<platform::VehicleCamera>(), nullptr);
  EXPECT_NE(engine.findWithTag("DRVCAMERA"), nullptr);
  EXPECT_NE(engine.findObjectOfType<TimeController>(), nullptr);
  EXPECT_NE(engine.findObjectOfType<AnalyticsReporter>(), nullptr);

  // The string must match the scenes' tag letter for letter: a search that finds nothing skips the
  // check and still passes.
  for (GameObject* enemy : engine.findAllWithTag("Enmey"))
    EXPECT_FALSE(carriesPlayerTags(*enemy)) << enemy->name;
}

// With 12 levels the wash scene needs 12 play levels, start positions and plaques, but 11 level
// buttons and 11 locks.
INSTANTIATE_TEST_SUITE_P(Every, LevelScene,
                         ::testing::Values(Scene{"VondraWash", "Wash", 12},
                                           Scene{"VondraStunt", "Stunt", 8},
                                           Scene{"VondraParking", "Parking", 10}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vondra
