#include "app/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "app/audio/clip_synth.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_settings.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

namespace vondra::app {

namespace {

// A source whose position is further than this from where its last position and the frame's
// length put it has started over (play() again) or jumped: the mix follows it there. Closer,
// the mix keeps its own smooth position.
constexpr double kJumpSeconds = 0.05;
// Volume changes, new silences and stops glide over this long instead of clicking.
constexpr double kGlideSeconds = 0.006;
constexpr float kMaxPitch = 4.0f;

}  // namespace

AudioMixer::AudioMixer(int outputRate) : outputRate_(outputRate > 0 ? outputRate : 44100) {}

std::shared_ptr<const AudioMixer::Pcm> AudioMixer::pcmOf(
    const std::shared_ptr<platform::AudioClip>& clip) {
  if (clip->samples.empty()) synthesise(*clip);
  auto& cached = pcmCache_[clip.get()];
  if (cached.pcm != nullptr && cached.clip.lock() == clip &&
      cached.pcm->samples.size() == clip->samples.size())
    return cached.pcm;
  auto pcm = std::make_shared<Pcm>();
  pcm->samples = clip->samples;
  pcm->rate = clip->sampleRate > 0 ? clip->sampleRate : kSynthSampleRate;
  pcm->channels = std::clamp(clip->channels, 1, 2);
  if (clip->channels > 2) {
    // Only the first two channels are heard: keep those, frame by frame.
    const auto channels = static_cast<std::size_t>(clip->channels);
    std::vector<float> stereo;
    stereo.reserve(clip->samples.size() / channels * 2);
    for (std::size_t i = 0; i + channels <= clip->samples.size(); i += channels) {
      stereo.push_back(clip->samples[i]);
      stereo.push_back(clip->samples[i + 1]);
    }
    pcm->samples = std::move(stereo);
  }
  cached = CachedPcm{clip, pcm};
  return pcm;
}

void AudioMixer::synthesise(platform::AudioClip& clip) {
  // Each level load makes new clips of the same sounds; they are made once a run. A loop does
  // not depend on the length asked (see synthesiseClip), an effect asked for no length is its
  // natural one.
  const bool sized = clip.length > 0.0f && !isLoopingSound(clip.name);
  const SynthKey key{clip.name, sized ? clip.length : 0.0f, clip.sampleRate};
  if (const auto it = synthCache_.find(key); it != synthCache_.end()) {
    clip.samples = it->second.samples;
    clip.sampleRate = it->second.sampleRate;
    clip.channels = 1;
    if (!(clip.length > 0.0f)) clip.length = naturalLength(clip.name);
    return;
  }
  if (auto it = preparing_.find(key); it != preparing_.end()) {
    clip.samples = it->second.get();  // made meanwhile; waits only if not done yet
    preparing_.erase(it);
    clip.channels = 1;
    if (!(clip.length > 0.0f)) clip.length = naturalLength(clip.name);
  } else {
    synthesiseClip(clip);
  }
  synthCache_[key] = SynthesisedClip{clip.samples, clip.sampleRate};
}

void AudioMixer::prepare(const std::vector<std::string>& names) {
  if (outputRate_ < kMinSynthRate || outputRate_ > kMaxSynthRate) return;  // made as clips ask
  for (const std::string& name : names) {
    // Keyed as a clip that gives no length (or, for a loop, any length) asks for it.
    const SynthKey key{name, 0.0f, outputRate_};
    if (synthCache_.count(key) > 0 || preparing_.count(key) > 0) continue;
    preparing_[key] = std::async(std::launch::async, [name, rate = outputRate_] {
      return synthesiseSound(name, naturalLength(name), rate);
    });
  }
}

void AudioMixer::update(platform::Engine& engine) {
  const auto& settings = engine.service<platform::AudioSettings>();
  const float frameSeconds = engine.time().unscaledDeltaTime;
  std::vector<VoiceState> states;
  std::map<const platform::AudioSource*, Followed> followed;
  if (!settings.paused) {
    for (platform::AudioSource* source : engine.componentsOf<platform::AudioSource>()) {
      if (!source->isPlaying() || !source->isActiveAndEnabled() || source->clip == nullptr)
        continue;
      std::shared_ptr<const Pcm> pcm = pcmOf(source->clip);
      if (pcm->frames() == 0) continue;
      const double length = source->clip->length;
      const float pitch = std::clamp(source->pitch, 0.0f, kMaxPitch);
      Followed now{source->time, 0};
      bool jumped = true;
      if (const auto it = followed_.find(source); it != followed_.end()) {
        double expected = it->second.time + static_cast<double>(frameSeconds) * pitch;
        if (source->loop && length > 0.0) expected = std::fmod(expected, length);
        double distance = std::fabs(source->time - expected);
        if (source->loop && length > 0.0) distance = std::min(distance, length - distance);
        jumped = distance > kJumpSeconds;
        now.start = it->second.start;
      }
      if (jumped) now.start = nextStart_++;
      followed[source] = now;

      VoiceState state;
      state.id = reinterpret_cast<std::uintptr_t>(source);
      state.start = now.start;
      state.pcm = std::move(pcm);
      state.startAt = source->time;
      state.gain = source->mute ? 0.0f : std::clamp(source->volume, 0.0f, 1.0f) * settings.volume;
      state.pitch = pitch;
      state.loop = source->loop;
      states.push_back(std::move(state));
    }
  }
  followed_ = std::move(followed);
  lastPlaying_ = states.size();
  // Clips that are gone no longer need their copies.
  std::erase_if(pcmCache_, [](const auto& entry) { return entry.second.clip.expired(); });

  const std::lock_guard<std::mutex> lock(mutex_);
  pending_ = std::move(states);
  hasPending_ = true;
}

void AudioMixer::mix(float* out, int frames) {
  std::fill(out, out + 2 * static_cast<std::ptrdiff_t>(std::max(frames, 0)), 0.0f);
  {
    // The sound thread never waits on the main thread: a snapshot it cannot take now it takes
    // on its next call.
    std::unique_lock<std::mutex> lock(mutex_, std::try_to_lock);
    if (lock.owns_lock() && hasPending_) {
      incoming_.swap(pending_);
      pending_.clear();
      hasPending_ = false;
      lock.unlock();
      for (Voice& voice : voices_) voice.leaving = true;
      for (VoiceState& state : incoming_) {
        const auto same = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) {
          // An ended voice stays (silent) while its source still reads as playing, so the
          // main thread's last frame of it does not sound a second time.
          return v.state.id == state.id && v.state.start == state.start && v.state.pcm == state.pcm;
        });
        if (same != voices_.end() && same->leaving) {
          same->leaving = false;
          same->state = std::move(state);
          continue;
        }
        Voice voice;
        voice.position = state.startAt * state.pcm->rate;
        const auto length = static_cast<double>(state.pcm->frames());
        if (voice.position >= length) {
          if (state.loop)
            voice.position = std::fmod(voice.position, length);
          else
            voice.ended = true;
        }
        voice.gain = state.gain;  // a new sound starts at once; clips start from silence
        voice.state = std::move(state);
        voices_.push_back(std::move(voice));
      }
      incoming_.clear();
      for (Voice& voice : voices_)
        if (voice.leaving) voice.state.gain = 0.0f;
    }
  }
  for (Voice& voice : voices_) mixVoice(voice, out, frames);
  std::erase_if(voices_, [](const Voice& v) { return v.leaving && (v.ended || v.gain <= 0.0f); });
  for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::mixVoice(Voice& voice, float* out, int frames) {
  if (voice.ended) return;
  const Pcm& pcm = *voice.state.pcm;
  const std::int64_t length = pcm.frames();
  const double step = static_cast<double>(voice.state.pitch) * pcm.rate / outputRate_;
  const float glide = 1.0f / static_cast<float>(kGlideSeconds * outputRate_);
  const float target = voice.state.gain;
  const bool stereo = pcm.channels == 2;
  const auto sampleAt = [&](std::int64_t frame, int channel) -> float {
    if (frame >= length) {
      if (!voice.state.loop) return 0.0f;
      frame %= length;
    }
    return pcm.samples[static_cast<std::size_t>(frame * pcm.channels + channel)];
  };
  for (int i = 0; i < frames; ++i) {
    if (voice.gain < target)
      voice.gain = std::min(target, voice.gain + glide);
    else if (voice.gain > target)
      voice.gain = std::max(target, voice.gain - glide);
    const auto frame = static_cast<std::int64_t>(voice.position);
    const auto frac = static_cast<float>(voice.position - static_cast<double>(frame));
    const float left = sampleAt(frame, 0) + (sampleAt(frame + 1, 0) - sampleAt(frame, 0)) * frac;
    float right = left;
    if (stereo) right = sampleAt(frame, 1) + (sampleAt(frame + 1, 1) - sampleAt(frame, 1)) * frac;
    out[2 * i] += left * voice.gain;
    out[2 * i + 1] += right * voice.gain;
    voice.position += step;
    if (voice.position >= static_cast<double>(length)) {
      if (!voice.state.loop) {
        voice.ended = true;
        return;
      }
      voice.position = std::fmod(voice.position, static_cast<double>(length));
    }
  }
}

}  // namespace vondra::app
