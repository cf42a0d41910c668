// completescript: the finish of a race, once per race, and only while the race is on.

#include <gtest/gtest.h>

#include <string>

#include "race/race_fixture.h"

namespace vondra::race_test {
namespace {

class RaceFinish : public RaceFixture {
 protected:
  // A race of `level`, its countdown over.
  void race(const char* level) {
    // The level has to be stored before start(), since the scene is built and run from there. The
    // 4.1 s cover the four one-second steps of the countdown with a little to spare.
    store(keys::StuntLevel, level);
    start();
    seconds(4.1f);
  }
  platform::CarController* controller() const {
    return shownCar()->getComponent<platform::CarController>();
  }
  // Looks only for the key, whatever its value; the first test checks the stored text "unlocked"
  // itself.
  bool unlocked(int level) const {
    return settings->hasKey(keys::numbered(keys::StuntLevelPrefix, level));
  }
};

TEST_F(RaceFinish, FinishingLevelTwoPaysUnlocksLevelThreeAndShowsThePanelThreeSecondsLater) {
  settings->setInt(keys::Score, 40);
  race("2");
  ASSERT_TRUE(raceSound->enabled());
  cross();
  // 40 coins held before plus 1000 for the finish.
  EXPECT_EQ(coins(), 1040);
  EXPECT_EQ(settings->getString(keys::numbered(keys::StuntLevelPrefix, 3)), "unlocked");
  EXPECT_FALSE(shown(controls));
  EXPECT_FALSE(controller()->enabled());
  EXPECT_FALSE(raceSound->enabled());
  EXPECT_FALSE(shown(countdown->drvCam));
  EXPECT_TRUE(shown(countdown->compCam));
  EXPECT_FALSE(shown(countdown->Aicar));
  EXPECT_TRUE(LevelOutcome::isDone());
  EXPECT_TRUE(analytics->events().empty());
  // 2.9 s and then 0.2 s bracket the three-second wait for the panel.
  seconds(2.9f);
  EXPECT_FALSE(shown(completePanel));
  seconds(0.2f);
  EXPECT_TRUE(shown(completePanel));
}

TEST_F(RaceFinish, OnlyTheFinishCompletes) {
  race("1");
  contacts().enter(*failZone, collider("bus"));  // a trigger with another tag
  EXPECT_EQ(coins(), 0);
  EXPECT_FALSE(unlocked(2));
  EXPECT_TRUE(controller()->enabled());
  EXPECT_TRUE(shown(controls));
  EXPECT_TRUE(LevelOutcome::isPlaying());
}

TEST_F(RaceFinish, EveryColliderOfTheCarCrossingPaysOnce) {
  race("1");
  cross("body");
  cross("bus");
  // Three entries in all: the first pays, and the other two, one of them after an exit, each log
  // the ignored finish.
  contacts().exit(*finish, collider("body"));
  cross("body");
  EXPECT_EQ(coins(), 1000);
  EXPECT_EQ(log.count("completescript: the race is already over; the finish is ignored"), 2u);
}

TEST_F(RaceFinish, ANewRacePaysAgain) {
  race("1");
  cross();
  // This loads the scene again but keeps the settings, so the second 1000 adds to the first.
  race("2");
  cross();
  EXPECT_EQ(coins(), 2000);
  EXPECT_TRUE(unlocked(2));
  EXPECT_TRUE(unlocked(3));
}

TEST_F(RaceFinish, UnlocksTheLevelAfterTheOnePlayed) {
  // Nothing usable stored: level 1 was played, so level 2 opens.
  for (const char* stored : {"", "9", "abc"}) {
    // Clears the unlock left by the previous round, which would otherwise make the check for level
    // 2 pass by itself.
    settings->deleteAll();
    race(stored);
    cross();
    EXPECT_TRUE(unlocked(2)) << '"' << stored << '"';
    EXPECT_FALSE(unlocked(10)) << '"' << stored << '"';
  }
}

TEST_F(RaceFinish, AFailedRaceCannotBeFinished) {
  race("3");
  fall();
  // The fall has hidden the car; showing it again proves that the outcome of the race, not a
  // hidden car, blocks the finish.
  player->setActive(true);  // even a car still on screen
  cross();
  EXPECT_EQ(coins(), 0);
  EXPECT_FALSE(unlocked(4));
  EXPECT_EQ(log.count("the finish is ignored"), 1u);
}

TEST_F(RaceFinish, WithoutDirectorAndCountdownTheirStepsAreLoggedAndThePaymentKept) {
  layout.director = false;
  layout.countdown = false;
  store(keys::StuntLevel, "3");
  start();
  // Without a director no car is switched on and start() leaves player null, so the test shows one
  // itself; collider() and controller() then find it through shownCar().
  cars[0]->setActive(true);
  cross();
  EXPECT_EQ(coins(), 1000);
  EXPECT_TRUE(unlocked(4)) << "the stored level, checked";
  EXPECT_FALSE(controller()->enabled());
  for (const char* line : {"no levelstart; the finish camera is skipped",
                           "no RaceGamePlay; the driving controls are not hidden",
                           "no levelstart; the race sound is not switched off"}) {
    EXPECT_EQ(log.count(line), 1u) << line;
  }
}

}  // namespace
}  // namespace vondra::race_test
