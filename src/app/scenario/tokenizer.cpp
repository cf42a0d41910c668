/*
 * Walks the line once with two flags: `inWord` says a word has begun, even an empty one, and
 * `quoted` makes separators ordinary characters.
 */
#include "app/scenario/tokenizer.h"

namespace vondra::app::scenario {

Words splitWords(std::string_view line) {
  Words result;
  std::string word;
  bool inWord = false;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      // A backslash before anything else is kept as it stands.
      if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
        word += line[++i];
      } else if (c == '"') {
        quoted = false;
      } else {
        word += c;
      }
      continue;
    }
    if (c == ' ' || c == '\t') {
      if (inWord) result.words.push_back(std::move(word));
      // A moved-from string has no specified content, so it is cleared before reuse.
      word.clear();
      inWord = false;
    } else if (c == '"') {
      quoted = true;
      // Set already at the quote, so that "" yields an empty word.
      inWord = true;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted) {
    result.error = "a quoted argument is not closed";
    result.words.clear();
    return result;
  }
  if (inWord) result.words.push_back(std::move(word));
  return result;
}

}  // namespace vondra::app::scenario
