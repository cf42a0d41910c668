#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/scenario/scenario_runner.h"
#include "platform/core/engine.h"
#include "support/temp_dir.h"

namespace vondra::app::scenario::test {

// A game session on the fixture's own build list in a fresh data directory, and a runner for
// scripts against it.
class ScenarioFixture : public ::testing::Test {
 protected:
  virtual std::vector<platform::SceneEntry> buildList() const = 0;

  GameSession& session() {
    if (!session_) {
      SessionConfig config;
      config.dataDir = dir_.path();
      session_ = std::make_unique<GameSession>(config, buildList());
    }
    return *session_;
  }
  platform::Engine& engine() { return session().engine(); }

  int run(const std::string& script) {
    out_.str({});
    err_.str({});
    ScenarioRunner runner(session(), out_, err_);
    return runner.runText(script);
  }
  std::string err() const { return err_.str(); }

 private:
  vondra::test::TempDir dir_;
  std::unique_ptr<GameSession> session_;
  std::ostringstream out_;
  std::ostringstream err_;
};

}  // namespace vondra::app::scenario::test
