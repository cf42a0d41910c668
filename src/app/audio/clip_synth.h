#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace vondra::app {

// The game's sounds, made by the game itself from the clip names the scenes use: "menu music",
// "level music 1" to "level music 5", "click", "engine", "water", "siren", "checkpoint", "coin",
// "star", "tyre squeal", "parking beep" and "parking tone". Any other name gets a soft tone. Music
// and the continuous sounds (engine, water, siren, parking tone) loop without a seam; the effects
// start and end in silence. Needs no window or sound device, and the same name always makes the
// same sound.

inline constexpr int kSynthSampleRate = 44100;  // also for a rate outside the two below
inline constexpr int kMinSynthRate = 8000;
inline constexpr int kMaxSynthRate = 192000;
inline constexpr float kMaxSynthSeconds = 60.0f;  // a longer clip plays its first minute
inline constexpr float kMinSynthSeconds = 0.01f;

bool isKnownSound(std::string_view name);
// The names above.
std::vector<std::string> knownSounds();
// Music and the continuous sounds, made to loop.
bool isLoopingSound(std::string_view name);
// How long the sound is when its clip does not say, in seconds.
float naturalLength(std::string_view name);

// `seconds` (kept within the bounds above) of mono samples at `sampleRate`, -1..1.
std::vector<float> synthesiseSound(std::string_view name, float seconds, int sampleRate);

// Fills the samples of a clip that has none: mono, at its sample rate (44100 when it has no
// usable one). An effect or a tone is as long as the clip says; a looping sound is its own loop
// whatever the clip says (the mix goes round it). A clip that says no length gets the natural
// one.
void synthesiseClip(platform::AudioClip& clip);

}  // namespace vondra::app
