// LevelComplete: the goal zone of a Parking level.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "level/outcome_fixture.h"
#include "state/stored_keys.h"
#include "support/case_name.h"

namespace vondra::level_test {
namespace {

using GoalZone = OutcomeFixture;

// Sends colliders into the goal zone of a Parking level and checks the reward, the unlocked level
// and the state of the scene. play() starts the given level and enterGoal() makes the contact. A
// matching tag stops the car, shows the completion panel, adds 100 coins, unlocks the following
// level and switches the zone off. Coins and unlock keys live in the settings, so they carry over
// from one run to the next.
TEST_F(GoalZone, CompletingParkingLevelFivePaysAndUnlocksLevelSix) {
  settings->setInt(keys::Score, 250);
  play("5");
  enterGoal(*body);
  EXPECT_TRUE(carBody->isKinematic);
  EXPECT_TRUE(shown(completePanel()));
  EXPECT_EQ(coins(), 350);
  EXPECT_EQ(settings->getString(keys::numbered(keys::ParkLevelPrefix, 6)), "unlocked");
  EXPECT_FALSE(shown(director->DrvCanvas));
  EXPECT_FALSE(complete->gameObject().activeSelf());
  EXPECT_TRUE(LevelOutcome::isDone());
  // The tag, then the level number, in the log.
  const auto lines = log.lines();
  // Guards the two reads from the end of the list, which would be out of range on a shorter log.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "body");
  EXPECT_EQ(lines.back(), "5");
  EXPECT_EQ(timeScale(), 1.0f);  // the next-level sequences need the clock running
}

struct TagCase {
  const char* tag;
  bool completes;
};

class GoalTags : public OutcomeFixture, public ::testing::WithParamInterface<TagCase> {};

TEST_P(GoalTags, OnlyThePlayerAndItsBodyComplete) {
  const TagCase& c = GetParam();
  play("2");
  // The tag is set before contact, because the zone judges the collider as it enters.
  other->gameObject().tag = c.tag;
  enterGoal(*other);
  const auto lines = log.lines();
  // The tag is logged for refused colliders as well as for accepted ones.
  EXPECT_NE(std::find(lines.begin(), lines.end(), c.tag), lines.end()) << "the tag is logged";
  EXPECT_EQ(shown(completePanel()), c.completes);
  EXPECT_EQ(coins(), c.completes ? 100 : 0);
  EXPECT_EQ(settings->hasKey(keys::numbered(keys::ParkLevelPrefix, 3)), c.completes);
  EXPECT_EQ(complete->gameObject().activeSelf(), !c.completes);
  EXPECT_EQ(carBody->isKinematic, c.completes);
}

// Tags must match exactly: a different capital or a trailing space is enough to be refused.
INSTANTIATE_TEST_SUITE_P(Tags, GoalTags,
                         ::testing::Values(TagCase{"Player", true}, TagCase{"body", true},
                                           TagCase{"bus", false}, TagCase{"player", false},
                                           TagCase{"Body ", false}),
                         [](const auto& info) { return vondra::test::caseName(info.param.tag); });

TEST_F(GoalZone, TheZoneFiresOncePerLevel) {
  play("1");
  enterGoal(*body);
  // Ends the first contact, so the next entry is a new one and not a continuation. The coins must
  // still stand at 100.
  contacts().exit(*goal, *body);
  enterGoal(*body);
  EXPECT_EQ(coins(), 100);
}

TEST_F(GoalZone, ARepeatedCompletionInALaterRunPaysAgain) {
  play("3");
  enterGoal(*body);
  play("3");
  enterGoal(*body);
  // Each run pays 100 even though level 4 was already unlocked by the first.
  EXPECT_EQ(coins(), 200);
  EXPECT_EQ(settings->getString(keys::numbered(keys::ParkLevelPrefix, 4)), "unlocked");
}

TEST_F(GoalZone, MissingDrivingControlsAndBodyAreLoggedAndTheRestRuns) {
  play("1");
  // Hidden objects are not found by tag, so this is enough to make the lookup fail.
  director->DrvCanvas->setActive(false);
  engine.destroy(*carBody);
  // Gives the removal of the rigid body a frame to take effect before the contact.
  frames(1);
  enterGoal(*body);
  EXPECT_EQ(log.count("no active object tagged \"DrvCanvas\""), 1u);
  EXPECT_EQ(log.count("has no rigid body"), 1u);
  EXPECT_TRUE(shown(completePanel()));
  EXPECT_EQ(coins(), 100);
  EXPECT_EQ(settings->getString(keys::numbered(keys::ParkLevelPrefix, 2)), "unlocked");
}

TEST_F(GoalZone, NoStoredLevelCompletesLevelOne) {
  store(keys::Mode, "Parking");
  // Started directly because play() would store a level. With none stored, level 1 counts as
  // completed and level 2 opens.
  start(kParkingScene);
  enterGoal(*body);
  EXPECT_EQ(settings->getString(keys::numbered(keys::ParkLevelPrefix, 2)), "unlocked");
}

}  // namespace
}  // namespace vondra::level_test
