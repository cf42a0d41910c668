#pragma once

namespace vondra::app {

// SIGINT and SIGTERM ask the game to stop after the current frame, so the store closes cleanly.
void installStopSignals();
bool stopSignalled();

}  // namespace vondra::app
