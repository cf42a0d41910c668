/*
 * Gathers the scenario commands into one table and finds the one a script line starts with,
 * comparing whole words and preferring the longest name.
 */
#include "app/scenario/ads_commands.h"
#include "app/scenario/command.h"

namespace vondra::app::scenario {

namespace {
// Built on the first call and unchanged afterwards, so the pointers findCommand returns stay
// valid.
const std::vector<Command>& allCommands() {
  static const std::vector<Command> commands = [] {
    std::vector<Command> all = actionCommands();
    for (auto* more : {drivingCommands, expectCommands, expectObjectCommands, adsCommands})
      for (Command& c : more()) all.push_back(std::move(c));
    return all;
  }();
  return commands;
}

std::size_t wordCount(std::string_view name) {
  std::size_t count = 1;
  for (const char c : name) count += c == ' ' ? 1 : 0;
  return count;
}

bool startsWithName(const std::vector<std::string>& words, std::string_view name) {
  std::size_t i = 0;
  while (!name.empty()) {
    const auto space = name.find(' ');
    if (i >= words.size() || words[i] != name.substr(0, space)) return false;
    ++i;
    name = space == std::string_view::npos ? std::string_view() : name.substr(space + 1);
  }
  return true;
}
}  // namespace

const Command* findCommand(const std::vector<std::string>& words, std::size_t* nameWords) {
  const Command* best = nullptr;
  std::size_t bestWords = 0;
  for (const Command& c : allCommands()) {
    const std::size_t n = wordCount(c.name);
    // For `autopilot keys 30` both "autopilot" (1 word) and "autopilot keys" (2 words) match, and
    // the second wins whatever the table order. Between equal lengths the earlier entry stays.
    if (n > bestWords && startsWithName(words, c.name)) {
      best = &c;
      bestWords = n;
    }
  }
  if (nameWords != nullptr) *nameWords = bestWords;
  return best;
}

}  // namespace vondra::app::scenario
