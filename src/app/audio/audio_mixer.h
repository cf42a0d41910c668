#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace vondra::platform {
class AudioClip;
class AudioSource;
class Engine;
}  // namespace vondra::platform

namespace vondra::app {

// Mixes every playing AudioSource on an active object into one stereo stream. The main thread
// hands over a snapshot once a frame (update); the sound device's thread mixes from the last
// snapshot (mix) and never touches the engine's objects: a snapshot holds copies of the clips'
// samples and plain numbers only. A clip without samples is synthesised from its name first.
class AudioMixer {
 public:
  explicit AudioMixer(int outputRate);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  int outputRate() const { return outputRate_; }

  // Starts making the named sounds (at their natural length and the output's rate) on threads
  // of their own, so the first clip that needs one finds it ready.
  void prepare(const std::vector<std::string>& names);

  // Main thread, after each frame: what plays now, how loud, from where.
  void update(platform::Engine& engine);
  // The sound thread: `frames` stereo frames (left, right, ...) of -1..1.
  void mix(float* out, int frames);

  // How many sources the last update found playing (for tests and the log).
  std::size_t playingCount() const { return lastPlaying_; }

 private:
  // A clip's samples as the sound thread reads them.
  struct Pcm {
    std::vector<float> samples;
    int rate = 44100;
    int channels = 1;
    std::int64_t frames() const {
      return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0;
    }
  };
  struct VoiceState {
    std::uintptr_t id = 0;
    std::uint64_t start = 0;  // changes when the source starts over or jumps
    std::shared_ptr<const Pcm> pcm;
    double startAt = 0.0;  // seconds into the clip, for a new start
    float gain = 1.0f;     // volume, the global volume and mute together
    float pitch = 1.0f;
    bool loop = false;
  };
  struct Voice {
    VoiceState state;
    double position = 0.0;  // in clip frames
    float gain = 0.0f;      // what is heard now; moves towards state.gain
    bool leaving = false;   // gone from the snapshot: fades out, then dropped
    bool ended = false;
  };
  // What the main thread remembers of a playing source between frames.
  struct Followed {
    float time = 0.0f;
    std::uint64_t start = 0;
  };
  struct CachedPcm {
    std::weak_ptr<platform::AudioClip> clip;
    std::shared_ptr<const Pcm> pcm;
  };

  using SynthKey = std::tuple<std::string, float, int>;  // name, length and rate asked
  struct SynthesisedClip {
    std::vector<float> samples;
    int sampleRate = 0;
  };

  void synthesise(platform::AudioClip& clip);
  std::shared_ptr<const Pcm> pcmOf(const std::shared_ptr<platform::AudioClip>& clip);
  void mixVoice(Voice& voice, float* out, int frames);

  const int outputRate_;
  // Main thread only.
  std::map<const platform::AudioSource*, Followed> followed_;
  std::map<const platform::AudioClip*, CachedPcm> pcmCache_;
  std::map<SynthKey, SynthesisedClip> synthCache_;
  std::map<SynthKey, std::future<std::vector<float>>> preparing_;
  std::uint64_t nextStart_ = 1;
  std::size_t lastPlaying_ = 0;
  // Handed over under the lock.
  std::mutex mutex_;
  std::vector<VoiceState> pending_;
  bool hasPending_ = false;
  // Sound thread only.
  std::vector<Voice> voices_;
  std::vector<VoiceState> incoming_;
};

}  // namespace vondra::app
