#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace vondra::app {
class GameSession;
}

namespace vondra::app::scenario {

// What running one script line gave.
struct Outcome {
  bool ok = true;
  std::string found;  // a failed expectation: what was there instead
  std::string error;  // a command that could not run: why

  static Outcome pass() { return {}; }
  static Outcome mismatch(std::string found) { return {false, std::move(found), {}}; }
  static Outcome failure(std::string error) { return {false, {}, std::move(error)}; }
};

// What the commands work on.
struct ScenarioContext {
  GameSession& session;
  std::ostream& out;  // dump output

  // Up to `count` frames, each fed with what the script's pointer holds (see ScriptedPointer);
  // false when the session's stop check ended them early.
  bool runFrames(std::int64_t count);
};

using Arguments = std::vector<std::string>;

struct Command {
  std::string name;   // "press", "expect active": the words a line starts with
  std::string usage;  // "press OBJ"
  std::size_t minArguments = 0;
  std::size_t maxArguments = 0;
  // True when the game must be running first (it is launched in the default scene if not).
  bool needsScene = true;
  // Checks the arguments before the script runs; returns why they are wrong, or "".
  std::function<std::string(const Arguments&)> check;
  std::function<Outcome(ScenarioContext&, const Arguments&)> run;
};

std::vector<Command> actionCommands();
std::vector<Command> drivingCommands();
std::vector<Command> expectCommands();
std::vector<Command> expectObjectCommands();

// The command a line's words start with (the longest name that matches), and how many words
// that name takes; null when there is none.
const Command* findCommand(const std::vector<std::string>& words, std::size_t* nameWords);

}  // namespace vondra::app::scenario
