/*
 * Turns a sound's name into mono float samples, built from sines, simple waves and seeded noise. A
 * name is looked up in a fixed table that gives its kind and natural length; music, continuous
 * sounds and one-shot effects then take different paths. Music is written onto a track that wraps
 * round its end, continuous sounds get a crossfaded seam, and effects are cut at their end and
 * faded to silence there. Noise and tracks live within one call and the shared tables are
 * constant, so several threads can synthesise at once.
 */
#include "app/audio/clip_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

namespace vondra::app {

namespace {

constexpr double kTau = 6.283185307179586;

// A sine table: synthesising a minute of music calls it tens of millions of times.
class SineTable {
 public:
  // Fills one entry more than a cycle needs: the last cell interpolates towards table_[i + 1],
  // which for i = 4095 is entry 4096, the start of the next cycle.
  SineTable() {
    for (std::size_t i = 0; i <= kSize; ++i)
      table_[i] = static_cast<float>(std::sin(kTau * i / kSize));
  }
  // One cycle per 1.0 of `phase`.
  float operator()(double phase) const {
    // Only the fraction of the phase counts, so callers may let it grow without wrapping it: 2.25
    // reads entry 1024, the crest of the sine.
    const double wrapped = (phase - std::floor(phase)) * kSize;
    const auto i = static_cast<std::size_t>(wrapped);
    const float frac = static_cast<float>(wrapped - static_cast<double>(i));
    return table_[i] + (table_[i + 1] - table_[i]) * frac;
  }

 private:
  static constexpr std::size_t kSize = 4096;
  std::array<float, kSize + 1> table_{};
};

// Built on first use. The language makes the initialisation of a static local thread-safe, which
// matters because AudioMixer::prepare runs synthesis on several threads.
const SineTable& sine() {
  static const SineTable table;
  return table;
}

// Deterministic noise: the same name makes the same sound on every run.
class Noise {
 public:
  // A xorshift state of zero would stay zero for good, so a zero seed is replaced.
  explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}
  float next() {  // -1..1
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The state runs from 1 to 2^32 - 1, and dividing by 2^31 maps it to about 0..2 before the
    // shift down. Rounding to float lets the top value come out as exactly 1.
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }
  float uniform() { return 0.5f * (next() + 1.0f); }  // 0..1

 private:
  std::uint32_t state_;
};

// 32-bit FNV-1a. The cast to unsigned char gives the same hash whether or not plain char is signed
// on the platform.
std::uint32_t seedOf(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

// Equal temperament around A = 440 Hz at note 69; 12 notes up doubles the frequency. Note 81 gives
// 880 Hz and note 60 about 261.6 Hz.
double midiHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

enum class Wave { Sine, Triangle, SoftSquare, Bell };

// One sample of a wave, with the phase in cycles. Pass the running phase, not its fraction: the
// Bell partials at 2.76 and 5.4 times the pitch do not repeat after one cycle, so wrapping the
// phase first would make them jump.
float waveAt(Wave wave, double phase) {
  const SineTable& s = sine();
  switch (wave) {
    case Wave::Sine:
      return s(phase);
    case Wave::Triangle: {
      const double p = phase - std::floor(phase);
      // Runs from -1 at the start of the cycle to 1 at its middle and back. It does not start at
      // zero, so a note relies on its attack ramp to begin without a step.
      return static_cast<float>(1.0 - 4.0 * std::fabs(p - 0.5));
    }
    case Wave::SoftSquare:  // the first odd harmonics only: bright but not harsh
      return 0.8f * (s(phase) + s(3.0 * phase) / 3.0f + s(5.0 * phase) / 5.0f);
    case Wave::Bell:  // inharmonic partials, as a struck bar has
      return s(phase) + 0.45f * s(2.76 * phase) + 0.2f * s(5.4 * phase);
  }
  return 0.0f;
}

// Samples to write into: a loop wraps what rings past its end onto its start, so the seam is
// part of the music; an effect just stops at its end.
class Track {
 public:
  Track(std::size_t count, int rate, bool wraps)
      : samples_(count, 0.0f), rate_(rate), wraps_(wraps) {}
  int rate() const { return rate_; }
  std::size_t size() const { return samples_.size(); }
  // Adds to what is already there, so overlapping notes and drums sum. Nothing is clipped here;
  // the sum may pass 1 until the caller normalises it.
  void add(std::int64_t index, float value) {
    const auto n = static_cast<std::int64_t>(samples_.size());
    // An empty track has nothing to write to, and the modulo below would divide by zero.
    if (n == 0) return;
    if (wraps_) {
      index %= n;
      // The remainder of a negative index is negative in C++; this brings it back to the end of
      // the loop.
      if (index < 0) index += n;
    } else if (index < 0 || index >= n) {
      return;
    }
    samples_[static_cast<std::size_t>(index)] += value;
  }
  std::int64_t at(double seconds) const { return std::llround(seconds * rate_); }
  // Moves the samples out, so this is the last call on a track.
  std::vector<float> take() { return std::move(samples_); }
  std::vector<float>& samples() { return samples_; }

 private:
  std::vector<float> samples_;
  int rate_;
  bool wraps_;
};

// Callers fill this by position, so a change in the order of the fields silently changes every
// note. The sound lasts length + release in all.
struct Note {
  double start = 0.0;   // seconds
  double length = 0.1;  // held, seconds
  double hz = 440.0;
  float amplitude = 0.1f;
  Wave wave = Wave::Sine;
  double attack = 0.005;
  double release = 0.05;
  double decay = 0.0;  // time constant of a struck note's fade; 0: it sustains
};

// Multiplies three envelopes: a linear attack, an exponential decay for struck notes and a linear
// release after the held length. What falls outside the track is left to Track::add, which wraps
// or drops it.
void addNote(Track& track, const Note& note) {
  const double rate = track.rate();
  const auto first = track.at(note.start);
  const auto count = static_cast<std::int64_t>((note.length + note.release) * rate);
  // The decay is a constant factor per sample, which spares an exp call for each one. After
  // note.decay seconds the level has fallen to 1/e, about 37%.
  const double decayPerSample = note.decay > 0.0 ? std::exp(-1.0 / (note.decay * rate)) : 1.0;
  double decay = 1.0;
  for (std::int64_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    double envelope = decay;
    decay *= decayPerSample;
    if (t < note.attack) envelope *= t / note.attack;
    if (t > note.length) envelope *= std::max(0.0, 1.0 - (t - note.length) / note.release);
    // Ends a struck note once it is inaudible. The test on the attack is needed because the
    // envelope is also zero at the very first sample.
    if (envelope < 1e-5 && t > note.attack) break;
    track.add(first + i,
              note.amplitude * static_cast<float>(envelope) * waveAt(note.wave, note.hz * t));
  }
}

// A sine that drops from 130 Hz towards 45 Hz within a few hundredths of a second. The phase is
// summed step by step because the pitch changes: multiplying the current pitch by t would bend it
// wrongly.
void addKick(Track& track, double start, float amplitude) {
  const double rate = track.rate();
  const auto first = track.at(start);
  double phase = 0.0;
  for (std::int64_t i = 0; i < static_cast<std::int64_t>(0.3 * rate); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double hz = 45.0 + 85.0 * std::exp(-t / 0.03);
    phase += hz / rate;
    const double envelope = std::exp(-t / 0.11) * std::min(1.0, t / 0.002);
    track.add(first + i, amplitude * static_cast<float>(envelope) * sine()(phase));
  }
}

// Noise through a first difference: the high hiss of a hat or a snare.
void addNoiseHit(Track& track, Noise& noise, double start, double decay, float amplitude,
                 double toneHz = 0.0) {
  // Runs for seven time constants, where the envelope is down to about 0.001: a hat with decay
  // 0.012 takes 84 ms. With toneHz at 0 it is pure hiss; the snare mixes in a 185 Hz body.
  const double rate = track.rate();
  const auto first = track.at(start);
  float previous = 0.0f;
  for (std::int64_t i = 0; i < static_cast<std::int64_t>(decay * 7.0 * rate); ++i) {
    const double t = static_cast<double>(i) / rate;
    const float white = noise.next();
    // Halving the difference of two values in -1..1 keeps the hiss in that range too.
    const float hiss = 0.5f * (white - previous);
    previous = white;
    const double envelope = std::exp(-t / decay) * std::min(1.0, t / 0.001);
    float value = hiss;
    if (toneHz > 0.0) value = 0.6f * hiss + 0.5f * sine()(toneHz * t);
    track.add(first + i, amplitude * static_cast<float>(envelope) * value);
  }
}

// Scales up as well as down, so the loudest sample lands on the peak asked. Silence is left alone,
// since the gain would divide by zero.
void normalise(std::vector<float>& samples, float peak) {
  float loudest = 0.0f;
  for (const float s : samples) loudest = std::max(loudest, std::fabs(s));
  if (loudest <= 0.0f) return;
  const float gain = peak / loudest;
  for (float& s : samples) s *= gain;
}

// ---- Music ----------------------------------------------------------------------------------

struct Chord {
  int root;  // semitones above the key
  bool minor;
};

// The songs below fill this by position. The chords take one bar each and repeat every four bars.
struct Song {
  double bpm;
  int key;  // MIDI note of the key's root, around middle C
  std::array<Chord, 4> chords;
  int kicksPerBar;  // 0, 2 (beats 1 and 3) or 4
  bool snare;
  bool hats;
  int arpPerBeat;  // 0, 2 or 4
  bool melody;
};

const Song kMenuSong{92.0, 60,   {{{0, false}, {9, true}, {5, false}, {7, false}}}, 2, false, false,
                     2,    false};
// Row order follows Kind::LevelMusic1 to LevelMusic5, which synthesiseSound turns into an index.
const Song kLevelSongs[] = {
    {124.0, 55, {{{0, false}, {7, false}, {9, true}, {5, false}}}, 4, true, true, 4, true},
    {138.0, 57, {{{0, true}, {8, false}, {3, false}, {10, false}}}, 4, true, true, 4, true},
    {112.0, 62, {{{0, false}, {5, false}, {9, true}, {7, false}}}, 2, true, true, 2, true},
    {130.0, 60, {{{0, true}, {5, true}, {7, false}, {3, false}}}, 4, true, true, 4, true},
    {100.0, 53, {{{0, false}, {9, true}, {5, false}, {7, false}}}, 2, true, true, 2, true},
};

// Root, third and fifth in semitones above the key; the third is 3 above the root in a minor chord
// and 4 in a major one.
std::array<int, 3> triad(const Chord& chord) {
  return {chord.root, chord.root + (chord.minor ? 3 : 4), chord.root + 7};
}

// Lays each bar down in layers on a wrapping track: held chord, bass, then the arpeggio, melody
// and drums the song asks for. Notes that ring past the last bar land on the first one, which
// closes the loop.
std::vector<float> music(const Song& song, std::string_view name, double seconds, int rate) {
  const double nominalBar = 4.0 * 60.0 / song.bpm;
  // The menu song at 92 bpm has bars of about 2.609 s, so 20.9 s gives 8 bars, each stretched to
  // 2.6125 s. Very short clips still get one bar.
  const int bars = std::max(1, static_cast<int>(std::lround(seconds / nominalBar)));
  // The tempo bends a little so that a whole number of bars fills the clip: the loop's end
  // meets its start on a downbeat.
  const double bar = seconds / bars;
  const double beat = bar / 4.0;
  Track track(static_cast<std::size_t>(std::llround(seconds * rate)), rate, true);
  Noise noise(seedOf(name));

  // A short motif over the first bar, kept for the whole song: picked once per song.
  std::array<int, 8> motif{};
  // Drawn before any drum uses the noise, so the motif depends on the name alone and not on the
  // length or sample rate. uniform() can return exactly 1, which would give 4; the modulo folds
  // that back to 0.
  for (int& step : motif) step = static_cast<int>(noise.uniform() * 4.0f) % 4;

  for (int b = 0; b < bars; ++b) {
    const Chord& chord = song.chords[static_cast<std::size_t>(b % 4)];
    const auto tones = triad(chord);
    const double barStart = b * bar;
    // Each chord is held for the whole bar and released over the start of the next, while that one
    // fades in, so the harmony has no gaps.
    for (const int tone : tones)
      addNote(track, {barStart, bar, midiHz(song.key + tone), 0.05f, Wave::Sine, 0.25 * beat,
                      0.3 * beat, 0.0});
    for (int e = 0; e < 8; ++e) {
      // Root on the beat, fifth between, an octave below the chord.
      const int tone = (e % 2 == 0 ? tones[0] : tones[2]) - 24;
      // With key 60 and root 0 the bass alternates between notes 36 and 43, on every half beat.
      addNote(track, {barStart + e * beat / 2.0, 0.42 * beat, midiHz(song.key + tone), 0.2f,
                      Wave::Triangle, 0.004, 0.04, 0.6 * beat});
    }
    // Climbs root, third, fifth and upper root, an octave above the chord. Four per beat make 16
    // steps a bar, so the pattern is played four times.
    if (song.arpPerBeat > 0) {
      const int steps = 4 * song.arpPerBeat;
      const double step = bar / steps;
      const int pattern[] = {tones[0], tones[1], tones[2], tones[0] + 12};
      for (int s = 0; s < steps; ++s)
        addNote(track, {barStart + s * step, 0.55 * step, midiHz(song.key + 12 + pattern[s % 4]),
                        0.06f, Wave::SoftSquare, 0.003, 0.03, 1.5 * step});
    }
    if (song.melody) {
      for (int n = 0; n < 8; ++n) {
        // The rests shift with the bar: the first bar drops steps 2 and 5, the second 1, 4 and 7,
        // the third 0, 3 and 6.
        if ((n + b) % 3 == 2) continue;  // rests keep it from droning
        // Motif values 0 to 2 pick a tone of the current chord and 3 its root an octave up, so the
        // same motif follows the harmony from bar to bar.
        const int tone = (motif[static_cast<std::size_t>(n)] < 3
                              ? tones[static_cast<std::size_t>(motif[static_cast<std::size_t>(n)])]
                              : tones[0] + 12) +
                         12;
        addNote(track, {barStart + n * beat / 2.0, 0.4 * beat, midiHz(song.key + tone), 0.07f,
                        Wave::Triangle, 0.01, 0.08, 0.0});
      }
    }
    // Two kicks fall on beats 0 and 2, four on each beat. With none the loop body, and its
    // division, is not reached.
    for (int k = 0; k < song.kicksPerBar; ++k)
      addKick(track, barStart + k * (4.0 / song.kicksPerBar) * beat, 0.5f);
    // Beats count from 0 here, so the snare sounds on the second and fourth.
    if (song.snare)
      for (const int beatNumber : {1, 3})
        addNoiseHit(track, noise, barStart + beatNumber * beat, 0.05, 0.35f, 185.0);
    if (song.hats)
      for (int e = 0; e < 8; ++e)
        addNoiseHit(track, noise, barStart + e * beat / 2.0, 0.012, e % 2 == 1 ? 0.16f : 0.08f);
  }
  std::vector<float> samples = track.take();
  // The layers add up without a limit, so the level is set once at the end.
  normalise(samples, 0.5f);
  return samples;
}

// ---- Continuous sounds ----------------------------------------------------------------------

// Makes `count` samples loop: the sound is made a little longer and its extra tail is faded
// into its start (equal power, since the two ends are unrelated), so the last sample leads
// straight into the first.
std::vector<float> looped(const std::function<void(std::vector<float>&)>& make, std::size_t count,
                          int rate) {
  // At most 0.1 s, and never more than a quarter of a short loop.
  const std::size_t fade = std::min<std::size_t>(count / 4, static_cast<std::size_t>(0.1 * rate));
  std::vector<float> longer(count + fade, 0.0f);
  // The generator fills the longer buffer, tail included, so it must go by the size of the vector
  // it is given and not by the length of the loop.
  make(longer);
  std::vector<float> out(longer.begin(), longer.begin() + static_cast<std::ptrdiff_t>(count));
  for (std::size_t i = 0; i < fade; ++i) {
    const double w = (static_cast<double>(i) + 0.5) / static_cast<double>(fade) * kTau / 4.0;
    // At i = 0 the sine is near 0 and the cosine near 1, so out[0] is nearly longer[count], the
    // sample that followed the loop's last one. By the end of the fade the start has taken over.
    out[i] = static_cast<float>(longer[i] * std::sin(w) + longer[count + i] * std::cos(w));
  }
  return out;
}

// Six harmonics of 52 Hz, weaker as they go up, pulsing by 35% at half that pitch, over low-passed
// noise.
void engineHum(std::vector<float>& out, int rate, Noise& noise) {
  const double hz = 52.0;
  float rumble = 0.0f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    float value = 0.0f;
    for (int k = 1; k <= 6; ++k)
      value += sine()(k * hz * t + 0.13 * k) / std::pow(static_cast<float>(k), 1.2f);
    const float firing = 1.0f + 0.35f * sine()(hz / 2.0 * t);
    // A one-pole low-pass. Its coefficient is per sample, so the cutoff moves with the sample
    // rate. The filter takes away most of the noise's level, hence the factor 2.5 below.
    rumble += 0.03f * (noise.next() - rumble);
    out[i] = value * firing + 2.5f * rumble;
  }
  normalise(out, 0.45f);
}

// Low-passed noise for the flow, with about 14 bubbles a second on top. The bubbles go on a track
// that does not wrap, since looped() deals with the seam.
void waterRush(std::vector<float>& out, int rate, Noise& noise) {
  float low = 0.0f;
  for (float& s : out) {
    low += 0.06f * (noise.next() - low);
    s = low;
  }
  // Bubbles: short rising chirps at random moments.
  Track bubbles(out.size(), rate, false);
  const double seconds = static_cast<double>(out.size()) / rate;
  const int count = static_cast<int>(seconds * 14.0);
  for (int b = 0; b < count; ++b) {
    const double start = noise.uniform() * seconds;
    const double hz = 350.0 + 700.0 * noise.uniform();
    const auto first = bubbles.at(start);
    double phase = 0.0;
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(0.04 * rate); ++i) {
      const double t = static_cast<double>(i) / rate;
      // The pitch rises by almost half over the 40 ms of a bubble (1 + 12 * 0.04 = 1.48), so the
      // phase is summed rather than computed from t.
      phase += hz * (1.0 + 12.0 * t) / rate;
      const double envelope = std::exp(-t / 0.012) * std::min(1.0, t / 0.002);
      bubbles.add(first + i, 0.08f * static_cast<float>(envelope) * sine()(phase));
    }
  }
  const std::vector<float>& b = bubbles.samples();
  for (std::size_t i = 0; i < out.size(); ++i) out[i] += b[i];
  normalise(out, 0.4f);
}

// loopSeconds is the length of the finished loop; out is longer by the tail that looped() adds, so
// its size would give the wrong period. A loop of 4 s gets two cycles of 2 s, one of 3 s two of
// 1.5 s. The pitch swings between 600 and 1300 Hz.
void sirenWail(std::vector<float>& out, int rate, double loopSeconds) {
  // Whole rise-and-fall cycles fit the loop.
  const double period = loopSeconds / std::max(1.0, std::round(loopSeconds / 2.0));
  double phase = 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double hz = 950.0 - 350.0 * std::cos(kTau * t / period);
    phase += hz / rate;
    out[i] = waveAt(Wave::Triangle, phase) * 0.7f + 0.3f * sine()(2.0 * phase);
  }
  normalise(out, 0.35f);
}

// ---- Effects --------------------------------------------------------------------------------

void click(Track& track, Noise& noise) {
  addNote(track, {0.0, 0.0, 1650.0, 0.6f, Wave::Sine, 0.0005, 0.0001, 0.009});
  addNoiseHit(track, noise, 0.0, 0.002, 0.3f);
}

void coin(Track& track) {
  addNote(track, {0.0, 0.07, midiHz(83), 0.35f, Wave::SoftSquare, 0.002, 0.005, 0.0});
  addNote(track, {0.07, 0.3, midiHz(88), 0.35f, Wave::SoftSquare, 0.002, 0.06, 0.12});
}

void checkpoint(Track& track) {
  const double notes[] = {84, 88, 91};
  for (int n = 0; n < 3; ++n)
    addNote(track, {0.09 * n, 0.6, midiHz(notes[n]), 0.22f, Wave::Bell, 0.002, 0.1, 0.22});
}

// A star popping in on the complete panel: a bright bell with a high sparkle over it. The panel
// plays it higher for each further star.
void star(Track& track) {
  addNote(track, {0.0, 0.5, midiHz(88), 0.26f, Wave::Bell, 0.002, 0.08, 0.3});
  addNote(track, {0.04, 0.3, midiHz(100), 0.1f, Wave::Sine, 0.002, 0.05, 0.15});
}

// Rubber sliding on asphalt: a high, wavering whine over a hiss, up quickly and dying away.
void tyreSqueal(Track& track, Noise& noise) {
  const double rate = track.rate();
  const auto count = static_cast<std::int64_t>(track.size());
  // Pitch drop and decay are measured against the whole clip, so a longer clip stretches the
  // squeal instead of trailing off into silence.
  const double seconds = static_cast<double>(count) / rate;
  double phase = 0.0;
  float previous = 0.0f;
  for (std::int64_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    // The pitch wobbles as the tyre grips and lets go, and sinks as the car slows.
    const double hz = (1150.0 - 180.0 * t / seconds) * (1.0 + 0.035 * sine()(17.0 * t));
    phase += hz / rate;
    const float tone = sine()(phase) + 0.35f * sine()(2.0 * phase) + 0.12f * sine()(3.02 * phase);
    const float white = noise.next();
    const float hiss = 0.5f * (white - previous);
    previous = white;
    // At the clip's end the decay is still at about 0.11, so the squeal relies on fadeEnds to
    // finish in silence.
    const double envelope = std::min(1.0, t / 0.03) * std::exp(-t / (0.45 * seconds));
    track.add(i, static_cast<float>(envelope) * (0.3f * tone + 0.25f * hiss));
  }
}

// The parking sensors' beep and, in the last few centimetres, their held tone: a bright sine
// with a little of its octave, as a car's sensors sound.
void parkingBeep(Track& track, double seconds) {
  // Held for all but the last 20 ms and released over 15: at 0.09 s the hold ends at 0.07 and the
  // sound at 0.085.
  addNote(track, {0.0, std::max(0.0, seconds - 0.02), 2350.0, 0.3f, Wave::Sine, 0.004, 0.015, 0.0});
  addNote(track,
          {0.0, std::max(0.0, seconds - 0.02), 4700.0, 0.05f, Wave::Sine, 0.004, 0.015, 0.0});
}

// The same two frequencies and levels as parkingBeep, so the beeps and the held tone match; change
// them together. There is no envelope, as this one loops.
void parkingTone(std::vector<float>& out, int rate) {
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    out[i] = 0.3f * sine()(2350.0 * t) + 0.05f * sine()(4700.0 * t);
  }
}

void softTone(Track& track, double seconds) {
  const double held = std::max(0.0, seconds - 0.35);
  addNote(track, {0.0, held, 330.0, 0.2f, Wave::Sine, 0.03, std::min(0.35, seconds), 0.0});
  addNote(track, {0.0, held, 660.0, 0.04f, Wave::Sine, 0.03, std::min(0.35, seconds), 0.0});
}

// An effect always starts and ends in silence, however its clip cuts it.
void fadeEnds(std::vector<float>& samples, int rate) {
  // Half the clip is the limit for each fade, so they cannot overlap in a very short one. At 44100
  // Hz they take 44 and 352 samples.
  const std::size_t in =
      std::min<std::size_t>(samples.size() / 2, static_cast<std::size_t>(0.001 * rate));
  const std::size_t out =
      std::min<std::size_t>(samples.size() / 2, static_cast<std::size_t>(0.008 * rate));
  for (std::size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / static_cast<float>(in);
  for (std::size_t i = 0; i < out; ++i)
    samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

// The level music kinds must stay consecutive and in order: subtracting LevelMusic1 gives the row
// in kLevelSongs, so LevelMusic3 plays row 2.
enum class Kind {
  MenuMusic,
  LevelMusic1,
  LevelMusic2,
  LevelMusic3,
  LevelMusic4,
  LevelMusic5,
  Click,
  Engine,
  Water,
  Siren,
  Checkpoint,
  Coin,
  Star,
  TyreSqueal,
  ParkingBeep,
  ParkingTone,
  Tone
};

struct Sound {
  std::string_view name;
  Kind kind;
  float seconds;
};

// Names must match exactly. The music lengths are close to eight bars at each song's tempo, which
// keeps the tempo change in music() small and ends the loop after two full rounds of chords.
constexpr Sound kSounds[] = {
    {"menu music", Kind::MenuMusic, 20.9f},
    {"level music 1", Kind::LevelMusic1, 15.5f},
    {"level music 2", Kind::LevelMusic2, 13.9f},
    {"level music 3", Kind::LevelMusic3, 17.1f},
    {"level music 4", Kind::LevelMusic4, 14.8f},
    {"level music 5", Kind::LevelMusic5, 19.2f},
    {"click", Kind::Click, 0.06f},
    {"engine", Kind::Engine, 2.0f},
    {"water", Kind::Water, 3.0f},
    {"siren", Kind::Siren, 4.0f},
    {"checkpoint", Kind::Checkpoint, 0.8f},
    {"coin", Kind::Coin, 0.45f},
    {"star", Kind::Star, 0.7f},
    {"tyre squeal", Kind::TyreSqueal, 0.6f},
    {"parking beep", Kind::ParkingBeep, 0.09f},
    {"parking tone", Kind::ParkingTone, 1.0f},
};
// Any name not in the table gets this soft tone. isKnownSound tells unknown names by Kind::Tone,
// so no entry above may use that kind.
constexpr Sound kUnknown{"", Kind::Tone, 0.6f};

const Sound& soundNamed(std::string_view name) {
  for (const Sound& sound : kSounds)
    if (sound.name == name) return sound;
  return kUnknown;
}

// Must agree with the first switch in synthesiseSound: the kinds listed here are the ones made
// seamless there. A new kind counts as an effect until it is added to both.
bool loops(Kind kind) {
  switch (kind) {
    case Kind::MenuMusic:
    case Kind::LevelMusic1:
    case Kind::LevelMusic2:
    case Kind::LevelMusic3:
    case Kind::LevelMusic4:
    case Kind::LevelMusic5:
    case Kind::Engine:
    case Kind::Water:
    case Kind::Siren:
    case Kind::ParkingTone:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool isKnownSound(std::string_view name) {
  return soundNamed(name).kind != Kind::Tone;
}

std::vector<std::string> knownSounds() {
  std::vector<std::string> names;
  for (const Sound& sound : kSounds) names.emplace_back(sound.name);
  return names;
}

bool isLoopingSound(std::string_view name) {
  return loops(soundNamed(name).kind);
}

float naturalLength(std::string_view name) {
  return soundNamed(name).seconds;
}

// A rate out of range is replaced by the default, not clamped, and the caller is not told;
// synthesiseClip and AudioMixer::prepare check the range themselves so that the rate they record
// is the one used.
std::vector<float> synthesiseSound(std::string_view name, float seconds, int sampleRate) {
  if (sampleRate < kMinSynthRate || sampleRate > kMaxSynthRate) sampleRate = kSynthSampleRate;
  if (!(seconds >= kMinSynthSeconds)) seconds = kMinSynthSeconds;  // also NaN
  seconds = std::min(seconds, kMaxSynthSeconds);
  const Sound& sound = soundNamed(name);
  const auto count =
      static_cast<std::size_t>(std::llround(static_cast<double>(seconds) * sampleRate));
  Noise noise(seedOf(name));
  switch (sound.kind) {
    case Kind::MenuMusic:
      return music(kMenuSong, name, seconds, sampleRate);
    case Kind::LevelMusic1:
    case Kind::LevelMusic2:
    case Kind::LevelMusic3:
    case Kind::LevelMusic4:
    case Kind::LevelMusic5:
      return music(kLevelSongs[static_cast<int>(sound.kind) - static_cast<int>(Kind::LevelMusic1)],
                   name, seconds, sampleRate);
    case Kind::Engine:
      return looped([&](std::vector<float>& out) { engineHum(out, sampleRate, noise); }, count,
                    sampleRate);
    case Kind::Water:
      return looped([&](std::vector<float>& out) { waterRush(out, sampleRate, noise); }, count,
                    sampleRate);
    case Kind::Siren:
      return looped([&](std::vector<float>& out) { sirenWail(out, sampleRate, seconds); }, count,
                    sampleRate);
    case Kind::ParkingTone:
      return looped([&](std::vector<float>& out) { parkingTone(out, sampleRate); }, count,
                    sampleRate);
    default:
      break;
  }
  // Only effects get this far; every looping kind has returned above.
  Track track(count, sampleRate, false);
  switch (sound.kind) {
    case Kind::Click:
      click(track, noise);
      break;
    case Kind::Coin:
      coin(track);
      break;
    case Kind::Checkpoint:
      checkpoint(track);
      break;
    case Kind::Star:
      star(track);
      break;
    case Kind::TyreSqueal:
      tyreSqueal(track, noise);
      break;
    case Kind::ParkingBeep:
      parkingBeep(track, seconds);
      break;
    default:
      softTone(track, seconds);
      break;
  }
  // Effects are not normalised, so the amplitudes written in each one set how loud it is against
  // the others.
  std::vector<float> samples = track.take();
  fadeEnds(samples, sampleRate);
  return samples;
}

// Completes a clip in place and leaves one that already has samples untouched. The rate is
// corrected on the clip before the samples are made, so the two agree.
void synthesiseClip(platform::AudioClip& clip) {
  if (!clip.samples.empty()) return;
  if (clip.sampleRate < kMinSynthRate || clip.sampleRate > kMaxSynthRate)
    clip.sampleRate = kSynthSampleRate;
  // Written as a negation so that NaN, like zero and negative lengths, takes the natural length.
  if (!(clip.length > 0.0f)) clip.length = naturalLength(clip.name);
  clip.channels = 1;
  // A loop is made at its own length, however long the scene says the track is: the mix goes
  // round it, and a minute and a half of music need not be made while the game waits.
  const float seconds = isLoopingSound(clip.name) ? naturalLength(clip.name) : clip.length;
  // For a loop, clip.length can differ from what the samples last: menu music set to 90 s keeps
  // that length but holds 20.9 s of samples.
  clip.samples = synthesiseSound(clip.name, seconds, clip.sampleRate);
}

}  // namespace vondra::app
