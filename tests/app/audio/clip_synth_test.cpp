// Only a build with the window has these.
#if defined(VONDRA_HAS_WINDOW)

#include "app/audio/clip_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "support/case_name.h"

namespace vondra::app {
namespace {

// Checks the sounds that code makes for clips that come without samples. Two tables of names,
// loops and effects, each drive one parameterised suite, and the single tests after them cover
// repeatability, odd lengths, unknown names and the filling of a whole clip. The tests judge raw
// samples through three small measures: loudness over a range, highest peak, and the largest step
// near the ends, which sets how big a jump at the loop point may be.
constexpr int kRate = 22050;  // half the usual rate keeps the tests quick

// Covers the half-open range from `from` up to but not including `to`; an empty range gives 0
// instead of a division by zero. The sum is kept in double so that many small squares are not lost
// to rounding.
float rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
  double sum = 0.0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return to > from ? static_cast<float>(std::sqrt(sum / static_cast<double>(to - from))) : 0.0f;
}

float peak(const std::vector<float>& s) {
  float p = 0.0f;
  for (const float v : s) p = std::max(p, std::fabs(v));
  return p;
}

// The largest jump between neighbouring samples close to the seam (either side of it).
float largestStepNearSeam(const std::vector<float>& s) {
  // With i from 1 to 3 this reads three steps at each end, so `s` must hold at least four samples.
  float step = 0.0f;
  for (std::size_t i = 1; i < 4; ++i) {
    step = std::max(step, std::fabs(s[i] - s[i - 1]));
    step = std::max(step, std::fabs(s[s.size() - i] - s[s.size() - i - 1]));
  }
  return step;
}

const char* const kLoops[] = {"menu music", "level music 1", "level music 2", "level music 3",
                              "engine",     "water",         "siren"};
const char* const kEffects[] = {"click", "checkpoint", "coin", "star", "tyre squeal"};

class LoopingSound : public ::testing::TestWithParam<const char*> {};

TEST_P(LoopingSound, FillsItsLengthIsHeardAndLoopsWithoutASeam) {
  const std::string name = GetParam();
  ASSERT_TRUE(isKnownSound(name));
  EXPECT_TRUE(isLoopingSound(name));
  const float seconds = naturalLength(name);
  const auto s = synthesiseSound(name, seconds, kRate);
  ASSERT_EQ(s.size(), static_cast<std::size_t>(std::lround(seconds * kRate)));
  EXPECT_GT(rms(s, 0, s.size()), 0.05f);
  EXPECT_LE(peak(s), 1.0f);
  // Heard all the way through, not only at its start.
  EXPECT_GT(rms(s, s.size() * 3 / 4, s.size()), 0.02f);
  // Played round, the last sample leads into the first like any two neighbours.
  const float seam = std::fabs(s.front() - s.back());
  // The limit follows the sound itself: with a largest nearby step of 0.01 the seam may jump
  // 0.031. The added 1e-3 leaves room for rounding where the wave is flat near its ends.
  EXPECT_LE(seam, 3.0f * largestStepNearSeam(s) + 1e-3f) << name;
}

INSTANTIATE_TEST_SUITE_P(Table, LoopingSound, ::testing::ValuesIn(kLoops), [](const auto& info) {
  // A gtest name may not hold spaces, so "level music 1" becomes "level_music_1".
  std::string name = info.param;
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
});

class EffectSound : public ::testing::TestWithParam<const char*> {};

TEST_P(EffectSound, IsHeardAndStartsAndEndsInSilence) {
  const std::string name = GetParam();
  ASSERT_TRUE(isKnownSound(name));
  EXPECT_FALSE(isLoopingSound(name));
  const auto s = synthesiseSound(name, naturalLength(name), kRate);
  ASSERT_FALSE(s.empty());
  EXPECT_GT(peak(s), 0.1f);
  EXPECT_LE(peak(s), 1.0f);
  // An effect is played once, so a first or last sample far from zero would be heard as a click.
  EXPECT_LT(std::fabs(s.front()), 0.01f);
  EXPECT_LT(std::fabs(s.back()), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Table, EffectSound, ::testing::ValuesIn(kEffects),
                         [](const auto& info) { return vondra::test::caseName(info.param); });

TEST(ClipSynth, TheLevelTracksAreDifferentMusicAndTheSameNameTheSameSound) {
  const auto one = synthesiseSound("level music 1", 4.0f, kRate);
  const auto two = synthesiseSound("level music 2", 4.0f, kRate);
  EXPECT_NE(one, two);
  // Vectors compare sample by sample, so the same name, length and rate must give exactly the same
  // result on each call.
  EXPECT_EQ(one, synthesiseSound("level music 1", 4.0f, kRate));
}

TEST(ClipSynth, MusicKeepsWholeBarsWhateverLengthItIsAsked) {
  // A length that is no whole number of bars at the song's tempo still loops cleanly.
  const auto s = synthesiseSound("menu music", 7.3f, kRate);
  // 7.3 s at 22050 Hz is 160965 samples: the asked length is kept exactly, so the music has to fit
  // the length and not the other way round.
  ASSERT_EQ(s.size(), static_cast<std::size_t>(std::lround(7.3 * kRate)));
  EXPECT_LE(std::fabs(s.front() - s.back()), 3.0f * largestStepNearSeam(s) + 1e-3f);
}

TEST(ClipSynth, AnUnknownNameGetsASoftTone) {
  EXPECT_FALSE(isKnownSound("horn"));
  const auto s = synthesiseSound("horn", naturalLength("horn"), kRate);
  ASSERT_FALSE(s.empty());
  EXPECT_GT(rms(s, 0, s.size()), 0.02f);
  EXPECT_LE(peak(s), 0.3f);
}

TEST(ClipSynth, LengthsOutsideTheBoundsAreKeptInside) {
  const auto shortest = static_cast<std::size_t>(std::lround(double{kMinSynthSeconds} * kRate));
  EXPECT_EQ(synthesiseSound("click", -1.0f, kRate).size(), shortest);
  // Uncapped, 1e6 seconds at 8000 Hz would be 8 billion samples.
  EXPECT_EQ(synthesiseSound("engine", 1e6f, 8000).size(),
            static_cast<std::size_t>(kMaxSynthSeconds * 8000));
  // NaN compares false with every number, so an ordinary clamp can let it through; it has to end
  // at the shortest length, as -1 does.
  EXPECT_EQ(synthesiseSound("click", std::nanf(""), kRate).size(), shortest);
}

TEST(ClipSynth, AClipWithoutSamplesIsFilledAndOneWithSamplesKept) {
  platform::AudioClip coin;
  coin.name = "coin";
  coin.sampleRate = 0;  // no usable rate
  synthesiseClip(coin);
  EXPECT_EQ(coin.sampleRate, kSynthSampleRate);
  EXPECT_EQ(coin.channels, 1);
  EXPECT_FLOAT_EQ(coin.length, naturalLength("coin"));
  EXPECT_EQ(coin.samples.size(),
            static_cast<std::size_t>(std::lround(coin.length * kSynthSampleRate)));

  platform::AudioClip checkpoint;
  checkpoint.name = "checkpoint";
  checkpoint.length = 1.5f;  // an effect fills the length its clip gives
  checkpoint.sampleRate = kRate;
  synthesiseClip(checkpoint);
  // 1.5 s at 22050 Hz is 33075 samples.
  EXPECT_EQ(checkpoint.samples.size(), static_cast<std::size_t>(1.5 * kRate));

  platform::AudioClip music;
  music.name = "menu music";
  music.length = 96.0f;  // a loop is its own loop; the scene's length stays as it was
  music.sampleRate = kRate;
  synthesiseClip(music);
  // The sample count comes from the natural length of the music and not from the 96 seconds the
  // clip states.
  EXPECT_EQ(music.samples.size(),
            static_cast<std::size_t>(std::lround(double{naturalLength("menu music")} * kRate)));
  EXPECT_FLOAT_EQ(music.length, 96.0f);

  platform::AudioClip recorded;
  recorded.name = "coin";
  recorded.samples = {0.25f, -0.25f};
  synthesiseClip(recorded);
  EXPECT_EQ(recorded.samples, (std::vector<float>{0.25f, -0.25f}));
}

}  // namespace
}  // namespace vondra::app

#endif  // VONDRA_HAS_WINDOW
