// The in-level level pickers of the three level scenes and the race: level 1 has a button of
// its own, always open, that picks it like any other level.

#include <gtest/gtest.h>

#include <string>

#include "app/game_session.h"
#include "level/game_play.h"
#include "platform/core/engine.h"
#include "platform/store/settings.h"
#include "platform/ui/button.h"
#include "race/race_game_play.h"
#include "support/temp_dir.h"

namespace vondra {
namespace {

using platform::GameObject;

struct Picker {
  const char* scene;
  const char* mode;
  const char* storedUnder;  // where the picked level goes
};

class LevelPicker : public ::testing::TestWithParam<Picker> {};

TEST_P(LevelPicker, LevelOneIsAlwaysOpenAndPicksLevelOne) {
  const Picker& p = GetParam();
  test::TempDir dir;
  app::SessionConfig config;
  config.dataDir = dir.path();
  app::GameSession session(config);
  session.settings().setString("Mode", p.mode);
  session.settings().setString(p.storedUnder, "3");
  std::string error;
  ASSERT_TRUE(session.launch(p.scene, &error)) << error;
  platform::Engine& engine = session.engine();
  engine.frame(session.frameSeconds());

  // The picker as the way on from a completed level shows it, with nothing unlocked yet.
  GameObject* panel = nullptr;
  std::vector<GameObject*> open;
  if (auto* director = engine.findObjectOfType<GamePlay>()) {
    panel = director->levelselectionss;
    panel->setActive(true);
    director->StuntLocker();  // nothing stored: every level after the first locked
    open = director->Levels;
  } else {
    ASSERT_NE(RaceGamePlay::instance, nullptr);
    panel = RaceGamePlay::instance->levelSelection;
    panel->setActive(true);
    RaceGamePlay::instance->StuntLocker();
    open = RaceGamePlay::instance->Levels;
  }
  GameObject* first = panel->findChild("1");
  ASSERT_NE(first, nullptr) << "a button for level 1";
  EXPECT_TRUE(first->activeInHierarchy());
  EXPECT_EQ(panel->findChild("Locked1"), nullptr) << "level 1 has no lock";
  for (GameObject* button : open) EXPECT_FALSE(button->activeSelf()) << button->name;
  for (GameObject* button : open) EXPECT_NE(button, first) << "not among the locked levels";

  ASSERT_TRUE(first->getComponent<platform::Button>()->press());
  EXPECT_EQ(session.settings().getString(p.storedUnder, ""), "1");
  EXPECT_TRUE(panel->findChild("Play")->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Every, LevelPicker,
                         ::testing::Values(Picker{"VondraWash", "Wash", "Level"},
                                           Picker{"VondraStunt", "Stunt", "Level"},
                                           Picker{"VondraParking", "Parking", "Level"},
                                           Picker{"RacingScene", "Race", "StuntLevel"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace vondra
