// "RacingScene" launched in a game session on a temporary data directory, driven frame by
// frame, with the ways in to the race in play: the shown track, the live opponents, the
// contacts the physics would report.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game_session.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_dispatcher.h"
#include "platform/store/settings.h"
#include "race/levelstart.h"
#include "race/race_game_play.h"
#include "support/temp_dir.h"

namespace vondra::race_scene_test {

using platform::GameObject;

class RacingSceneFixture : public ::testing::Test {
 protected:
  // The race `level` with car `car`, run past the go.
  void launch(const std::string& level, int car = 0) {
    config_.dataDir = dir_.path();
    session_ = std::make_unique<app::GameSession>(config_);
    settings().setString("StuntLevel", level);
    settings().setInt("SelectedVehicle", car);
    std::string error;
    ASSERT_TRUE(session_->launch("RacingScene", &error)) << error;
    frames(2);
    director_ = RaceGamePlay::instance;
    ASSERT_NE(director_, nullptr);
    seconds(4.2f);
    ASSERT_TRUE(opponents()->activeInHierarchy()) << "past the go";
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine().frame(session_->frameSeconds());
  }
  void seconds(float s) { frames(static_cast<int>(s / session_->frameSeconds() + 0.5f)); }
  platform::Engine& engine() { return session_->engine(); }
  platform::Settings& settings() { return session_->settings(); }
  GameObject& track() {
    return *director_->PlayLevels[static_cast<std::size_t>(director_->playedLevel() - 1)];
  }
  GameObject* opponents() { return levelstart::instance->Aicar; }
  GameObject& playerCar() {
    return *director_->Cars[static_cast<std::size_t>(director_->shownCar())];
  }
  // `car` (a live opponent or the player's) crosses the finish line.
  void crossTheLine(GameObject& car) {
    GameObject* line = track().findChild("Finish/FinishLine");
    ASSERT_NE(line, nullptr);
    engine().service<platform::ContactDispatcher>().enter(
        *line->getComponent<platform::Collider>(),
        *car.findChild("body")->getComponent<platform::Collider>());
  }

  test::TempDir dir_;
  app::SessionConfig config_;
  std::unique_ptr<app::GameSession> session_;
  RaceGamePlay* director_ = nullptr;
};

}  // namespace vondra::race_scene_test
