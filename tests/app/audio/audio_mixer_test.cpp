// Only a build with the window has these.
#if defined(VONDRA_HAS_WINDOW)

#include "app/audio/audio_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "app/audio/clip_synth.h"
#include "platform/audio/audio_settings.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"

namespace vondra::app {
namespace {

using platform::AudioClip;
using platform::AudioSource;

constexpr int kRate = 1000;  // one sample a millisecond keeps the numbers readable

// Sample i is i / frames, so a mixed value tells which clip position it came from: with 100
// frames, 0.5 is sample 50. A stereo clip interleaves the negated ramp as its right channel, so
// swapped or blended channels show up by their sign.
std::shared_ptr<AudioClip> rampClip(int frames, bool stereo = false) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "ramp";
  clip->sampleRate = kRate;
  clip->channels = stereo ? 2 : 1;
  clip->length = static_cast<float>(frames) / kRate;
  for (int i = 0; i < frames; ++i) {
    clip->samples.push_back(static_cast<float>(i) / static_cast<float>(frames));
    if (stereo) clip->samples.push_back(-static_cast<float>(i) / static_cast<float>(frames));
  }
  return clip;
}

// The tests go in the order play(), update(), mix(). update() takes over the state of the engine's
// sources and mix() renders from what the mixer holds, so a change to a source is heard only after
// the next update().
class AudioMixerTest : public ::testing::Test {
 protected:
  // The clip is moved into the component, so a test that wants to look at it afterwards keeps its
  // own shared_ptr. The returned reference is good only while the scene holding the object is
  // loaded.
  AudioSource& addSource(std::shared_ptr<AudioClip> clip, const char* name = "Speaker") {
    AudioSource* made = nullptr;
    engine.instantiate(
        [&](platform::GameObject& object) {
          made = &object.addComponent<AudioSource>();
          made->clip = std::move(clip);
        },
        name);
    return *made;
  }
  std::vector<float> mixFrames(int frames) {
    // Two floats a frame, left then right. The 9 is a value no test expects, so frames that mix()
    // failed to write cannot pass for silence.
    std::vector<float> out(static_cast<std::size_t>(2 * frames), 9.0f);
    mixer.mix(out.data(), frames);
    return out;
  }
  float left(const std::vector<float>& out, int frame) { return out[2 * frame]; }
  float right(const std::vector<float>& out, int frame) { return out[2 * frame + 1]; }

  void SetUp() override {
    engine.loadSceneNow("Test", [](platform::Scene&) {});
  }

  platform::DebugLog log;
  // The engine is constructed on the log, so the log is declared first and outlives it.
  platform::Engine engine{log};
  AudioMixer mixer{kRate};
};

TEST_F(AudioMixerTest, NothingPlayingIsSilence) {
  addSource(rampClip(100));  // never played
  mixer.update(engine);
  const auto out = mixFrames(50);
  for (const float s : out) EXPECT_EQ(s, 0.0f);
  EXPECT_EQ(mixer.playingCount(), 0u);
}

TEST_F(AudioMixerTest, APlayingSourceIsHeardAtItsVolumeTimesTheGlobalVolume) {
  AudioSource& source = addSource(rampClip(100));
  source.volume = 0.5f;
  engine.service<platform::AudioSettings>().volume = 0.8f;
  source.play();
  mixer.update(engine);
  const auto out = mixFrames(100);
  EXPECT_EQ(mixer.playingCount(), 1u);
  // Sample 50 of the ramp is 0.5, so the expected value is 0.5 * 0.8 * 0.5 = 0.2, on both sides
  // since the clip is mono.
  EXPECT_NEAR(left(out, 50), 0.5f * 0.8f * 0.5f, 1e-5f);
  EXPECT_NEAR(right(out, 50), 0.5f * 0.8f * 0.5f, 1e-5f);
}

TEST_F(AudioMixerTest, WithoutLoopTheClipEndsInSilence) {
  AudioSource& source = addSource(rampClip(100));
  source.play();
  mixer.update(engine);
  const auto out = mixFrames(150);
  EXPECT_NEAR(left(out, 99), 0.99f, 1e-5f);
  // Samples run from 0 to 99, so frame 100 is the first one past the end.
  EXPECT_EQ(left(out, 100), 0.0f);
  EXPECT_EQ(left(out, 140), 0.0f);
}

TEST_F(AudioMixerTest, WithLoopTheClipGoesRound) {
  AudioSource& source = addSource(rampClip(100));
  source.loop = true;
  source.play();
  mixer.update(engine);
  const auto out = mixFrames(150);
  EXPECT_NEAR(left(out, 99), 0.99f, 1e-5f);
  // Frame 100 wraps to sample 0 and frame 130 to sample 30.
  EXPECT_NEAR(left(out, 100), 0.0f, 1e-5f);
  EXPECT_NEAR(left(out, 130), 0.30f, 1e-5f);
}

TEST_F(AudioMixerTest, PitchAndTheClipsRateSetHowFastItPlays) {
  AudioSource& fast = addSource(rampClip(100), "Fast");
  fast.pitch = 2.0f;
  fast.play();
  mixer.update(engine);
  // At pitch 2 the clip moves two samples a frame, so frame 20 reads sample 40.
  EXPECT_NEAR(left(mixFrames(30), 20), 0.40f, 1e-5f);

  fast.stop();
  auto slowClip = rampClip(100);
  slowClip->sampleRate = kRate / 2;  // half the output's rate: each sample lasts two frames
  AudioSource& slow = addSource(slowClip, "Slow");
  slow.play();
  mixer.update(engine);
  const auto out = mixFrames(30);
  // 21 frames at half a sample each reach position 10.5, and the mixer interpolates between 0.10
  // and 0.11.
  EXPECT_NEAR(left(out, 21), 0.105f, 1e-5f);  // halfway between samples 10 and 11
}

TEST_F(AudioMixerTest, ASourceStartsWhereItsTimeSays) {
  AudioSource& source = addSource(rampClip(100));
  source.play();
  // The time is set after play(), which starts from the beginning. At 1000 samples a second, 0.05
  // s is sample 50, whose value is 0.50.
  source.time = 0.05f;  // 50 ms in
  mixer.update(engine);
  EXPECT_NEAR(left(mixFrames(10), 0), 0.50f, 1e-5f);
}

TEST_F(AudioMixerTest, PlayingOnKeepsTheMixSmoothAndPlayingAgainStartsOver) {
  AudioSource& source = addSource(rampClip(1000));
  source.play();
  mixer.update(engine);
  // This leaves the mixer's voice at sample 250, while the frame below brings the source only to
  // 0.2 s, which is sample 200. The mixer has to keep its own position over a gap this small, or
  // the sound would stutter.
  mixFrames(250);      // the sound device ran a little ahead of the frames
  engine.frame(0.2f);  // the source moved on by the frame's length
  mixer.update(engine);
  EXPECT_NEAR(left(mixFrames(10), 0), 0.250f, 1e-5f);  // no jump back to 0.2 s

  // The source never stopped, so the mixer must tell a restart from mere drift and begin a new
  // voice at sample 0.
  source.play();  // from the start
  mixer.update(engine);
  const auto out = mixFrames(40);
  // Earlier frames may still hold the fading old voice; by frame 30 only the new one is left, at
  // sample 30 of 1000.
  EXPECT_NEAR(left(out, 30), 0.030f, 1e-5f);  // the old voice has glided out by then
}

TEST_F(AudioMixerTest, MutedHiddenOrPausedSourcesAreSilent) {
  AudioSource& source = addSource(rampClip(100));
  // The mixes below ask for more frames than the clip has. Looping keeps it from running out, so
  // silence can only come from the mute, the pause or the inactive object.
  source.loop = true;
  source.play();
  source.mute = true;
  mixer.update(engine);
  EXPECT_EQ(left(mixFrames(60), 50), 0.0f);

  source.mute = false;
  engine.service<platform::AudioSettings>().paused = true;
  mixer.update(engine);
  EXPECT_EQ(left(mixFrames(60), 50), 0.0f);

  engine.service<platform::AudioSettings>().paused = false;
  mixer.update(engine);
  // Only that the source is heard again is checked, not at which position it resumes.
  EXPECT_GT(left(mixFrames(60), 50), 0.0f);
  source.gameObject().setActive(false);
  mixer.update(engine);
  // Frame 50 is read rather than frame 0 because a voice that stops fades out over the first
  // frames.
  EXPECT_EQ(left(mixFrames(60), 50), 0.0f);
}

TEST_F(AudioMixerTest, StereoClipsKeepTheirChannels) {
  AudioSource& source = addSource(rampClip(100, true));
  source.play();
  mixer.update(engine);
  const auto out = mixFrames(60);
  EXPECT_NEAR(left(out, 50), 0.5f, 1e-5f);
  EXPECT_NEAR(right(out, 50), -0.5f, 1e-5f);
}

TEST_F(AudioMixerTest, AClipWithoutSamplesIsMadeFromItsName) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "coin";
  AudioSource& source = addSource(clip);
  source.play();
  mixer.update(engine);
  // update() writes the samples and length into the shared clip itself, which is why the test's
  // own pointer sees them.
  EXPECT_FALSE(clip->samples.empty());
  EXPECT_GT(clip->length, 0.0f);
  const auto out = mixFrames(300);
  EXPECT_TRUE(std::any_of(out.begin(), out.end(), [](float s) { return std::fabs(s) > 0.05f; }));
}

TEST_F(AudioMixerTest, PreparedSoundsAreTheOnesAClipWouldHaveBeenMadeWith) {
  // A mixer of its own rate, apart from the fixture's. The clip is given that same rate, so the
  // comparison below can ask for equal samples, not merely close ones.
  AudioMixer prepared(22050);
  prepared.prepare({"click"});
  auto clip = std::make_shared<AudioClip>();
  clip->name = "click";
  clip->sampleRate = 22050;
  AudioSource& source = addSource(clip);
  source.play();
  prepared.update(engine);
  EXPECT_EQ(clip->samples, synthesiseSound("click", naturalLength("click"), 22050));
  EXPECT_FLOAT_EQ(clip->length, naturalLength("click"));
}

TEST_F(AudioMixerTest, TheMixReadsItsOwnCopiesEvenOnceTheSceneIsGone) {
  AudioSource& source = addSource(rampClip(100));
  source.loop = true;
  source.play();
  mixer.update(engine);
  engine.loadSceneNow("Other", [](platform::Scene&) {});  // the source and its clip are gone
  // No update() has run since the scene changed, so the voice plays on from the mixer's copy and
  // frame 50 is still sample 50.
  EXPECT_NEAR(left(mixFrames(60), 50), 0.5f, 1e-5f);
  // This update() no longer finds the source, so its voice is let go and has faded out by frame
  // 50.
  mixer.update(engine);
  EXPECT_EQ(left(mixFrames(60), 50), 0.0f);
}

}  // namespace
}  // namespace vondra::app

#endif  // VONDRA_HAS_WINDOW
