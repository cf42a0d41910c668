#pragma once

namespace vondra::app {

// On a crash (a segmentation fault, an abort, a bus or arithmetic error) the game writes the
// signal and its call stack to stderr before it dies as it would have, so a crash in a player's
// terminal or in CI can be traced. Not installed in sanitizer builds, which report crashes
// themselves.
void installCrashReport();

}  // namespace vondra::app
