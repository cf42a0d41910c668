/*
 * Cuts the text into lines, drops blank and comment lines, and splits the rest into words,
 * stopping at the first line that fails.
 */
#include "app/scenario/script.h"

#include "app/scenario/tokenizer.h"

namespace vondra::app::scenario {

ParsedScript parseScript(std::string_view text) {
  ParsedScript parsed;
  int number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without the npos case, end + 1 would wrap to 0 and the last line would repeat forever.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counted before any skip, so reported numbers match the file.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') continue;
    Words words = splitWords(line);
    if (!words.ok()) {
      parsed.errorLine = number;
      parsed.errorText = std::string(line);
      parsed.error = words.error;
      return parsed;
    }
    parsed.script.lines.push_back(ScriptLine{number, std::string(line), std::move(words.words)});
  }
  return parsed;
}

}  // namespace vondra::app::scenario
