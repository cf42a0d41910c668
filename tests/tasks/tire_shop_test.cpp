// TireShop: the 26-second tire change started by the solid stop marker "TirePoint".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/collision.h"
#include "service_fixture.h"

namespace vondra::tasks_test {
namespace {

// Checks the tire change as a sequence in scaled time that starts at the contact with the stop
// marker. A test builds the scene with start(), and driveIn() then makes the contact and sets the
// zero that at() counts from. From there the tests step to chosen moments and read which objects
// show and which animator flags are set. Ending the level midway or leaving out the dummies varies
// the same run.
class TireShopChange : public ServiceFixture {
 protected:
  // The marker shown as the wash or the pump leaves it, the car driving into it.
  void driveIn() {
    // The marker's collider sits on a child of this object, which the scene builds hidden, so it
    // has to be shown before the contact. The speed set next gives the stop something to cancel.
    shop->tirepoint->setActive(true);
    carBody->velocity = {0.0f, 0.0f, 6.0f};
    mark();
    contacts().collide(*body, *tirePointCollider);
  }
  platform::Animator& animator(GameObject* machine) {
    return *machine->getComponent<platform::Animator>();
  }
};

TEST_F(TireShopChange, StartHidesTheLooseTiresAndTheShopView) {
  start();
  EXPECT_FALSE(shown(shop->Tire1));
  EXPECT_FALSE(shown(shop->Tire2));
  EXPECT_FALSE(shown(shop->TireShop1));
  EXPECT_TRUE(shown(shop->TireCar));
}

TEST_F(TireShopChange, TheContactStopsTheCarAndTheNextFramePutsItOnTheStand) {
  start();
  driveIn();
  EXPECT_EQ(carBody->velocity, platform::Vec3(0.0f));
  EXPECT_FALSE(shown(shop->Controls));
  EXPECT_TRUE(shown(shop->TireShop1));
  EXPECT_FALSE(shown(shop->tirepoint));
  // No frame has run since the contact: the car is already stopped, but the move to the stand and
  // the machines wait for the next one.
  EXPECT_NE(car->transform().position(), shop->CarPos->transform().position());
  EXPECT_FALSE(animator(shop->stand).enabled());
  frames(1);
  EXPECT_EQ(car->transform().position(), shop->CarPos->transform().position());
  EXPECT_EQ(car->transform().rotation(), shop->CarPos->transform().rotation());
  EXPECT_TRUE(shown(shop->dummies));
  for (GameObject* machine : {shop->stand, shop->changer, shop->changer1}) {
    EXPECT_TRUE(animator(machine).enabled());
  }
  // Not frozen: stopped once, held by the hidden controls.
  EXPECT_FALSE(frozen());
}

// One row of the expected timeline: what must hold at a moment counted in seconds from the
// contact.
struct ShopMoment {
  double at;
  bool looseTires;  // Tire1 and Tire2, the car's own hidden
  int changerStep;  // the last Changebool set on both changers, 0 for none
  bool standDone;   // "TireChange" on the stand
  bool controls;
  bool shopView;
  bool gopark;
};

TEST_F(TireShopChange, FollowsItsTimeline) {
  start();
  // Rows come in pairs 0.1 s either side of each change, at 5, 12, 21, 26 and 29 s. at() can
  // overshoot by up to about one frame, 1/60 s, which stays well inside that margin. The rows must
  // stay in rising order, since at() only runs forward.
  const std::vector<ShopMoment> timeline{
      {4.9, false, 0, false, false, true, false},  {5.1, true, 1, false, false, true, false},
      {11.9, true, 1, false, false, true, false},  {12.1, true, 2, false, false, true, false},
      {20.9, true, 2, false, false, true, false},  {21.1, false, 3, false, false, true, false},
      {25.9, false, 3, false, false, true, false}, {26.1, false, 3, true, true, false, true},
      {28.9, false, 3, true, true, false, true},   {29.1, false, 3, true, true, false, false},
  };
  driveIn();
  for (const ShopMoment& m : timeline) {
    at(m.at);
    SCOPED_TRACE("at " + std::to_string(m.at) + " s");
    EXPECT_EQ(shown(shop->Tire1), m.looseTires);
    EXPECT_EQ(shown(shop->Tire2), m.looseTires);
    EXPECT_EQ(shown(shop->TireCar), !m.looseTires);
    for (GameObject* machine : {shop->changer, shop->changer1}) {
      for (int step = 1; step <= 3; ++step) {
        // The flags add up and are not cleared: at 12.1 s the step is 2, so Changebool1 and
        // Changebool2 are true and Changebool3 is still false.
        EXPECT_EQ(animator(machine).getBool("Changebool" + std::to_string(step)),
                  step <= m.changerStep);
      }
    }
    EXPECT_EQ(animator(shop->stand).getBool("TireChange"), m.standDone);
    EXPECT_EQ(shown(shop->Controls), m.controls);
    EXPECT_EQ(shown(shop->TireShop1), m.shopView);
    EXPECT_EQ(shown(shop->gopark), m.gopark);
  }
}

TEST_F(TireShopChange, AnyOtherCollisionStartsNothing) {
  start();
  shop->tirepoint->setActive(true);
  carBody->velocity = {0.0f, 0.0f, 6.0f};
  contacts().collide(*body, *wall);
  // 400 frames are about 6.7 s, past the 5 s mark at which a started change would show the loose
  // tires.
  frames(400);
  EXPECT_EQ(carBody->velocity, platform::Vec3(0.0f, 0.0f, 6.0f));
  EXPECT_TRUE(shown(shop->Controls));
  EXPECT_TRUE(shown(shop->tirepoint));
  EXPECT_FALSE(shown(shop->Tire1));
  EXPECT_FALSE(animator(shop->changer).getBool("Changebool1"));
}

TEST_F(TireShopChange, ALevelThatEndsDuringTheChangeKeepsItsPanelClear) {
  start();
  driveIn();
  at(15.0);
  ASSERT_TRUE(LevelOutcome::fail());  // the clock runs out while the tires are off
  // Just past the 26 s step, which still puts the car's own tires back but must not bring up the
  // controls or the hint on a level that is over.
  at(26.1);
  EXPECT_TRUE(shown(shop->TireCar)) << "the change itself goes on";
  EXPECT_TRUE(animator(shop->stand).getBool("TireChange"));
  EXPECT_FALSE(shown(shop->Controls));
  EXPECT_FALSE(shown(shop->gopark));
  at(30.0);
  EXPECT_FALSE(shown(shop->gopark));
  EXPECT_EQ(log.count("TireShop: the level is over"), 1u);
}

TEST_F(TireShopChange, RunsUnchangedWithoutDummies) {
  // Has to be set before start(), because the scene is built there and reads it.
  withDummies = false;
  start();
  driveIn();
  at(26.1);
  EXPECT_EQ(car->transform().position(), shop->CarPos->transform().position());
  EXPECT_TRUE(shown(shop->Controls));
  EXPECT_TRUE(shown(shop->gopark));
  EXPECT_FALSE(log.contains("dummies"));
}

}  // namespace
}  // namespace vondra::tasks_test
