// LevelFailed: hitting an enemy flashes it and fails the level three seconds later.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "level/outcome_fixture.h"

namespace vondra::level_test {
namespace {

using ::testing::ElementsAre;
using Usage = platform::MeshRenderer::LightProbeUsage;

using Enemies = OutcomeFixture;

// The hit object's light-probe mode in every frame from the hit on, as it changes.
std::vector<Usage> changes(const std::vector<Usage>& perFrame) {
  // Repeated modes collapse into one entry: Custom, Custom, Off, Off becomes Custom, Off.
  std::vector<Usage> result;
  for (Usage u : perFrame)
    if (result.empty() || result.back() != u) result.push_back(u);
  return result;
}

TEST_F(Enemies, TheHitEnemyFlickersForTwoSecondsAndEndsWithProbesOff) {
  play();
  hit(0);
  // The flash begins within the contact itself, so the first mode is noted before any frame runs.
  std::vector<Usage> perFrame{renderer(0)->lightProbeUsage};
  int lastChange = 0;
  // 170 frames are about 2.8 s: long enough for the flicker to end, but short of the failure at
  // three seconds, which stops time.
  for (int frame = 1; frame <= 170; ++frame) {
    frames(1);
    if (renderer(0)->lightProbeUsage != perFrame.back()) lastChange = frame;
    perFrame.push_back(renderer(0)->lightProbeUsage);
  }
  EXPECT_THAT(changes(perFrame),
              ElementsAre(Usage::CustomProvided, Usage::Off, Usage::CustomProvided, Usage::Off,
                          Usage::CustomProvided, Usage::Off, Usage::CustomProvided, Usage::Off));
  // Eight modes have seven waits between them: 7 x 0.3 s = 2.1 s, or 126 frames at 60 fps. One
  // frame of slack allows for rounding in the summed frame times.
  EXPECT_NEAR(lastChange, 126, 1);                              // 7 waits of 0.3 s
  EXPECT_EQ(renderer(1)->lightProbeUsage, Usage::BlendProbes);  // the other enemy untouched
}

TEST_F(Enemies, AHitCarFlashesWholeThoughItsColliderPartDrawsNothing) {
  play();
  // An enemy car as the scenes build one: a body on the root, its model's parts drawn, and the
  // collider the contact names on a child that draws nothing.
  platform::Scene& scene = engine.activeScene();
  GameObject& enemyCar = scene.createObject("TrafficCar1");
  enemyCar.tag = "Enmey";
  enemyCar.addComponent<platform::Rigidbody>();
  GameObject& model = scene.createObject("Model", &enemyCar);
  std::vector<platform::MeshRenderer*> parts;
  for (const char* part : {"Body", "Cabin", "WheelFL"})
    parts.push_back(&scene.createObject(part, &model).addComponent<platform::MeshRenderer>());
  // The contact reports this child, which has no renderer and is not an ancestor of the drawn
  // parts, so the flash has to find them through the car as a whole.
  GameObject& colliderPart = scene.createObject("body", &enemyCar);
  colliderPart.tag = "Enmey";
  auto& collider = colliderPart.addComponent<platform::Collider>();
  frames(1);
  contacts().collide(*body, collider);
  for (platform::MeshRenderer* part : parts)
    EXPECT_EQ(part->lightProbeUsage, Usage::CustomProvided) << part->gameObject().name;
  // After 0.35 s the first wait of 0.3 s is over and the second is not, so the parts must be in
  // their first Off phase.
  seconds(0.35f);
  for (platform::MeshRenderer* part : parts) EXPECT_EQ(part->lightProbeUsage, Usage::Off);
  EXPECT_EQ(log.count("has no mesh renderer; no flash"), 0u);
  // Together with the 0.35 s above this passes the three seconds to the failure.
  seconds(3.0f);
  EXPECT_TRUE(shown(failedPanel()));
}

TEST_F(Enemies, ThreeSecondsAfterTheHitTheLevelFailsAndFreezes) {
  play();
  hit(0);
  EXPECT_TRUE(enemyFail->hasFailed());
  // The two steps bracket the three seconds: nothing has changed at 2.95 s, and at 3.05 s the
  // level has failed.
  seconds(2.95f);
  EXPECT_FALSE(shown(failedPanel()));
  EXPECT_TRUE(follow->enabled());
  EXPECT_EQ(timeScale(), 1.0f);
  seconds(0.1f);
  EXPECT_TRUE(shown(failedPanel()));
  EXPECT_FALSE(follow->enabled());
  EXPECT_FALSE(shown(director->DrvCanvas));
  EXPECT_EQ(timeScale(), 0.0f);
}

TEST_F(Enemies, ASecondHitDuringTheWaitChangesNothing) {
  play();
  hit(0);
  seconds(1.0f);
  hit(1);
  seconds(2.5f);
  EXPECT_EQ(renderer(1)->lightProbeUsage, Usage::BlendProbes);
  // At 3.5 s a wait started by the second hit would still have half a second to run, so no running
  // sequence means that it started none.
  EXPECT_EQ(engine.runningSequenceCount(), 0u);
  EXPECT_TRUE(shown(failedPanel()));
}

TEST_F(Enemies, OtherObjectsAreNotEnemies) {
  play();
  // The tag that counts is spelled Enmey, as on the car built above; this spelling must not match.
  enemies[0]->gameObject().tag = "Enemy";
  hit(0);
  seconds(3.5f);
  EXPECT_FALSE(enemyFail->hasFailed());
  EXPECT_FALSE(shown(failedPanel()));
  EXPECT_EQ(renderer(0)->lightProbeUsage, Usage::BlendProbes);
}

TEST_F(Enemies, AnEnemyWithoutARendererOrGoneMidFlashStillFailsTheLevel) {
  // Enemy 2 has no renderer from the start, while enemy 0 is destroyed half a second into its
  // flash. Either way the countdown must go on without the object.
  for (const int enemy : {2, 0}) {
    play();
    hit(enemy);
    if (enemy == 0) {
      seconds(0.5f);
      engine.destroy(enemies[0]->gameObject());
    }
    seconds(3.1f);
    EXPECT_TRUE(shown(failedPanel())) << enemy;
    EXPECT_EQ(timeScale(), 0.0f) << enemy;
  }
  EXPECT_EQ(log.count("Enemy2 has no mesh renderer; no flash"), 1u);
  EXPECT_EQ(log.count("the hit object is gone; its flash ends"), 1u);
}

TEST_F(Enemies, MissingCameraAndControlsAreLoggedAndTheGameStillFreezes) {
  layout.mainCamera = false;
  play();
  // The controls are looked up by tag among active objects, so hiding them is enough to make the
  // search fail.
  director->DrvCanvas->setActive(false);
  hit(0);
  seconds(3.1f);
  EXPECT_EQ(log.count("no follow camera on an active \"MainCamera\""), 1u);
  EXPECT_EQ(log.count("LevelFailed: no active object tagged \"DrvCanvas\""), 1u);
  EXPECT_TRUE(shown(failedPanel()));
  // Neither missing part may cut the failure short: the panel still opens and time still stops.
  EXPECT_EQ(timeScale(), 0.0f);
}

}  // namespace
}  // namespace vondra::level_test
