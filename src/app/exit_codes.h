#pragma once

namespace vondra::app {

// What the `vondra` program returns, whichever runtime (headless or windowed) ran it.
inline constexpr int kExitOk = 0;
inline constexpr int kExitScriptFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitStoreLocked = 3;
inline constexpr int kExitNoDisplay = 4;  // no display or no OpenGL 3.3 context
inline constexpr int kExitScreenshotFailed = 5;

}  // namespace vondra::app
