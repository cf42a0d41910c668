// RaceGamePlay's steering choice and boost effects.

#include <gtest/gtest.h>

#include <string>

#include "race/race_fixture.h"
#include "support/case_name.h"

namespace vondra::race_test {
namespace {

using platform::SteeringMode;

// Checks the director's steering operations, which write one static mode and record an event, and
// its boost switches, which show or hide two particle objects and set the follow camera's
// distance. Both parameterised suites first put the game in a state other than the expected one,
// so an operation that did nothing would fail. The boost switches must record no event.
struct SteeringCase {
  const char* operation;
  SteeringMode mode;
  const char* event;
};

class RaceSteering : public RaceFixture, public ::testing::WithParamInterface<SteeringCase> {};

TEST_P(RaceSteering, SetsTheGameWideModeAndRecordsItsEvent) {
  const SteeringCase& c = GetParam();
  start();
  // The mode is static and outlives a test, so it is set here to something else: Tilt for the
  // Buttons case, Buttons for the other two.
  platform::SteeringInput::mode =
      c.mode == SteeringMode::Buttons ? SteeringMode::Tilt : SteeringMode::Buttons;
  director->typeInfo().findOperation(c.operation)->call(*director, "");
  EXPECT_EQ(platform::SteeringInput::mode, c.mode);
  EXPECT_TRUE(recorded(c.event));
  // Exactly one event, so neither start() nor a second steering operation may have added its own.
  EXPECT_EQ(analytics->events().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, RaceSteering,
    ::testing::Values(SteeringCase{"Tilt", SteeringMode::Tilt, "RacingMode_Tilt Select"},
                      SteeringCase{"Button", SteeringMode::Buttons, "RacingMode_Buttons Select"},
                      SteeringCase{"Steering", SteeringMode::SteeringWheel,
                                   "RacingMode_streeing Select"}),
    [](const auto& info) { return vondra::test::caseName(info.param.operation); });

struct BoostCase {
  bool on;
  float timeScale;
  float distance;
};

class RaceBoost : public RaceFixture, public ::testing::WithParamInterface<BoostCase> {};

TEST_P(RaceBoost, TheEffectsFollowTheSwitchAndTheCameraDistanceTheTimeScale) {
  const BoostCase& c = GetParam();
  start();
  // Start from the other state, so both switches show.
  if (c.on)
    director->nosOff();
  else
    director->nosOn();
  // Set after the first switch, so only the switch under test works with this scale.
  engine.time().timeScale = c.timeScale;
  if (c.on)
    director->nosOn();
  else
    director->nosOff();
  EXPECT_EQ(shown(director->nosparticles), c.on);
  EXPECT_EQ(shown(director->speedParticles), c.on);
  EXPECT_FLOAT_EQ(follow->distance, c.distance);
  EXPECT_TRUE(analytics->events().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, RaceBoost,
                         ::testing::Values(BoostCase{true, 1.0f, 8.0f},
                                           BoostCase{false, 1.0f, 6.5f},
                                           BoostCase{true, 0.0f, 0.0f},  // during a pause
                                           BoostCase{false, 0.5f, 3.25f}),
                         [](const auto& info) {
                           return vondra::test::caseName(info.param.on ? "boost" : "no_boost",
                                                         "time_scale", info.param.timeScale);
                         });

// A plain TEST_F on a parameterised fixture has no parameter, so GetParam() must not be called
// here. The particles must show although the camera step is skipped with a log line.
TEST_F(RaceBoost, ACameraObjectWithoutAFollowCameraIsLoggedAndTheEffectsStillShow) {
  start();
  engine.destroy(*follow);
  frames(1);
  director->nosOn();
  EXPECT_TRUE(shown(director->nosparticles));
  EXPECT_EQ(log.count("DrvCam has no follow camera; step skipped"), 1u);
}

}  // namespace
}  // namespace vondra::race_test
