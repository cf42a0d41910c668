// One outcome per level: whichever of completion and failure comes first holds.

#include <gtest/gtest.h>

#include "level/outcome_fixture.h"
#include "state/stored_keys.h"

namespace vondra::level_test {
namespace {

TEST(LevelOutcomeState, TheFirstOutcomeHolds) {
  struct Case {
    bool completeFirst;
    LevelOutcome::State after;
  };
  for (const Case c :
       {Case{true, LevelOutcome::State::Done}, Case{false, LevelOutcome::State::Failed}}) {
    // The outcome is class-wide and outlives a test, so every round has to begin from a reset.
    LevelOutcome::reset();
    EXPECT_TRUE(LevelOutcome::isPlaying());
    EXPECT_TRUE(c.completeFirst ? LevelOutcome::complete() : LevelOutcome::fail());
    // Once an outcome is set both calls are refused, including a repeat of the one that won.
    EXPECT_FALSE(LevelOutcome::complete());
    EXPECT_FALSE(LevelOutcome::fail());
    EXPECT_EQ(LevelOutcome::state(), c.after);
  }
  LevelOutcome::reset();
  EXPECT_EQ(LevelOutcome::state(), LevelOutcome::State::Playing);
}

using OneOutcome = OutcomeFixture;

TEST_F(OneOutcome, ACompletedLevelIgnoresAnEnemyHitAndKeepsTheClockRunning) {
  play("4");
  enterGoal(*body);
  hit(0);
  // Longer than the three-second wait after a hit, so a failure that had been scheduled anyway
  // would be on screen by now.
  seconds(3.5f);
  EXPECT_FALSE(shown(failedPanel()));
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_EQ(renderer(0)->lightProbeUsage, platform::MeshRenderer::LightProbeUsage::BlendProbes);
  EXPECT_EQ(log.count("the enemy hit is ignored"), 1u);
  // The next-level road still works.
  director->next();
  seconds(5.1f);
  EXPECT_TRUE(shown(director->levelselectionss));
}

TEST_F(OneOutcome, ACompletedLevelIgnoresAHazard) {
  play();
  enterGoal(*body);
  // A hazard fails the level at once, without the enemy's wait, so the checks follow with no
  // frames run.
  enterHazard(0);
  EXPECT_FALSE(shown(failedPanel()));
  EXPECT_TRUE(shown(director->Controls));
  EXPECT_EQ(log.count("the hazard is ignored"), 1u);
}

TEST_F(OneOutcome, AGoalReachedDuringTheEnemyWaitPaysNothing) {
  play("4");
  hit(0);
  // The hit decides the outcome immediately, although the failed panel is still two seconds away.
  // The goal therefore arrives too late even though nothing is shown yet.
  seconds(1.0f);
  enterGoal(*body);
  EXPECT_EQ(coins(), 0);
  // Completing level 4 would concern the key numbered 5, the level after it; its absence shows
  // that the refused goal left progress alone as well as the coins.
  EXPECT_FALSE(settings->hasKey(keys::numbered(keys::ParkLevelPrefix, 5)));
  EXPECT_FALSE(shown(completePanel()));
  EXPECT_FALSE(carBody->isKinematic);
  EXPECT_EQ(log.count("the level is already over; no completion"), 1u);
  // 1.0 + 2.5 s passes the three-second mark, so the refused goal must not have cancelled the
  // failure already under way.
  seconds(2.5f);
  EXPECT_TRUE(shown(failedPanel()));
}

TEST_F(OneOutcome, AGoalAfterAHazardPaysNothing) {
  play("4");
  enterHazard(0);
  enterGoal(*body);
  EXPECT_EQ(coins(), 0);
  EXPECT_FALSE(shown(completePanel()));
}

TEST_F(OneOutcome, TheNextLevelSceneStartsWithNoOutcome) {
  play();
  enterHazard(0);
  // The second play() loads the scene again and replaces the fixture's pointers, so the goal and
  // body used below belong to the new scene.
  play();
  EXPECT_TRUE(LevelOutcome::isPlaying());
  enterGoal(*body);
  // The store is shared by both scenes, so exactly 100 means one payment, made in the second.
  EXPECT_EQ(coins(), 100);
}

}  // namespace
}  // namespace vondra::level_test
