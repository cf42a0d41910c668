#pragma once

#include <SDL.h>

#include <string>

namespace vondra::app {

class AudioMixer;

// The sound device: SDL's audio thread pulls stereo float frames from the mixer.
class AudioOutput {
 public:
  static constexpr int kSampleRate = 44100;

  AudioOutput() = default;
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;
  ~AudioOutput() { close(); }

  // False (and why) when the machine has no sound device; the game then plays silently.
  bool open(AudioMixer& mixer, std::string* error);
  // Stops the sound thread; after this the mixer is no longer called.
  void close();
  bool isOpen() const { return device_ != 0; }

 private:
  static void callback(void* mixer, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  bool ownsSubsystem_ = false;
};

}  // namespace vondra::app
