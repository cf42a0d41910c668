// StuntCounter and CheckpointController: the gates of a stunt track, passed in order.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "race/stunt_fixture.h"
#include "support/case_name.h"

namespace vondra::race_test {
namespace {

using ::testing::ElementsAre;

// Reports contacts between the car and the gates' triggers and checks the stored coins, the static
// gate counter, the gates' own switches, the sound and the log. A body contact with a shown gate
// pays 5 coins, disables that trigger, advances the counter and has the CheckpointController show
// the next gate. The order of passes matters, because a later gate stays hidden until the one
// before it is passed. Some tests call updatecheckpoint() directly to reach counts that no gate
// contact would produce.
class StuntGates : public StuntFixture {
 protected:
  void pass(int gate) { contacts().enter(*gateTriggers[static_cast<std::size_t>(gate)], *body); }
  std::vector<int> shownGates() const {
    std::vector<int> indices;
    for (std::size_t k = 0; k < gates->checkpoints.size(); ++k)
      if (gates->checkpoints[k]->activeSelf()) indices.push_back(static_cast<int>(k));
    return indices;
  }
};

TEST_F(StuntGates, FourGatesPassedInOrderPayTwentyCoinsAndTheLastStaysShown) {
  settings->setInt(keys::Score, 10);
  start();
  EXPECT_THAT(shownGates(), ElementsAre(0));
  for (int k = 0; k < 4; ++k) {
    // Silenced in each round so that isPlaying() below proves this gate's own sound, not one left
    // from the gate before.
    gateSound->stop();
    pass(k);
    frames(1);  // the next gate starts
    EXPECT_EQ(CheckpointController::currentcheckpoint, k + 1);
    // Starting from 10, the balance goes 15, 20, 25, 30.
    EXPECT_EQ(coins(), 10 + 5 * (k + 1));
    // After gates 0 to 2 the next index is the one shown; after gate 3 there is no next, so 3
    // stays.
    EXPECT_EQ(shownGates(), std::vector<int>{k < 3 ? k + 1 : 3}) << "after gate " << k;
    EXPECT_FALSE(gateTriggers[static_cast<std::size_t>(k)]->enabled());
    EXPECT_TRUE(gateSound->isPlaying()) << "after gate " << k;
    EXPECT_EQ(gateSound->clip, gateClip);
  }
  EXPECT_EQ(log.count("sucess"), 1u);
}

// No frame runs between the pass and the check, so the label must be rewritten within the contact
// itself: 95 + 5 shows "100".
TEST_F(StuntGates, TheCoinDisplayShowsTheNewBalanceAtOnce) {
  settings->setInt(keys::Score, 95);
  start();
  pass(0);
  EXPECT_EQ(scoreLabel->text, "100");
}

// The bus contact comes first and must leave the gate usable for the body. Leaving and entering
// again pays nothing, so the total stays 5 and the counter 1.
TEST_F(StuntGates, OnlyTheBodyPassesAGateAndOnlyOnce) {
  start();
  contacts().enter(*gateTriggers[0], *bus);
  EXPECT_EQ(coins(), 0);
  EXPECT_THAT(shownGates(), ElementsAre(0));
  pass(0);
  contacts().exit(*gateTriggers[0], *body);
  pass(0);
  EXPECT_EQ(coins(), 5);
  EXPECT_EQ(CheckpointController::currentcheckpoint, 1);
}

TEST_F(StuntGates, AHiddenGateCannotBePassed) {
  start();
  pass(2);
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(CheckpointController::currentcheckpoint, 0);
}

// The fixture's constructor does not run between the two starts, so the counter can only return to
// 0 through the new track's own start.
TEST_F(StuntGates, ANewTrackCountsFromZero) {
  start();
  pass(0);
  start();
  EXPECT_EQ(CheckpointController::currentcheckpoint, 0);
  EXPECT_THAT(shownGates(), ElementsAre(0));
}

TEST_F(StuntGates, PastTheLastGateNothingMoreHappens) {
  layout.gates = 1;
  start();
  pass(0);
  gateSound->stop();
  gates->updatecheckpoint();  // c is already n: logs and plays again
  EXPECT_EQ(log.count("sucess"), 2u);
  // Raises the counter to 2 with one gate, beyond the "last gate" case, where the call must
  // neither log nor play.
  ++CheckpointController::currentcheckpoint;
  gateSound->stop();
  gates->updatecheckpoint();
  EXPECT_EQ(log.count("sucess"), 2u);
  EXPECT_FALSE(gateSound->isPlaying());
  EXPECT_THAT(shownGates(), ElementsAre(0));
}

struct MissingCase {
  const char* what;
  const char* logged;
};

class StuntGatesMissing : public StuntGates, public ::testing::WithParamInterface<MissingCase> {};

// Each case removes one object that a pass relies on. The coins are still paid and the trigger
// still disabled, so the gap costs a log line and not the rest of the pass.
TEST_P(StuntGatesMissing, IsLoggedAndTheGateStillPays) {
  const MissingCase& c = GetParam();
  const std::string what = c.what;
  layout.levelTag = what != "level tag";
  layout.scoreLabel = what != "score label";
  start();
  pass(0);
  EXPECT_EQ(coins(), 5);
  EXPECT_EQ(log.count(c.logged), 1u);
  EXPECT_FALSE(gateTriggers[0]->enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StuntGatesMissing,
    ::testing::Values(
        MissingCase{"level tag", "no active object tagged \"level\"; the next gate is not shown"},
        MissingCase{"score label", "no score label (indicator.SCORE); the coins are not shown"}),
    [](const auto& info) { return vondra::test::caseName(info.param.what); });

// There is no trigger to touch on this track, so the test calls updatecheckpoint() itself.
TEST_F(StuntGates, AnEmptyGateListIsLogged) {
  layout.gates = 0;
  start();
  EXPECT_EQ(log.count("CheckpointController: checkpoints is empty; no gate shown"), 1u);
  gates->updatecheckpoint();  // 0 of 0: the "last" gate
  EXPECT_EQ(log.count("sucess"), 1u);
}

}  // namespace
}  // namespace vondra::race_test
