// indicator: the coin display, the "use" hint, the "off" penalty (once a second), the bonus path
// and the hit count.

#include "tasks/indicator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guidance_fixture.h"
#include "level/hit_limit.h"
#include "level/level_run.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/text.h"

namespace vondra::tasks_test {
namespace {

using platform::Collider;
using platform::GameObject;

class IndicatorTest : public GuidanceFixture {
 protected:
  IndicatorTest() {
    LevelRun::resetForNewLevel();
    indicator::leftcheckIndicator = true;  // a start clears them
    indicator::rightcheckindicator = true;
  }
  ~IndicatorTest() override { LevelRun::resetForNewLevel(); }

  void start(int score = 0) {
    // Stored before the scene is built, so the first frame already shows this balance.
    settings->setInt(keys::Score, score);
    build([this](platform::Scene& scene) {
      GameObject& car = tagged(scene, "PlayerCar", "Player");
      car.addComponent<platform::Rigidbody>();
      bodyCollider = &collider(tagged(scene, "Body", "body", &car));
      markerCollider = &collider(scene.createObject("FL", &car));
      ind = &car.addComponent<indicator>();
      ind->textUse = &hidden(scene, "UseText");
      ind->textBonus = &hidden(scene, "BonusText");
      ind->textDeduct = &hidden(scene, "DeductText");
      ind->SCORE = &scene.createObject("Coins").addComponent<platform::Text>();
      // Some tests call start() several times; the old pointers belong to the scene that was
      // replaced.
      markers.clear();
      for (const char* tag : {"use", "off", "off", "off"})
        markers.push_back(&collider(tagged(scene, std::string(tag) + "Marker", tag), true));
      obstacle = &collider(tagged(scene, "Cone", "hit"));
      wall = &collider(scene.createObject("Wall"));
    });
    frames(1);
  }
  // The car's body and one wheel marker pass marker k, as the backend reports them.
  void pass(std::size_t k) {
    // One drive over a marker gives two contacts, since both colliders belong to the car. Tests
    // that expect one deduction of 100 therefore also show that the second contact adds nothing.
    contacts().enter(*markers[k], *bodyCollider);
    contacts().enter(*markers[k], *markerCollider);
  }

  indicator* ind = nullptr;
  Collider* bodyCollider = nullptr;
  Collider* markerCollider = nullptr;
  std::vector<Collider*> markers;  // 0 "use", 1 to 3 "off"
  Collider* obstacle = nullptr;
  Collider* wall = nullptr;
};

TEST_F(IndicatorTest, TheStartClearsTheTurnFlagsAndAllowsADeduction) {
  start();
  EXPECT_FALSE(indicator::leftcheckIndicator);
  EXPECT_FALSE(indicator::rightcheckindicator);
  EXPECT_TRUE(ind->deductionAllowed());
}

TEST_F(IndicatorTest, TheCoinLabelFollowsTheStoredBalanceEveryFrame) {
  start(250);
  EXPECT_EQ(ind->SCORE->text, "250");
  // Written straight to the store, without telling the component, so the label can only follow by
  // reading it again. A negative balance keeps its sign.
  settings->setInt(keys::Score, -50);
  frames(1);
  EXPECT_EQ(ind->SCORE->text, "-50");
}

TEST_F(IndicatorTest, AUseMarkerHidesItselfAndShowsTheHintForOneSecond) {
  start();
  pass(0);
  EXPECT_FALSE(shown(&markers[0]->gameObject()));
  EXPECT_TRUE(shown(ind->textUse));
  seconds(0.9f);
  EXPECT_TRUE(shown(ind->textUse));
  seconds(0.2f);
  EXPECT_FALSE(shown(ind->textUse));
}

TEST_F(IndicatorTest, AnOffMarkerTakesAHundredCoinsOneSecondLaterWhenThereAreAny) {
  struct Case {
    int before;
    int after;
    bool logged;
  };
  // The balance is only compared with zero, not with the price: 50 is enough to lose 100 and end
  // at -50, while 0 and -50 stay as they are. The message appears in all four cases.
  for (const Case c :
       {Case{50, -50, true}, Case{300, 200, true}, Case{0, 0, false}, Case{-50, -50, false}}) {
    start(c.before);
    log.clear();
    pass(1);
    EXPECT_FALSE(shown(&markers[1]->gameObject()));
    EXPECT_TRUE(shown(ind->textDeduct));
    seconds(0.9f);
    EXPECT_EQ(coins(), c.before);
    seconds(0.2f);
    EXPECT_EQ(coins(), c.after) << "from " << c.before;
    EXPECT_FALSE(shown(ind->textDeduct));
    EXPECT_EQ(log.contains(std::to_string(c.after)), c.logged) << "from " << c.before;
    EXPECT_EQ(ind->SCORE->text, std::to_string(c.after));
  }
}

TEST_F(IndicatorTest, TwoOffMarkersWithinASecondTakeOnlyOnce) {
  start(500);
  pass(1);
  seconds(0.5f);
  pass(2);
  EXPECT_TRUE(shown(ind->textDeduct));
  seconds(0.6f);
  EXPECT_EQ(coins(), 400);
  EXPECT_FALSE(ind->deductionAllowed());
  seconds(0.5f);  // the second message is over: nothing more taken
  EXPECT_FALSE(shown(ind->textDeduct));
  EXPECT_EQ(coins(), 400);
  seconds(0.6f);  // a second after the deduction, the next marker takes again
  EXPECT_TRUE(ind->deductionAllowed());
  pass(3);
  seconds(1.1f);
  EXPECT_EQ(coins(), 300);
}

TEST_F(IndicatorTest, WithATurnFlagSetAnOffMarkerPaysTheBonusInstead) {
  struct Case {
    bool left;
    bool right;
    int after;
  };
  // The left flag adds 100 to the starting 100, the right flag alone adds nothing, and both
  // together pay only once. Both flags are used up each time.
  for (const Case c : {Case{true, false, 200}, Case{false, true, 100}, Case{true, true, 200}}) {
    start(100);
    indicator::leftcheckIndicator = c.left;
    indicator::rightcheckindicator = c.right;
    pass(1);
    EXPECT_TRUE(shown(ind->textBonus));
    EXPECT_FALSE(shown(ind->textDeduct));
    seconds(1.1f);
    EXPECT_FALSE(shown(ind->textBonus));
    EXPECT_EQ(coins(), c.after);
    EXPECT_FALSE(indicator::leftcheckIndicator);
    EXPECT_FALSE(indicator::rightcheckindicator);
  }
}

TEST_F(IndicatorTest, OneCollisionWithAnObstacleIsOneHitUntilTheCarHasLeftIt) {
  start();
  // The car's colliders strike the cone in one step, a wall is no obstacle.
  contacts().collide(*bodyCollider, *obstacle);
  contacts().collide(*markerCollider, *obstacle);
  contacts().collide(*bodyCollider, *wall);
  EXPECT_EQ(level::hitcount, 1);
  // The crash bounces: the car is still at the cone.
  frames(4);
  contacts().collide(*bodyCollider, *obstacle);
  seconds(2.0f);
  contacts().collide(*bodyCollider, *obstacle);
  EXPECT_EQ(level::hitcount, 1);
  // Backed off less than the distance that counts as leaving: the same collision.
  GameObject& car = ind->gameObject();
  car.transform().localPosition = {0.0f, 0.0f, -1.0f - ObstacleHits::kLeftDistance * 0.5f};
  frames(1);
  contacts().collide(*bodyCollider, *obstacle);
  EXPECT_EQ(level::hitcount, 1);
  // Away and back again: a second collision.
  car.transform().localPosition = {0.0f, 0.0f, -5.0f};
  frames(1);
  car.transform().localPosition = {0.0f, 0.0f, 0.0f};
  contacts().collide(*bodyCollider, *obstacle);
  EXPECT_EQ(level::hitcount, 2);
}

TEST_F(IndicatorTest, EachObstacleStruckIsAHitOfItsOwn) {
  start();
  platform::Collider& second = collider(tagged(engine.activeScene(), "Cone2", "hit"));
  contacts().collide(*bodyCollider, *obstacle);
  contacts().collide(*markerCollider, second);
  contacts().collide(*bodyCollider, second);
  EXPECT_EQ(level::hitcount, 2);
  // A struck obstacle taken away is forgotten; shown again, a new collision counts.
  obstacle->gameObject().setActive(false);
  frames(1);
  obstacle->gameObject().setActive(true);
  contacts().collide(*bodyCollider, *obstacle);
  EXPECT_EQ(level::hitcount, 3);
}

TEST_F(IndicatorTest, MissingMessagesAreSkippedWithALine) {
  start(200);
  ind->textDeduct = nullptr;
  pass(1);
  seconds(1.1f);
  EXPECT_EQ(coins(), 100);
  // Two lines, because showing and hiding the message are separate steps. The deduction between
  // them does not depend on the message.
  EXPECT_EQ(log.count("indicator: textDeduct is not set; step skipped"), 2u);
}

}  // namespace
}  // namespace vondra::tasks_test
