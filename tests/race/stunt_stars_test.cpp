// The stars of a stunt level come from the coins of its own track the car took.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "level/level_scoring.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_dispatcher.h"
#include "platform/store/settings.h"
#include "race/coin_collect.h"
#include "state/stored_stars.h"
#include "support/level_completion.h"
#include "support/temp_dir.h"

namespace vondra {
namespace {

// Plays level 2 of the stunt scene in a whole game session, takes a share of the played track's
// coins by reporting contacts, completes the level and checks the stars awarded and stored. Each
// CoinsCase gives the share and the stars expected. One frame runs after the contacts and before
// the completion.
struct CoinsCase {
  const char* name;
  float share;  // of the track's coins taken
  int stars;
};

class StuntStars : public ::testing::TestWithParam<CoinsCase> {};

TEST_P(StuntStars, CountTheCoinsOfThePlayedTrackOnly) {
  const CoinsCase& c = GetParam();
  test::TempDir dir;
  app::SessionConfig config;
  config.dataDir = dir.path();
  app::GameSession session(config);
  session.settings().setString("Mode", "Stunt");
  session.settings().setString("Level", "2");
  std::string error;
  ASSERT_TRUE(session.launch("VondraStunt", &error)) << error;
  platform::Engine& engine = session.engine();
  for (int i = 0; i < 3; ++i) engine.frame(session.frameSeconds());

  platform::GameObject* bus = engine.findWithTag("bus");
  ASSERT_NE(bus, nullptr);
  auto& contacts = engine.service<platform::ContactDispatcher>();
  std::vector<CoinCollect*> coins;
  for (CoinCollect* coin : engine.componentsOf<CoinCollect>())
    if (coin->gameObject().activeInHierarchy()) coins.push_back(coin);  // not another track's
  // With a single coin, half would round up to one and equal the full share, so the first two
  // cases need at least two.
  ASSERT_GT(coins.size(), 1u);
  // Rounding up keeps the number taken at or above the share: half of 5 coins is 2.5 and becomes
  // 3, while a share of 0 takes none.
  const auto taken =
      static_cast<std::size_t>(std::ceil(c.share * static_cast<float>(coins.size())));
  for (std::size_t i = 0; i < taken; ++i)
    contacts.enter(*coins[i]->gameObject().getComponent<platform::Collider>(),
                   *bus->getComponent<platform::Collider>());
  engine.frame(session.frameSeconds());

  ASSERT_EQ(test::completeLevel(session, "Stunt"), "");
  ASSERT_TRUE(LevelScoring::last().has_value());
  EXPECT_EQ(LevelScoring::last()->stars, c.stars) << taken << " of " << coins.size() << " coins";
  // The 2 is the level stored under "Level" above.
  EXPECT_EQ(storedStars(session.settings(), "Stunt", 2), c.stars);
}

const CoinsCase kCoins[] = {
    {"EveryCoin", 1.0f, 3},
    {"HalfTheCoins", 0.5f, 2},
    {"NoCoin", 0.0f, 1},
};

INSTANTIATE_TEST_SUITE_P(Coins, StuntStars, ::testing::ValuesIn(kCoins),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vondra
