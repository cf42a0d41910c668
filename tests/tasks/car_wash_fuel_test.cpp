// CarWash: the fuel pump, its gauge and the message after the fuel stop.

#include <gtest/gtest.h>

#include <string>

#include "level/level_run.h"
#include "service_fixture.h"

namespace vondra::tasks_test {
namespace {

using CarWashFuel = ServiceFixture;

float fill(const CarWash& w) {
  return w.refuel->fillAmount();
}

TEST_F(CarWashFuel, ThePumpTakesControlAndShowsTheGaugeAndTheTireShopMarker) {
  start();
  enter("gaspoint");
  EXPECT_FALSE(shown(wash->gaspoint));
  EXPECT_TRUE(shown(&wash->refuel->gameObject()));
  EXPECT_TRUE(wash->refueling());
  EXPECT_TRUE(frozen());
  EXPECT_TRUE(shown(wash->tirepoint));
  EXPECT_FALSE(shown(wash->controls));
}

TEST_F(CarWashFuel, TheGaugeFillsInTwelveAndAHalfSecondsThenReleasesTheCar) {
  start();
  mark();
  enter("gaspoint");
  at(6.25);
  EXPECT_NEAR(fill(*wash), 0.5f, 0.01f);
  at(12.4);
  EXPECT_LT(fill(*wash), 1.0f);
  EXPECT_TRUE(frozen());
  EXPECT_FALSE(shown(wash->controls));
  at(12.6);
  EXPECT_EQ(fill(*wash), 1.0f);
  EXPECT_FALSE(wash->refueling());
  EXPECT_FALSE(frozen());
  EXPECT_TRUE(shown(wash->controls));
  EXPECT_FALSE(shown(&wash->refuel->gameObject()));
}

TEST_F(CarWashFuel, PausingFreezesTheGaugeWhereItStands) {
  start();
  mark();
  enter("gaspoint");
  at(5.0);
  engine.time().timeScale = 0.0f;
  const float paused = fill(*wash);
  frames(300);
  EXPECT_EQ(fill(*wash), paused);
  engine.time().timeScale = 1.0f;
  frames(60);
  EXPECT_NEAR(fill(*wash), paused + 0.08f, 0.005f);
}

struct FuelRoute {
  const char* level;
  bool toPark;  // gopark, else gotire
};

class FuelRoutes : public ServiceFixture, public ::testing::WithParamInterface<FuelRoute> {};

TEST_P(FuelRoutes, ShowTheNextMessageWhileTheDriverCanAlreadyDrive) {
  level(GetParam().level);
  start();
  GameObject* message = GetParam().toPark ? wash->gopark : wash->gotire;
  GameObject* other = GetParam().toPark ? wash->gotire : wash->gopark;
  mark();
  enter("gaspoint");
  at(12.9);
  EXPECT_TRUE(shown(wash->parkbar));
  at(13.1);
  EXPECT_FALSE(shown(wash->parkbar));
  EXPECT_TRUE(shown(message));
  EXPECT_FALSE(shown(other));
  // Hidden by the message step, shown again by the full gauge in the next frame.
  EXPECT_TRUE(shown(wash->controls));
  EXPECT_FALSE(frozen());
  at(18.9);
  EXPECT_TRUE(shown(message));
  at(19.1);
  EXPECT_FALSE(shown(message));
  EXPECT_EQ(fill(*wash), 0.0f);
  EXPECT_TRUE(shown(wash->controls));
  EXPECT_FALSE(frozen());
}

INSTANTIATE_TEST_SUITE_P(Table, FuelRoutes,
                         ::testing::Values(FuelRoute{"2", true}, FuelRoute{"5", true},
                                           FuelRoute{"9", false}, FuelRoute{"12", false}),
                         [](const auto& info) { return "Level" + std::string(info.param.level); });

// A park (or the timer) after the gauge is full: neither the gauge rule, which repeats every
// frame while the gauge stays full, nor the end of the fuel stop undoes its freeze.
TEST_F(CarWashFuel, NothingReleasesTheCarOnceTheLevelIsOver) {
  for (const bool completed : {true, false}) {
    SCOPED_TRACE(completed ? "completed" : "failed");
    LevelRun::resetForNewLevel();
    level("2");
    start();
    mark();
    enter("gaspoint");
    at(12.6);
    ASSERT_FALSE(frozen());
    endLevel(completed);
    for (const double moment : {12.7, 13.1, 19.1, 20.0}) {
      at(moment);
      EXPECT_TRUE(frozen()) << moment;
      EXPECT_FALSE(shown(wash->controls)) << moment;
    }
    // The rest of the stop goes on.
    EXPECT_FALSE(shown(wash->gopark));
    EXPECT_EQ(fill(*wash), 0.0f);
    EXPECT_EQ(log.count("CarWash: the level is over; the full gauge leaves the car as it is"), 1u);
    EXPECT_EQ(log.count("CarWash: the level is over; the fuel stop leaves the car as it is"), 1u);
    log.clear();
  }
}

TEST_F(CarWashFuel, AnUnsetGaugeIsLoggedOnce) {
  start();
  wash->refuel = nullptr;
  frames(30);
  EXPECT_EQ(log.count("CarWash: refuel is not set; no fuel gauge; step skipped"), 1u);
}

}  // namespace
}  // namespace vondra::tasks_test
