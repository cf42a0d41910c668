// LevelFail: hazard zones.

#include <gtest/gtest.h>

#include "level/outcome_fixture.h"

namespace vondra::level_test {
namespace {

using Hazards = OutcomeFixture;

TEST_F(Hazards, AHazardShowsTheFailedPanelWithoutFreezing) {
  play();
  ASSERT_TRUE(shown(director->Controls));
  enterHazard(0);
  EXPECT_TRUE(shown(failedPanel()));
  EXPECT_FALSE(shown(director->Controls));
  EXPECT_TRUE(LevelFail::fail);
  EXPECT_TRUE(LevelOutcome::isFailed());
  EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(Hazards, TwoHazardsOneAfterTheOtherFailOnce) {
  play();
  enterHazard(0);
  // Hidden again by hand: a second failure would show it anew.
  failedPanel()->setActive(false);
  director->Controls->setActive(true);
  enterHazard(1);
  EXPECT_FALSE(shown(failedPanel()));
  EXPECT_TRUE(shown(director->Controls));
}

TEST_F(Hazards, OtherZonesAreNotHazards) {
  play();
  hazards[0]->gameObject().tag = "Hardals";
  enterHazard(0);
  enterGoal(*other);  // the goal's tag is not "hardals" either
  EXPECT_FALSE(shown(failedPanel()));
  EXPECT_FALSE(LevelFail::fail);
}

TEST_F(Hazards, TheSharedFlagIsClearedWhenTheNextSceneStarts) {
  play();
  enterHazard(0);
  play();
  EXPECT_FALSE(LevelFail::fail);
  enterHazard(1);
  EXPECT_TRUE(shown(failedPanel()));
}

}  // namespace
}  // namespace vondra::level_test
