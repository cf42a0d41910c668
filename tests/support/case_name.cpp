/*
 * Builds readable test names by copying letters and digits and folding everything else into single
 * underscores, so that caseName("level", -1.5) gives "level_minus1_5".
 */
#include "support/case_name.h"

#include <cctype>
#include <cstdio>

namespace vondra::test {

std::string NamePart::numberText(double number) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", number);
  return text;
}

std::string joinedName(std::initializer_list<NamePart> parts) {
  std::string name;
  const auto separate = [&name] {
    // Skipping an empty name or one that already ends in '_' prevents leading and doubled
    // underscores.
    if (!name.empty() && name.back() != '_') name += '_';
  };
  for (const NamePart& part : parts) {
    separate();
    const std::string& text = part.text();
    if (text.empty()) {
      name += "empty";
      continue;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      if (std::isalnum(c) != 0) {
        name += static_cast<char>(c);
      } else if (c == '-' && i + 1 < text.size() &&
                 std::isdigit(static_cast<unsigned char>(text[i + 1])) != 0) {
        separate();
        name += "minus";
      } else {
        separate();
      }
    }
  }
  return name;
}

}  // namespace vondra::test
