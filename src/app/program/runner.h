#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/exit_codes.h"
#include "app/window/window_frontend.h"

namespace vondra::app {

class GameSession;

// Frames until the game quits (the device's quit), the session's stop check says stop, or
// `limit` frames have run (`limit` < 0: no limit). Returns the frames run.
std::int64_t runGameLoop(GameSession& session, std::int64_t limit,
                         std::ostream* sceneChanges = nullptr);

// The whole `vondra` program after the program name: options, the session, then a fixed number
// of frames, a script, or real time until the game quits or `stopRequested` says so.
//   --headless --frames N   N frames as fast as they run;
//   --headless --script F   the script, as fast as it runs;
//   --headless              real time until the game quits or a stop signal;
//   --script F              the script in real time without a window, log printed;
//   --script F --screenshot P  the script in the window, each frame drawn, the last saved;
//   otherwise               the window `window` builds; without one (a build without the
//                           window) the headless loops in real time, log printed.
int runVondra(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
              const std::function<bool()>& stopRequested = {},
              const WindowFrontendFactory& window = {});

}  // namespace vondra::app
