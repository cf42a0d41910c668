#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/audio/audio_mixer.h"
#include "app/audio/audio_output.h"
#include "app/options.h"
#include "app/render/scene_renderer.h"
#include "app/ui_draw/ui_renderer.h"
#include "app/window/frame_stats.h"
#include "app/window/game_window.h"
#include "app/window/input_mapping.h"
#include "app/window/ui_navigation.h"
#include "app/window/window_frontend.h"

namespace vondra::app {

class GameControllers;

// The game in a window: SDL events to the interface first and then to the game's input, the
// engine's frames with the real frame time, the scene and the interface drawn in the engine's
// drawing step, the sound mixed from the frame's sources, F11 full screen, F12 screenshots.
// --frames, --screenshot and --benchmark runs take steps of 1/fps instead, as fast as they
// draw, so what they show does not depend on the machine; so do --script --screenshot runs,
// which draw every frame the script advances.
class WindowedRuntime : public WindowFrontend {
 public:
  explicit WindowedRuntime(const WindowContext& context);
  ~WindowedRuntime() override;

  bool open(std::string* error) override;
  int run(GameSession& session) override;
  int runScript(GameSession& session, const std::function<bool()>& script) override;

 private:
  // Polls the window's events; false when the player closed the window.
  bool handleEvents(platform::Engine& engine);
  // Keeps the window answering while a script plays; the player's input is not the script's.
  void pumpWindowEvents();
  void handleKeyCommand(const SDL_KeyboardEvent& key);
  // Plans the frame, shows the one drawn before, then draws this one (left unshown).
  void draw(platform::Engine& engine);
  void showDrawnFrame();
  void followDevice(platform::Engine& engine);
  // Saves the frame just drawn; false (and why) when it cannot.
  bool saveFrame(const std::filesystem::path& file, std::string* error);
  void saveRequestedScreenshot(platform::Engine& engine);
  void printBenchmark(const std::vector<double>& frameSeconds, const std::string& scene);
  void rememberWindowSize();
  void shutdownDrawing();

  Options options_;
  std::filesystem::path dataDir_;
  std::ostream& out_;
  std::ostream& err_;
  std::function<bool()> stopRequested_;
  bool fixedRun_ = false;  // --frames, --screenshot or --benchmark

  std::unique_ptr<GameWindow> window_;
  SceneRenderer scene_;
  UiRenderer ui_;
  bool drawingReady_ = false;
  bool controllersStarted_ = false;
  std::unique_ptr<GameControllers> controllers_;
  InputMapper input_;
  UiNavigation navigation_;
  AudioMixer mixer_{AudioOutput::kSampleRate};
  AudioOutput audio_;  // after the mixer: closed (its thread stopped) before the mixer goes
  std::vector<std::string> notes_;  // said in the game's log once it has one
  FramePhases phases_;              // of the frames --benchmark times
  bool timingPhases_ = false;
  bool frameDrawn_ = false;  // a frame waits in the back buffer to be shown
  bool screenshotAsked_ = false;
  bool screenSaverAllowed_ = true;
};

// The factory main() hands to the runner.
std::unique_ptr<WindowFrontend> makeWindowedRuntime(const WindowContext& context);

}  // namespace vondra::app
