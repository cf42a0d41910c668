#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace vondra::app {

class GameSession;
struct Options;

// The window as the runner sees it. The runner opens it before the session, so a machine
// without a display stops at once, and plays the session in it once the first scene is loaded.
class WindowFrontend {
 public:
  virtual ~WindowFrontend() = default;
  // The window and its OpenGL 3.3 context, hidden until run(). False, and why, when there is
  // no display or no such context.
  virtual bool open(std::string* error) = 0;
  // Plays until the player closes the window, the game quits, a stop is asked for or the
  // asked frames are done; the exit status.
  virtual int run(GameSession& session) = 0;
  // Runs `script` (true when it passed) on the session with every frame it advances drawn,
  // then saves the last one as the --screenshot picture; the exit status.
  virtual int runScript(GameSession& session, const std::function<bool()>& script) = 0;
};

// What a window needs from the runner.
struct WindowContext {
  const Options& options;
  std::filesystem::path dataDir;  // the window's size file and F12 screenshots go here
  std::ostream& out;
  std::ostream& err;
  std::function<bool()> stopRequested;
};

// Builds the window; a program without one passes none.
using WindowFrontendFactory = std::function<std::unique_ptr<WindowFrontend>(const WindowContext&)>;

}  // namespace vondra::app
