#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vondra::app::scenario {

struct Words {
  std::vector<std::string> words;
  std::string error;  // empty when the line splits cleanly
  bool ok() const { return error.empty(); }
};

// Splits a script line at spaces and tabs. A word in double quotes may hold spaces and may be
// empty (""); inside quotes \" is a quote and \\ a backslash. Quotes may also start or end
// inside a word (label:"Play now" is one word).
Words splitWords(std::string_view line);

}  // namespace vondra::app::scenario
