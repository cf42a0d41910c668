#pragma once

#include <string>

namespace vondra {

// A clock as the HUD shows it: minutes unpadded, seconds always in two digits ("3:06", "0:00",
// "66:40"), so that no player reads 2:1 as 2:10.
std::string clockText(int minutes, int seconds);

// Whole seconds of `seconds` (rounded down; below zero reads 0:00) as a clock.
std::string clockText(float seconds);

}  // namespace vondra
