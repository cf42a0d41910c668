// The Wash levels' autopilot guide: the task chain stop by stop, and the route table by level.

#include "scenes/level/wash_guide.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "scenes/level/wash_destination.h"
#include "scenes/level/wash_levels.h"
#include "support/case_name.h"

namespace vondra::scenes {
namespace {

using platform::GameObject;

// The fixture builds a small scene with a chain of three stops: a zone left once its collider is
// switched off, a marker left once it has been shown and hidden again, and a bay at the end. The
// tests change these objects by hand and ask the guide for its next target, so the chain is
// checked without driving a car.
class WashGuideChain : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.loadSceneNow("Chain", [this](platform::Scene& scene) {
      car = &scene.createObject("Car");
      car->tag = "Player";
      controls = &scene.createObject("DrvCanvas");
      zone = &scene.createObject("mud on");
      zone->addComponent<platform::BoxCollider>().isTrigger = true;
      marker = &scene.createObject("soappoint");
      // Hidden from the start, so that being hidden cannot by itself count as done.
      marker->setActive(false);
      point = &scene.createObject("Point");
      point->transform().localPosition = {0.0f, 0.0f, 50.0f};
      bay = &scene.createObject("Spot");
      guide = &scene.createObject("Guide").addComponent<WashGuide>();
      guide->controls = controls;
      // Each entry holds the way points to pass first, the stop itself, and the object whose
      // showing and hiding ends it. The zone has no such object and ends by its own collider.
      guide->stops = {{{}, zone, nullptr}, {{point}, marker, marker}, {{}, bay, nullptr}};
    });
    engine.frame(1.0f / 60.0f);
  }

  platform::DebugLog log;
  platform::Engine engine{log};
  GameObject* car = nullptr;
  GameObject* controls = nullptr;
  GameObject* zone = nullptr;
  GameObject* marker = nullptr;
  GameObject* point = nullptr;
  GameObject* bay = nullptr;
  WashGuide* guide = nullptr;
};

TEST_F(WashGuideChain, LeavesAZoneOnceItsColliderIsOff) {
  EXPECT_EQ(guide->nextTarget(), zone);
  zone->getComponent<platform::BoxCollider>()->setEnabled(false);
  EXPECT_EQ(guide->nextTarget(), point) << "the next stop's way first";
}

TEST_F(WashGuideChain, TakesTheWayPointsInTurnThenTheStop) {
  zone->getComponent<platform::BoxCollider>()->setEnabled(false);
  EXPECT_EQ(guide->nextTarget(), point);
  // The way point lies at z = 50 and the car starts at the origin; from z = 48 it is 2 units away,
  // near enough to count as reached.
  car->transform().localPosition = {0.0f, 0.0f, 48.0f};
  EXPECT_EQ(guide->nextTarget(), marker);
}

TEST_F(WashGuideChain, LeavesAMarkerOnlyOnceItWasShownAndHiddenAgain) {
  zone->getComponent<platform::BoxCollider>()->setEnabled(false);
  car->transform().localPosition = {0.0f, 0.0f, 48.0f};
  EXPECT_EQ(guide->nextTarget(), marker) << "not yet shown: still the stop";
  marker->setActive(true);
  EXPECT_EQ(guide->nextTarget(), marker);
  // Hidden as at the beginning, but now after having been shown, which ends the stop. Stops count
  // from 0, so index 2 below is the bay.
  marker->setActive(false);
  EXPECT_EQ(guide->nextTarget(), bay);
  EXPECT_EQ(guide->currentStop(), 2u);
}

TEST_F(WashGuideChain, AsksForNothingWhileTheControlsAreHidden) {
  controls->setActive(false);
  EXPECT_EQ(guide->nextTarget(), nullptr);
  controls->setActive(true);
  EXPECT_EQ(guide->nextTarget(), zone);
}

TEST_F(WashGuideChain, NeverLeavesTheLastStop) {
  guide->stops = {{{}, bay, nullptr}};
  // A disabled collider is what ends the zone's stop in the other tests. Here there is no stop to
  // go on to, so the bay has to stay the target.
  bay->addComponent<platform::BoxCollider>().setEnabled(false);
  EXPECT_EQ(guide->nextTarget(), bay);
}

TEST_F(WashGuideChain, FinishesWhenAnOutcomePanelShows) {
  GameObject* complete = &engine.activeScene().createObject("LevelComplete");
  complete->setActive(false);
  guide->completePanel = complete;
  EXPECT_FALSE(guide->finished());
  complete->setActive(true);
  EXPECT_TRUE(guide->finished());
}

TEST_F(WashGuideChain, PutsTheDestinationOnTheNextPointAndKeepsItWhileTheCarIsHeld) {
  GameObject& target = engine.activeScene().createObject("Destination");
  auto& destination = engine.activeScene().createObject("Lead").addComponent<WashDestination>();
  destination.guide = guide;
  destination.target = &target;
  zone->transform().localPosition = {3.0f, 0.0f, 7.0f};
  engine.frame(1.0f / 60.0f);
  EXPECT_EQ(target.transform().position(), zone->transform().position());
  zone->getComponent<platform::BoxCollider>()->setEnabled(false);
  // With its collider off the zone is done, but hidden controls make the guide return null. The
  // destination must then stay at (3, 0, 7) and move on to the point at z = 50 once the controls
  // are back.
  controls->setActive(false);
  engine.frame(1.0f / 60.0f);
  EXPECT_EQ(target.transform().position(), zone->transform().position());
  controls->setActive(true);
  engine.frame(1.0f / 60.0f);
  EXPECT_EQ(target.transform().position(), point->transform().position());
}

struct Route {
  int level;
  std::vector<WashTask> tasks;
};

class WashRouteTable : public ::testing::TestWithParam<Route> {};

TEST_P(WashRouteTable, FollowsTheLevelNumber) {
  EXPECT_EQ(washRoute(GetParam().level), GetParam().tasks) << "level " << GetParam().level;
}

using enum WashTask;
// Vectors compare in order, so levels 9, 11 and 12 need Fuel before Tires. Levels 0 and 1 expect
// an empty route.
INSTANTIATE_TEST_SUITE_P(Levels, WashRouteTable,
                         ::testing::Values(Route{0, {}}, Route{1, {}}, Route{2, {Fuel}},
                                           Route{5, {Fuel}}, Route{3, {Tires}}, Route{4, {Tires}},
                                           Route{6, {Tires}}, Route{7, {Tires}}, Route{8, {Tires}},
                                           Route{10, {Tires}}, Route{9, {Fuel, Tires}},
                                           Route{11, {Fuel, Tires}}, Route{12, {Fuel, Tires}}),
                         [](const auto& info) {
                           return vondra::test::caseName("level", info.param.level);
                         });

}  // namespace
}  // namespace vondra::scenes
