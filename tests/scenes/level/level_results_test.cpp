// The complete and failed panels of the three level scenes and the race's end panels open on
// top: whatever panel is up closes, and so do the buttons that would open one over them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "app/game_session.h"
#include "level/game_play.h"
#include "platform/core/engine.h"
#include "platform/store/settings.h"
#include "race/levelstart.h"
#include "race/race_game_play.h"
#include "support/temp_dir.h"

namespace vondra {
namespace {

using platform::GameObject;

class ResultsOnTop : public ::testing::Test {
 protected:
  platform::Engine& launch(const char* scene, const char* mode) {
    config.dataDir = dir.path();
    session.reset();  // the last run lets go of the data directory first
    session = std::make_unique<app::GameSession>(config);
    session->settings().setString("Mode", mode);
    session->settings().setString("Level", "1");
    session->settings().setString("StuntLevel", "1");
    std::string error;
    EXPECT_TRUE(session->launch(scene, &error)) << error;
    for (int i = 0; i < 3; ++i) session->engine().frame(session->frameSeconds());
    return session->engine();
  }

  test::TempDir dir;
  app::SessionConfig config;
  std::unique_ptr<app::GameSession> session;
};

TEST_F(ResultsOnTop, ALevelsResultClosesThePanelsAndTheirButtons) {
  for (const auto& [scene, mode] :
       {std::pair{"VondraWash", "Wash"}, {"VondraStunt", "Stunt"}, {"VondraParking", "Parking"}}) {
    for (int result : {0, 1}) {
      SCOPED_TRACE(std::string(scene) + (result == 0 ? " complete" : " failed"));
      platform::Engine& engine = launch(scene, mode);
      auto* director = engine.findObjectOfType<GamePlay>();
      ASSERT_NE(director, nullptr);
      GameObject* ui = engine.findWithTag("UI");
      // The task still up, the help plaque, the pause and settings panels open over the level.
      GameObject* covers[] = {
          director->statement,       director->HelpPlaques[0],     ui->child(3),
          ui->findChild("Settings"), ui->findChild("OptionPanel"), director->Controls,
          director->DrvCanvas};
      for (GameObject* cover : covers) {
        ASSERT_NE(cover, nullptr);
        cover->setActive(true);
      }
      ui->child(static_cast<std::size_t>(result))->setActive(true);
      for (GameObject* cover : covers) EXPECT_FALSE(cover->activeSelf()) << cover->name;
      EXPECT_TRUE(ui->child(static_cast<std::size_t>(result))->activeInHierarchy());
    }
  }
}

TEST_F(ResultsOnTop, ARacesEndPanelsCloseThePanelsAndTheDrivingControls) {
  for (const char* end : {"RaceComplete", "RaceFailed", "RaceOver"}) {
    SCOPED_TRACE(end);
    platform::Engine& engine = launch("RacingScene", "Race");
    RaceGamePlay* race = RaceGamePlay::instance;
    ASSERT_NE(race, nullptr);
    GameObject* ui = engine.find("RaceUI");
    ASSERT_NE(ui, nullptr);
    GameObject* covers[] = {race->pausedPanel, ui->findChild("OptionPanel"),
                            levelstart::instance->coundownpanel, race->DRVCanves};
    for (GameObject* cover : covers) {
      ASSERT_NE(cover, nullptr);
      cover->setActive(true);
    }
    ui->findChild(end)->setActive(true);
    for (GameObject* cover : covers) EXPECT_FALSE(cover->activeSelf()) << cover->name;
  }
}

}  // namespace
}  // namespace vondra
