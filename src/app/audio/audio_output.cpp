#include "app/audio/audio_output.h"

#include "app/audio/audio_mixer.h"

namespace vondra::app {

bool AudioOutput::open(AudioMixer& mixer, std::string* error) {
  close();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error != nullptr) *error = SDL_GetError();
    return false;
  }
  ownsSubsystem_ = true;
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 2;
  wanted.samples = 1024;  // about 23 ms: short enough for a click to feel immediate
  wanted.callback = &AudioOutput::callback;
  wanted.userdata = &mixer;
  // No changes allowed: SDL converts to whatever the device wants, the mixer keeps its rate.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    if (error != nullptr) *error = SDL_GetError();
    close();
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioOutput::close() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);  // waits for the callback to return
    device_ = 0;
  }
  if (ownsSubsystem_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
  }
}

void AudioOutput::callback(void* mixer, Uint8* stream, int bytes) {
  const int frames = bytes / static_cast<int>(2 * sizeof(float));
  static_cast<AudioMixer*>(mixer)->mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace vondra::app
