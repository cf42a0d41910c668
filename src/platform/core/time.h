#pragma once

#include <cstdint>

namespace vondra::platform {

// The engine clock, advanced once at the start of every frame.
struct Time {
  float deltaTime = 0.0f;          // the frame's length times timeScale
  float unscaledDeltaTime = 0.0f;  // the frame's length
  double time = 0.0;               // scaled seconds since launch
  double unscaledTime = 0.0;       // real seconds since launch
  float timeScale = 1.0f;
  std::int64_t frameCount = 0;
  float fixedDeltaTime = 0.02f;  // one physics step, in scaled seconds
};

}  // namespace vondra::platform
