// The stars of a race come from the place the finish line counted when the player crossed it.

#include <gtest/gtest.h>

#include <string>

#include "app/game_session.h"
#include "level/level_scoring.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_dispatcher.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/settings.h"
#include "state/stored_stars.h"
#include "support/level_completion.h"
#include "support/temp_dir.h"

namespace vondra {
namespace {

// Plays the racing scene in a whole game session, lets a given number of opponents touch the
// finish line, then completes the level as the player and checks the stars, the place and the
// stored result. The test parameter is the number of opponents ahead, so the expected place is one
// more. The opponents' contacts have to be reported before the completion, since the finish counts
// places in order of arrival.
class RaceStars : public ::testing::TestWithParam<int> {};

TEST_P(RaceStars, FollowThePlayersPlaceAtTheFinish) {
  const int ahead = GetParam();  // opponents over the line before the player
  test::TempDir dir;
  app::SessionConfig config;
  config.dataDir = dir.path();
  app::GameSession session(config);
  session.settings().setString("StuntLevel", "3");
  std::string error;
  ASSERT_TRUE(session.launch("RacingScene", &error)) << error;
  platform::Engine& engine = session.engine();
  // Past the countdown: the live opponents are out.
  for (int i = 0; i < 5 * 60; ++i) engine.frame(session.frameSeconds());

  platform::GameObject* finishLine = engine.findWithTag("complete");
  ASSERT_NE(finishLine, nullptr);
  auto* finish = finishLine->getComponent<platform::Collider>();
  auto& contacts = engine.service<platform::ContactDispatcher>();
  int crossed = 0;
  for (platform::GameObject* car : engine.findAllWithTag("Opponent")) {
    if (crossed == ahead) break;
    auto* side = car->getComponentInChildren<platform::Collider>();
    // Cars with no collider or no rigid body are passed over and not counted, so crossed holds
    // reported contacts only; the assertion below stops the test if the scene has too few.
    if (side == nullptr || car->getComponent<platform::Rigidbody>() == nullptr) continue;
    contacts.enter(*finish, *side);
    ++crossed;
  }
  ASSERT_EQ(crossed, ahead);

  ASSERT_EQ(test::completeLevel(session, "Race"), "");
  ASSERT_TRUE(LevelScoring::last().has_value());
  // Places 1, 2 and 3 earn 3, 2 and 1 stars, and place 4 still earns 1.
  const int stars = ahead == 0 ? 3 : ahead == 1 ? 2 : 1;
  EXPECT_EQ(LevelScoring::last()->stars, stars);
  EXPECT_FALSE(LevelScoring::last()->result.park.has_value());
  EXPECT_EQ(LevelScoring::last()->result.place, ahead + 1);
  EXPECT_EQ(storedStars(session.settings(), "Race", 3), stars);
}

INSTANTIATE_TEST_SUITE_P(Places, RaceStars, ::testing::Values(0, 1, 2, 3),
                         [](const auto& info) { return "Place" + std::to_string(info.param + 1); });

}  // namespace
}  // namespace vondra
