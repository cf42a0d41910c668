#pragma once

#include <string>
#include <vector>

namespace vondra::platform {

// A sound: its samples (interleaved by channel, -1..1) are filled in by the windowed runtime's
// synthesiser; headless runs keep only the name and length.
class AudioClip {
 public:
  std::string name;
  float length = 0.0f;  // seconds
  int sampleRate = 44100;
  int channels = 1;
  std::vector<float> samples;
};

}  // namespace vondra::platform
