/*
 * Opens an SDL window with an OpenGL 3.3 core context and tracks the size it has while neither
 * maximised nor full screen. open() builds the object step by step; when a step fails it sets the
 * error and returns null, and the destructor undoes just the steps that were done. The window
 * stays hidden until show() is called. After that handle() has to be given the window events,
 * since the remembered size is updated from them alone.
 */
#include "app/window/game_window.h"

#include <SDL_opengl.h>

#include <cstdio>

namespace vondra::app {

namespace {

constexpr const char* kTitle = "Vondra";

// "3.3" or better from GL_VERSION ("4.5 (Core Profile) Mesa 22.3.6").
bool atLeast33(const char* version) {
  int major = 0;
  int minor = 0;
  // Reading stops after the minor number, so "4.5 (Core Profile)" gives 4 and 5. A text that does
  // not begin with two numbers, such as "OpenGL ES 3.2", is refused.
  if (version == nullptr || std::sscanf(version, "%d.%d", &major, &minor) != 2) return false;
  return major > 3 || (major == 3 && minor >= 3);
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::open(const WindowSize& size, bool vsync,
                                             std::string* error) {
  // Owned from the start, so that each early return below runs the destructor. The constructor is
  // private, which rules out std::make_unique.
  std::unique_ptr<GameWindow> window(new GameWindow());
  // Ctrl+C keeps going to the game's own stop handler.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Touches reach the interface as finger events only, never also as mouse clicks made up
  // from them.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // With no display to reach, say so before SDL tries its drivers: they print their own lines
  // about what is missing, which are not the game's words.
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  // A variable that is set but empty counts as not set, here and for the two displays below.
  const bool driverAsked = asked != nullptr && *asked != '\0';
  const char* x11 = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  if (!driverAsked && (x11 == nullptr || *x11 == '\0') &&
      (wayland == nullptr || *wayland == '\0')) {
    *error = "cannot open a window: there is no display (DISPLAY is not set)";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    *error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  // Set only once the subsystem has started: SDL counts its users, so the destructor may quit it
  // only if this start succeeded.
  window->videoStarted_ = true;
  // Without a display SDL falls back on drivers that draw nowhere; a player would see nothing.
  // Asked for by name (SDL_VIDEODRIVER), they are taken as asked.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && !driverAsked &&
      (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
    *error = x11 != nullptr && *x11 != '\0'
                 ? std::string("cannot open a window: the display ") + x11 + " cannot be reached"
                 : std::string("cannot open a window: the display cannot be reached");
    return nullptr;
  }
  // SDL uses these when it creates the window and the context, so they have to be set before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  // Gives rememberedSize() the requested size until a resize event brings another.
  window->windowedSize_ = size;
  window->window_ = SDL_CreateWindow(
      kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (window->window_ == nullptr) {
    *error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window->window_, kMinWindowSize.width, kMinWindowSize.height);
  window->context_ = SDL_GL_CreateContext(window->window_);
  if (window->context_ == nullptr) {
    *error = std::string("cannot get an OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;
  }
  // The driver's own version text is checked as well as the creation call. glGetString needs a
  // current context, which SDL_GL_CreateContext has just made this one.
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!atLeast33(version)) {
    *error = std::string("cannot get an OpenGL 3.3 core context (the driver offers ") +
             (version != nullptr ? version : "none") + ")";
    return nullptr;
  }
  // vsync() tells what was granted, not what was asked: it stays false when the driver refuses the
  // interval. The interval belongs to the current context, so this has to follow its creation.
  window->vsync_ = vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!vsync) SDL_GL_SetSwapInterval(0);
  return window;
}

GameWindow::~GameWindow() {
  // Taken down in the reverse order of creation, as the context depends on the window and both on
  // the video subsystem.
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GameWindow::show() {
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
}

bool GameWindow::fullScreen() const {
  // SDL_WINDOW_FULLSCREEN_DESKTOP includes the SDL_WINDOW_FULLSCREEN bit, so this is true for
  // either kind of full screen.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void GameWindow::toggleFullScreen() {
  SDL_SetWindowFullscreen(window_, fullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

WindowSize GameWindow::windowSize() const {
  WindowSize size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  return size;
}

// Can exceed windowSize() on a high-DPI display: at a scale of 2, a 1280 x 720 window has 2560 x
// 1440 pixels.
WindowSize GameWindow::drawableSize() const {
  WindowSize size;
  SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
  return size;
}

void GameWindow::handle(const SDL_WindowEvent& event) {
  if (event.windowID != SDL_GetWindowID(window_)) return;
  // The window's state is read as it is now. Sizes that come from maximising or full screen are
  // passed over, as are those below the minimum, so the last ordinary size survives them.
  const Uint32 flags = SDL_GetWindowFlags(window_);
  const bool windowed =
      (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) == 0;
  if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED && windowed &&
      event.data1 >= kMinWindowSize.width && event.data2 >= kMinWindowSize.height)
    windowedSize_ = WindowSize{event.data1, event.data2};
}

void GameWindow::swap() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace vondra::app
