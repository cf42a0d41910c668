#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "app/scenario/script.h"

namespace vondra::app {
class GameSession;
}

namespace vondra::app::scenario {

inline constexpr int kScenarioPassed = 0;
inline constexpr int kScenarioFailed = 1;

// Runs scenario scripts against a game session. Every line is checked before any runs (an unknown
// command or a malformed argument fails at once). The game is launched by the script's first
// `scene` line when that comes before any command that needs a running game (`set`, `device`,
// `key` and `expect int|text|log|event` may come before it); otherwise in
// `launchScene`. A failed line prints "line N: <line>" and what was found instead to `err`.
class ScenarioRunner {
 public:
  ScenarioRunner(GameSession& session, std::ostream& out, std::ostream& err);

  int run(const Script& script, std::string_view launchScene = "0");
  // Parses `text` and runs it.
  int runText(std::string_view text, std::string_view launchScene = "0");

 private:
  int fail(int line, std::string_view text, std::string_view label, std::string_view detail);

  GameSession& session_;
  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace vondra::app::scenario
