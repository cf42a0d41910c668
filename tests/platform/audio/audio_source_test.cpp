/*
 * Drives AudioSource through Engine frames and checks AudioSettings on its own. A source built
 * with playOnAwake is already playing once the scene is loaded, while the other waits for play();
 * after that the frame's unscaled time moves playback on.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/audio_settings.h"
#include "platform/core/engine.h"

namespace vondra::platform {
namespace {

TEST(AudioSource, PlaysOnAwakeAndEndsWithItsClipUnlessLooping) {
  DebugLog log;
  Engine engine(log);
  auto clip = std::make_shared<AudioClip>();
  clip->length = 0.5f;
  AudioSource* once = nullptr;
  AudioSource* looping = nullptr;
  engine.loadSceneNow("Test", [&](Scene& s) {
    once = &s.createObject("Horn").addComponent<AudioSource>();
    once->clip = clip;
    once->playOnAwake = true;
    looping = &s.createObject("Engine").addComponent<AudioSource>();
    looping->clip = clip;
    looping->loop = true;
  });
  EXPECT_TRUE(once->isPlaying());
  EXPECT_FALSE(looping->isPlaying());
  looping->play();
  engine.time().timeScale = 0.0f;  // sound runs on real time
  // Three frames of 0.2 s make 0.6 s against a 0.5 s clip: the single source has ended, and the
  // looping one has wrapped round to 0.1 s.
  for (int i = 0; i < 3; ++i) engine.frame(0.2f);
  EXPECT_FALSE(once->isPlaying());
  EXPECT_TRUE(looping->isPlaying());
  EXPECT_NEAR(looping->time, 0.1f, 1e-4f);

  looping->gameObject().setActive(false);  // hiding a source stops it
  EXPECT_FALSE(looping->isPlaying());
  looping->play();  // and it cannot play while hidden
  EXPECT_FALSE(looping->isPlaying());
}

TEST(AudioSettings, VolumeStaysBetweenZeroAndOne) {
  AudioSettings settings;
  settings.volume = 0.4f;
  EXPECT_FLOAT_EQ(settings.volume, 0.4f);
  // Values out of range are clamped on assignment: 3 reads back as 1, and -1 as 0.
  settings.volume = 3.0f;
  EXPECT_FLOAT_EQ(settings.volume, 1.0f);
  settings.volume = -1.0f;
  EXPECT_FLOAT_EQ(settings.volume, 0.0f);
}

}  // namespace
}  // namespace vondra::platform
