#include "app/window/windowed_runtime.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <thread>

#include "app/audio/clip_synth.h"
#include "app/exit_codes.h"
#include "app/game_session.h"
#include "app/window/frame_stats.h"
#include "app/window/framebuffer_capture.h"
#include "app/window/game_controllers.h"
#include "app/window/screenshot.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/ui/ui_rect.h"
#include "platform/vehicle/driving_controls.h"

namespace vondra::app {

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kNoWindowAdvice = "; run vondra --headless to play without a window";
// With vsync asked for, frames still never come faster than this: some displays (a virtual
// one among them) take the request and do not wait.
constexpr double kMaxVsyncFps = 240.0;

double secondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

double secondsSince(Clock::time_point start) {
  return secondsBetween(start, Clock::now());
}

std::tm localTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// Where the pointer is from the wheel's centre, in units of its half-size. Touches move the
// mouse pointer too, so the mouse's place serves both.
platform::Vec2 wheelDragOf(const platform::GameObject* wheel, platform::Vec2 windowSize) {
  if (wheel == nullptr) return platform::Vec2{0.0f};
  const auto rect = platform::screenRectOf(*wheel, windowSize);
  if (rect.width <= 0.0f || rect.height <= 0.0f) return platform::Vec2{0.0f};
  int x = 0;
  int y = 0;
  SDL_GetMouseState(&x, &y);
  const platform::Vec2 centre{rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
  return platform::Vec2{(static_cast<float>(x) - centre.x) / (rect.width / 2.0f),
                        (static_cast<float>(y) - centre.y) / (rect.height / 2.0f)};
}

// The on-screen controls held by the mouse or fingers drive the car; after the devices, so a
// held control wins while it is held.
void feedDrivingControls(platform::Engine& engine, const UiRenderer& ui,
                         platform::Vec2 windowSize) {
  const std::vector<platform::GameObject*> heldObjects = ui.heldControls();
  const std::vector<const platform::GameObject*> held(heldObjects.begin(), heldObjects.end());
  // A copy: feeding the input runs no hook, but the list must not change under the walk.
  const std::vector<platform::DrivingControls*> enabled =
      engine.service<platform::EnabledDrivingControls>().controls;
  for (platform::DrivingControls* controls : enabled) {
    if (!controls->isActiveAndEnabled()) continue;
    controls->setHeld(held, wheelDragOf(controls->steeringWheel, windowSize));
  }
}

}  // namespace

std::unique_ptr<WindowFrontend> makeWindowedRuntime(const WindowContext& context) {
  return std::make_unique<WindowedRuntime>(context);
}

WindowedRuntime::WindowedRuntime(const WindowContext& context)
    : options_(context.options),
      dataDir_(context.dataDir),
      out_(context.out),
      err_(context.err),
      stopRequested_(context.stopRequested) {
  fixedRun_ = options_.frames || options_.screenshot || options_.benchmark;
}

WindowedRuntime::~WindowedRuntime() {
  audio_.close();
  shutdownDrawing();
  controllers_.reset();
  if (controllersStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  window_.reset();
}

bool WindowedRuntime::open(std::string* error) {
  // Pictures and timings are made at the reference size, whatever the player last chose.
  WindowSize size = kDefaultWindowSize;
  if (!options_.screenshot && !options_.benchmark) {
    std::string why;
    if (const auto remembered = readWindowSize(dataDir_ / kWindowSizeFileName, &why))
      size = *remembered;
    else if (!why.empty())
      notes_.push_back("window: " + why + "; it opens at 1280 x 720");
  }
  const bool vsync = options_.vsync && !fixedRun_;
  window_ = GameWindow::open(size, vsync, error);
  if (window_ == nullptr) {
    *error += kNoWindowAdvice;
    return false;
  }
  if (options_.vsync && !fixedRun_ && !window_->vsync())
    notes_.push_back("window: the display does not wait for vsync; frames are paced at --fps");
  std::string why;
  if (!scene_.initialize(&why) || !ui_.initialize(window_->window(), window_->context(), &why)) {
    *error = "cannot draw with this OpenGL: " + why + kNoWindowAdvice;
    shutdownDrawing();
    window_.reset();
    return false;
  }
  drawingReady_ = true;
  controllersStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!controllersStarted_)
    notes_.push_back(std::string("controller: game controllers are not available: ") +
                     SDL_GetError());
  mixer_.prepare(knownSounds());
  // No sound device is no reason to stop: the game plays silently. Pictures and timings need
  // no sound (the clips are still made and mixed for the frames they time).
  if (!fixedRun_ && !audio_.open(mixer_, &why))
    notes_.push_back("sound: no sound device (" + why + "); the game plays silently");
  return true;
}

void WindowedRuntime::shutdownDrawing() {
  if (!drawingReady_ && window_ == nullptr) return;
  if (window_ != nullptr) SDL_GL_MakeCurrent(window_->window(), window_->context());
  ui_.shutdown();
  scene_.shutdown();
  drawingReady_ = false;
}

int WindowedRuntime::run(GameSession& session) {
  platform::Engine& engine = session.engine();
  for (const std::string& note : notes_) session.log().write(note);
  notes_.clear();
  controllers_ = std::make_unique<GameControllers>(session.log());

  auto& device = engine.service<platform::Device>();
  device.urlOpener = [](const std::string& url) { SDL_OpenURL(url.c_str()); };
  followDevice(engine);
  engine.setRenderCallback([this, &engine] { draw(engine); });
  engine.setDrawsFrames(true);
  window_->show();

  std::optional<std::int64_t> limit = options_.frames;
  if (options_.screenshot) limit = options_.frames.value_or(kDefaultScreenshotFrames);
  if (options_.benchmark) limit = options_.benchmark;
  const double step = session.frameSeconds();
  const bool paced = !fixedRun_;
  const double pacing = window_->vsync() ? 1.0 / kMaxVsyncFps : step;
  const std::string firstScene = engine.activeScene().name();

  std::vector<double> frameSeconds;
  if (options_.benchmark) frameSeconds.reserve(static_cast<std::size_t>(*options_.benchmark));
  timingPhases_ = options_.benchmark.has_value();
  int status = kExitOk;
  bool shotTried = false;
  std::string shownScene;
  Clock::time_point previous = Clock::now() - std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double>(step));
  for (std::int64_t n = 0; !limit || n < *limit; ++n) {
    const Clock::time_point start = Clock::now();
    if (!handleEvents(engine)) break;
    if ((stopRequested_ && stopRequested_()) || session.quitRequested()) break;
    if (options_.log && engine.activeScene().name() != shownScene) {
      shownScene = engine.activeScene().name();
      out_ << "scene: " << shownScene << std::endl;  // as the headless runner says it
    }
    input_.apply(engine.input());
    {
      const auto size = window_->windowSize();
      feedDrivingControls(
          engine, ui_,
          platform::Vec2{static_cast<float>(size.width), static_cast<float>(size.height)});
    }
    const double realSeconds = secondsBetween(previous, start);
    previous = start;
    // The engine caps a long frame (a pause in a debugger, a dragged window) itself.
    session.step(static_cast<float>(fixedRun_ ? step : realSeconds));
    mixer_.update(engine);
    followDevice(engine);
    const bool last = limit && n + 1 == *limit;
    if (last && options_.screenshot) {
      std::string why;
      if (saveFrame(*options_.screenshot, &why)) {
        shotTried = true;
        out_ << "screenshot: " << options_.screenshot->string() << std::endl;
      } else {
        shotTried = true;  // and why it failed is said
        err_ << "vondra: cannot save the screenshot: " << why << "\n";
        status = kExitScreenshotFailed;
      }
    }
    if (screenshotAsked_) saveRequestedScreenshot(engine);
    if (options_.benchmark) frameSeconds.push_back(secondsSince(start));
    if (session.quitRequested()) break;
    if (paced) {
      const auto due = start + std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double>(pacing));
      if (Clock::now() < due) std::this_thread::sleep_until(due);
    }
  }

  engine.setRenderCallback({});
  showDrawnFrame();
  device.urlOpener = {};
  if (options_.screenshot && !shotTried) {
    err_ << "vondra: no screenshot: the game ended before its last frame\n";
    status = kExitScreenshotFailed;
  }
  if (options_.benchmark) printBenchmark(frameSeconds, firstScene);
  if (!fixedRun_) rememberWindowSize();
  audio_.close();
  shutdownDrawing();
  return status;
}

int WindowedRuntime::runScript(GameSession& session, const std::function<bool()>& script) {
  platform::Engine& engine = session.engine();
  for (const std::string& note : notes_) session.log().write(note);
  notes_.clear();
  followDevice(engine);
  engine.setDrawsFrames(true);
  window_->show();

  // Each frame is drawn after the script's frame has run, and shown only when the next one
  // is drawn (see draw): the last one stays in the back buffer for the picture.
  bool drawn = false;
  // --benchmark: the time from one frame's drawing to the next's, the script's frame included.
  std::vector<double> frameSeconds;
  const std::size_t timed = options_.benchmark ? static_cast<std::size_t>(*options_.benchmark) : 0;
  frameSeconds.reserve(timed);
  Clock::time_point previous{};
  session.setFrameHook([this, &engine, &drawn, &frameSeconds, &previous, timed] {
    const Clock::time_point now = Clock::now();
    if (drawn && frameSeconds.size() < timed) frameSeconds.push_back(secondsBetween(previous, now));
    previous = now;
    timingPhases_ = frameSeconds.size() < timed;  // the split is of the frames timed
    pumpWindowEvents();
    followDevice(engine);
    draw(engine);
    drawn = true;
  });
  const bool passed = script();
  session.setFrameHook({});
  timingPhases_ = false;
  if (options_.benchmark && options_.script)
    printBenchmark(frameSeconds, options_.script->filename().string());

  int status = passed ? kExitOk : kExitScriptFailed;
  if (passed && options_.screenshot) {
    std::string why;
    if (!drawn) {
      err_ << "vondra: no screenshot: the script advanced no frame\n";
      status = kExitScreenshotFailed;
    } else if (saveFrame(*options_.screenshot, &why)) {
      out_ << "screenshot: " << options_.screenshot->string() << std::endl;
    } else {
      err_ << "vondra: cannot save the screenshot: " << why << "\n";
      status = kExitScreenshotFailed;
    }
  }
  showDrawnFrame();
  shutdownDrawing();
  return status;
}

void WindowedRuntime::pumpWindowEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0)
    if (event.type == SDL_WINDOWEVENT) window_->handle(event.window);
}

bool WindowedRuntime::handleEvents(platform::Engine& engine) {
  SDL_Event event;
  bool open = true;
  while (SDL_PollEvent(&event) != 0) {
    switch (event.type) {
      case SDL_QUIT:
        open = false;
        continue;
      case SDL_WINDOWEVENT:
        window_->handle(event.window);
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        // The key-ups of keys held while focus went elsewhere never come.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.releaseAll();
        break;
      case SDL_CONTROLLERDEVICEADDED:
      case SDL_CONTROLLERDEVICEREMOVED:
        if (controllers_) controllers_->handle(event);
        input_.handle(event, engine.input());
        continue;
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11 || event.key.keysym.sym == SDLK_F12) {
          if (event.key.repeat == 0) handleKeyCommand(event.key);
          continue;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_FINGERDOWN:
        ui_.setHighlightSelection(false);  // pointing again: no keyboard outline
        break;
      default:
        break;
    }
    const bool taken = ui_.processEvent(engine, event);
    if (event.type == SDL_KEYUP || event.type == SDL_CONTROLLERBUTTONUP ||
        event.type == SDL_CONTROLLERAXISMOTION) {
      // Letting go always reaches the game: a key must never stay held because the interface
      // took its key-up.
      input_.handle(event, engine.input());
      continue;
    }
    if (taken) continue;
    const auto size = window_->windowSize();
    const platform::Vec2 screen{static_cast<float>(size.width), static_cast<float>(size.height)};
    if (navigation_.handle(engine, event, screen) != UiNavigation::Action::None) {
      ui_.setHighlightSelection(true);
      continue;
    }
    input_.handle(event, engine.input());
  }
  return open;
}

void WindowedRuntime::handleKeyCommand(const SDL_KeyboardEvent& key) {
  if (key.keysym.sym == SDLK_F11) window_->toggleFullScreen();
  if (key.keysym.sym == SDLK_F12) screenshotAsked_ = true;  // after the next frame is drawn
}

void WindowedRuntime::draw(platform::Engine& engine) {
  const WindowSize pixels = window_->drawableSize();
  const WindowSize size = window_->windowSize();
  // The last frame is shown only now, once this one is planned: a software rasteriser draws
  // it in its own threads meanwhile, while the game ran this frame and planned its picture.
  const Clock::time_point sceneStart = Clock::now();
  scene_.prepare(engine, pixels.width, pixels.height);
  const Clock::time_point interfaceStart = Clock::now();
  ui_.prepare(engine, size.width, size.height);
  const Clock::time_point swapStart = Clock::now();
  showDrawnFrame();
  const Clock::time_point submitStart = Clock::now();
  // The scene renderer clears the whole frame itself (to black without a camera).
  scene_.submit();
  const Clock::time_point interfaceSubmitStart = Clock::now();
  glViewport(0, 0, pixels.width, pixels.height);
  ui_.submit();
  // Sends the frame to the rasteriser now rather than when it is shown.
  glFlush();
  frameDrawn_ = true;
  if (!timingPhases_) return;
  phases_.sceneSeconds += secondsBetween(sceneStart, interfaceStart) +
                          secondsBetween(submitStart, interfaceSubmitStart);
  phases_.interfaceSeconds +=
      secondsBetween(interfaceStart, swapStart) + secondsSince(interfaceSubmitStart);
  phases_.swapSeconds += secondsBetween(swapStart, submitStart);
}

void WindowedRuntime::showDrawnFrame() {
  if (!frameDrawn_) return;
  frameDrawn_ = false;
  window_->swap();
}

void WindowedRuntime::followDevice(platform::Engine& engine) {
  auto& device = engine.service<platform::Device>();
  const WindowSize pixels = window_->drawableSize();
  device.screenSize = {static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
  const bool allowSaver = !device.screenNeverSleeps;
  if (allowSaver != screenSaverAllowed_) {
    screenSaverAllowed_ = allowSaver;
    if (allowSaver)
      SDL_EnableScreenSaver();
    else
      SDL_DisableScreenSaver();
  }
}

bool WindowedRuntime::saveFrame(const std::filesystem::path& file, std::string* error) {
  const WindowSize pixels = window_->drawableSize();
  return writePng(file, captureBackBuffer(pixels.width, pixels.height), error);
}

void WindowedRuntime::saveRequestedScreenshot(platform::Engine& engine) {
  screenshotAsked_ = false;
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);
  const std::filesystem::path file = freeScreenshotPath(dataDir_, localTimeNow());
  std::string why;
  if (saveFrame(file, &why)) {
    engine.log().write("screenshot: saved " + file.string());
    out_ << "screenshot: " << file.string() << std::endl;
  } else {
    engine.log().write("screenshot: " + why);
  }
}

void WindowedRuntime::printBenchmark(const std::vector<double>& frameSeconds,
                                     const std::string& scene) {
  const FrameStats stats = summariseFrames(frameSeconds);
  const WindowSize pixels = window_->drawableSize();
  std::ostringstream line;
  line << std::fixed << std::setprecision(1) << "benchmark: " << stats.frames << " frames of "
       << scene << " at " << pixels.width << "x" << pixels.height << ": " << stats.framesPerSecond
       << " frames per second, mean " << std::setprecision(2) << stats.meanMs
       << " ms, 99th percentile " << stats.p99Ms << " ms";
  out_ << line.str() << std::endl;
  if (stats.frames == 0) return;
  // Includes the first frames' start-up work: a rough split, for finding where to look.
  const double perFrame = 1000.0 / stats.frames;
  const double drawing = phases_.sceneSeconds + phases_.interfaceSeconds + phases_.swapSeconds;
  std::ostringstream split;
  split << std::fixed << std::setprecision(2)
        << "benchmark: a frame on the game's thread: the scene's planning and draw calls "
        << phases_.sceneSeconds * perFrame << " ms, the interface's "
        << phases_.interfaceSeconds * perFrame << " ms, showing the last frame "
        << phases_.swapSeconds * perFrame << " ms, the rest (the game, events, sound) "
        << std::max(0.0, stats.totalSeconds - drawing) * perFrame << " ms";
  out_ << split.str() << std::endl;
}

void WindowedRuntime::rememberWindowSize() {
  std::string why;
  if (!writeWindowSize(dataDir_ / kWindowSizeFileName, window_->rememberedSize(), &why))
    err_ << "vondra: the window size is not remembered: " << why << "\n";
}

}  // namespace vondra::app
