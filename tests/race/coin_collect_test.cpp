// CoinCollect and gravity_activator: the coins on a stunt track and its ball trap.

#include <gtest/gtest.h>

#include "race/stunt_fixture.h"

namespace vondra::race_test {
namespace {

class StuntCoins : public StuntFixture {
 protected:
  // Reports the collider entering the trigger of the coin with that index, straight through the
  // dispatcher, so no car has to be moved there.
  void touch(platform::Collider& collider, int coin = 0) {
    contacts().enter(*coinTriggers[static_cast<std::size_t>(coin)], collider);
  }
  platform::AudioSource* sound(int coin = 0) const {
    return coinsOnTrack[static_cast<std::size_t>(coin)]
        ->gameObject()
        .getComponent<platform::AudioSource>();
  }
};

TEST_F(StuntCoins, ACoinPaysFiveWithFireworksAndGoesASecondLater) {
  // Starting from 20 shows that the coin's 5 is added to the stored score, giving 25, and does not
  // replace it.
  settings->setInt(keys::Score, 20);
  start();
  CoinCollect& coin = *coinsOnTrack[0];
  touch(*bus);
  EXPECT_EQ(coins(), 25);
  EXPECT_TRUE(shown(coin.FireWorks));
  EXPECT_TRUE(sound()->isPlaying());
  EXPECT_FALSE(shown(coin.Coin));
  EXPECT_TRUE(coin.gameObject().activeSelf()) << "kept for its sound and fireworks";
  // 0.95 s and then 0.1 s more make 1.05 s, so the two checks lie on either side of the one-second
  // mark.
  seconds(0.95f);
  EXPECT_TRUE(coin.gameObject().activeSelf());
  seconds(0.1f);
  EXPECT_FALSE(coin.gameObject().activeSelf());
  EXPECT_FALSE(shown(coin.FireWorks));
}

TEST_F(StuntCoins, ATouchWithinThatSecondPaysNothingMore) {
  start();
  touch(*bus);
  // The exit makes the next enter a new touch, so it is the coin's own state that must refuse a
  // second payment half a second later.
  contacts().exit(*coinTriggers[0], *bus);
  seconds(0.5f);
  touch(*bus);
  EXPECT_EQ(coins(), 5);
}

TEST_F(StuntCoins, OnlyTheBusColliderCollects) {
  start();
  touch(*body);
  EXPECT_EQ(coins(), 0);
  EXPECT_TRUE(shown(coinsOnTrack[0]->Coin));
  EXPECT_FALSE(shown(coinsOnTrack[0]->FireWorks));
}

TEST_F(StuntCoins, EachCoinPaysOnItsOwn) {
  start();
  touch(*bus, 0);
  touch(*bus, 1);
  EXPECT_EQ(coins(), 10);
}

using BallTrap = StuntFixture;

TEST_F(BallTrap, TheBusEnteringLetsTheBallsFallAndABallWithoutABodyIsLogged) {
  start();
  contacts().enter(*trap, *body);
  EXPECT_TRUE(balls[0]->getComponent<platform::Rigidbody>()->isKinematic) << "not the body";
  contacts().enter(*trap, *bus);
  EXPECT_FALSE(balls[0]->getComponent<platform::Rigidbody>()->isKinematic);
  // Entry 1 has no rigid body, so the release of entry 2 shows that the loop carries on past the
  // gap.
  EXPECT_FALSE(balls[2]->getComponent<platform::Rigidbody>()->isKinematic);
  EXPECT_EQ(log.count("gravity_activator: balls[1] has no rigid body; it is not released"), 1u);
  contacts().exit(*trap, *bus);
  // The balls are already falling by now; a second entry must not make them kinematic again.
  contacts().enter(*trap, *bus);  // again: the same harmless step
  EXPECT_FALSE(balls[2]->getComponent<platform::Rigidbody>()->isKinematic);
}

}  // namespace
}  // namespace vondra::race_test
