#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "app/window/window_size_file.h"

namespace vondra::app {

// The game's window and its OpenGL 3.3 core context: resizable, high-DPI aware, F11 switches
// desktop full screen.
class GameWindow {
 public:
  // Created hidden; show() once the game is ready to draw. Null, and why, when there is no
  // display or no OpenGL 3.3 context.
  static std::unique_ptr<GameWindow> open(const WindowSize& size, bool vsync, std::string* error);
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;
  ~GameWindow();

  SDL_Window* window() const { return window_; }
  SDL_GLContext context() const { return context_; }
  void show();
  void toggleFullScreen();
  bool fullScreen() const;
  // In screen coordinates (what the interface lays out on) and in pixels (what is drawn).
  WindowSize windowSize() const;
  WindowSize drawableSize() const;
  // The size to remember: the windowed size, also while full screen.
  WindowSize rememberedSize() const { return windowedSize_; }
  // Keeps the windowed size up to date; call with each window event.
  void handle(const SDL_WindowEvent& event);
  bool vsync() const { return vsync_; }
  void swap();

 private:
  GameWindow() = default;

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  WindowSize windowedSize_ = kDefaultWindowSize;
  bool vsync_ = false;
  bool videoStarted_ = false;
};

}  // namespace vondra::app
