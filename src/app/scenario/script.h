#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vondra::app::scenario {

// One command line of a scenario script.
struct ScriptLine {
  int number = 0;                  // 1-based line number in the file
  std::string text;                // the line as written
  std::vector<std::string> words;  // command words and arguments
};

struct Script {
  std::vector<ScriptLine> lines;  // commands only: no blank lines or comments
};

struct ParsedScript {
  Script script;
  // The first line that does not split (an open quote), with why.
  int errorLine = 0;
  std::string errorText;
  std::string error;
  bool ok() const { return error.empty(); }
};

// Splits a script into command lines. Lines whose first non-blank character is '#' are comments
// ('#' later in a line is part of an argument: Component#2).
ParsedScript parseScript(std::string_view text);

}  // namespace vondra::app::scenario
