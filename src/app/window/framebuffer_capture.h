#pragma once

#include "app/window/screenshot.h"

namespace vondra::app {

// The picture in the window's back buffer (the frame just drawn, before it is swapped in), at
// its pixel size. Needs the window's GL context current.
Picture captureBackBuffer(int width, int height);

}  // namespace vondra::app
