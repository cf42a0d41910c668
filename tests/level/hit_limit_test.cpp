// level: the class-wide hit count and instance a level starts afresh, and its hit sound.

#include "level/hit_limit.h"

#include <gtest/gtest.h>

#include <memory>

#include "level/level_run.h"
#include "platform/audio/audio_source.h"
#include "tasks/guidance_fixture.h"

namespace vondra::tasks_test {
namespace {

using LevelHitCount = GuidanceFixture;

TEST_F(LevelHitCount, AStartResetsTheHitCountAndTakesTheInstanceUntilItsSceneGoes) {
  level::hitcount = 7;
  level* limit = nullptr;
  build([&](platform::Scene& scene) {
    limit = &scene.createObject("HitLimit").addComponent<level>();
    limit->totalHit = 5;  // hits to spare: the limit stays out of it
    limit->mission = true;
  });
  frames(1);
  EXPECT_EQ(level::hitcount, 0);
  EXPECT_EQ(level::instance, limit);
  EXPECT_FALSE(limit->mission);
  build([](platform::Scene& scene) { scene.createObject("Empty"); });
  EXPECT_EQ(level::instance, nullptr);
}

TEST_F(LevelHitCount, HittPlaysItsClip) {
  auto clip = std::make_shared<platform::AudioClip>();
  level* limit = nullptr;
  build([&](platform::Scene& scene) {
    limit = &scene.createObject("HitLimit").addComponent<level>();
    limit->bgAudioSource = &scene.createObject("Sound").addComponent<platform::AudioSource>();
    limit->bgAudioClips = clip;
  });
  frames(1);
  limit->hitt();
  EXPECT_EQ(limit->bgAudioSource->clip, clip);
  EXPECT_TRUE(limit->bgAudioSource->isPlaying());
  LevelRun::resetForNewLevel();
}

}  // namespace
}  // namespace vondra::tasks_test
