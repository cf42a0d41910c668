/*
 * Formats clock text; the float overload floors and splits first, so 125.9 becomes 125, then 2 and
 * 5, and reads "2:05".
 */
#include "level/clock_text.h"

#include <cmath>
#include <cstdlib>

namespace vondra {

std::string clockText(int minutes, int seconds) {
  const int shown = std::abs(seconds);
  return std::to_string(std::abs(minutes)) + (shown < 10 ? ":0" : ":") + std::to_string(shown);
}

std::string clockText(float seconds) {
  const int whole = seconds > 0.0f ? static_cast<int>(std::floor(seconds)) : 0;
  return clockText(whole / 60, whole % 60);
}

}  // namespace vondra
