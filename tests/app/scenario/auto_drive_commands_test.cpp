/*
 * Tests the script lines that let the computer drive the player's car: `autodrive`, which heads
 * for a named object, and `autopilot`, which follows a guide in the scene. A probe in the yard
 * scene records one reading per frame, so the tests can see who was driving while a line ran, and
 * the car's components show what was left behind afterwards. Frames last 1/60 s, which turns the
 * time limits into exact frame counts. The guard cases at the end check that a missing car,
 * controller, goal or guide is reported before a frame runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenario/driving_yard.h"
#include "app/scenario/scenario_fixture.h"
#include "platform/vehicle/auto_driver.h"
#include "platform/vehicle/player_driver.h"

namespace vondra::app::scenario {
namespace {

using platform::AutoDriver;
using test::DrivingReading;

class ScenarioAutoDrive : public test::ScenarioFixture {
 protected:
  std::vector<platform::SceneEntry> buildList() const override { return test::drivingBuildList(); }
  // Starts the game ahead of the script, so a test can set up the car or the guide first and its
  // script needs no scene line.
  void launchYard() {
    std::string error;
    ASSERT_TRUE(session().launch("Yard", &error)) << error;
  }
  // Dereferences the lookup, so a scene holding "Car" must be active. guide() and readings()
  // likewise need the yard loaded.
  platform::GameObject& car() { return *engine().activeScene().findPath("Car"); }
  platform::GameObject* object(const char* name) { return engine().activeScene().findPath(name); }
  test::ScriptedGuide& guide() { return *engine().findObjectOfType<test::ScriptedGuide>(); }
  const std::vector<DrivingReading>& readings() {
    return engine().findObjectOfType<test::DrivingProbe>()->readings;
  }
  // Reads the component as it is now, between runs. The readings hold the same fact as it was
  // during each frame.
  bool playerDriving() { return car().getComponent<platform::PlayerDriver>()->enabled(); }
};

TEST_F(ScenarioAutoDrive, DrivesToTheGoalInsteadOfThePlayerAndGivesTheCarBack) {
  launchYard();
  ASSERT_EQ(run("autodrive Goal 3"), kScenarioPassed) << err();
  // Already at the goal: it stops there in the first frame.
  ASSERT_EQ(readings().size(), 1u);
  EXPECT_FALSE(readings()[0].playerDriving);
  EXPECT_TRUE(readings()[0].autoDriving);
  EXPECT_EQ(readings()[0].autoTarget, "Goal");
  EXPECT_FLOAT_EQ(readings()[0].autoSpeed, 3.0f);
  EXPECT_TRUE(playerDriving());

  // One more frame shows that the driver really stays off once the line is done.
  ASSERT_EQ(run("frames 1"), kScenarioPassed) << err();
  EXPECT_FALSE(readings()[1].autoDriving);
}

// The driver added for the first line stays on the car, disabled, and drives the next one.
TEST_F(ScenarioAutoDrive, DrivesAgainOnTheNextLine) {
  launchYard();
  ASSERT_EQ(run("autodrive Goal 3\nframes 1\nautodrive Goal 4\nframes 1"), kScenarioPassed)
      << err();
  // One frame for each of the four lines, so index 2 is the second autodrive and index 3 the frame
  // after it.
  ASSERT_EQ(readings().size(), 4u);
  EXPECT_FLOAT_EQ(readings()[2].autoSpeed, 4.0f);
  EXPECT_FALSE(readings()[3].autoDriving);
  EXPECT_EQ(car().getComponents<AutoDriver>().size(), 1u);
}

TEST_F(ScenarioAutoDrive, DrivesAtEightMetresASecondUnlessTold) {
  launchYard();
  ASSERT_EQ(run("autodrive Goal"), kScenarioPassed) << err();
  ASSERT_FALSE(readings().empty());
  EXPECT_FLOAT_EQ(readings()[0].autoSpeed, 8.0f);
}

TEST_F(ScenarioAutoDrive, GivesUpAfterThreeMinutesSayingHowFarIsLeft) {
  launchYard();
  // Nothing moves the car here: no physics.
  EXPECT_EQ(run("autodrive Far"), kScenarioFailed);
  EXPECT_EQ(err(), "line 1: autodrive Far\n  found: not there after 180 s: 100 m left\n");
  // 180 s at 60 frames a second is 10800 frames. The car gets back to the player even though the
  // line failed.
  EXPECT_EQ(engine().time().frameCount, 180 * 60);
  EXPECT_TRUE(playerDriving());
  ASSERT_NE(car().getComponent<AutoDriver>(), nullptr);
  EXPECT_FALSE(car().getComponent<AutoDriver>()->enabled());
}

// The car already has a driver with a route of its own. The line must borrow that component, not
// add a second one, and then restore its waypoints, empty target, speed and disabled state.
TEST_F(ScenarioAutoDrive, TheCarsOwnDriverGetsItsSettingsBack) {
  launchYard();
  auto& own = car().addComponent<AutoDriver>();
  own.waypoints = {object("Far"), object("Other")};
  own.targetSpeed = 3.0f;
  own.setEnabled(false);

  ASSERT_EQ(run("autodrive Goal 6\nframes 1"), kScenarioPassed) << err();
  ASSERT_EQ(readings().size(), 2u);
  EXPECT_EQ(readings()[0].autoTarget, "Goal");
  EXPECT_FLOAT_EQ(readings()[0].autoSpeed, 6.0f);
  EXPECT_FALSE(readings()[1].autoDriving);
  ASSERT_EQ(car().getComponent<AutoDriver>(), &own);
  EXPECT_EQ(own.waypoints, (std::vector<platform::GameObject*>{object("Far"), object("Other")}));
  EXPECT_EQ(own.target, nullptr);
  EXPECT_FLOAT_EQ(own.targetSpeed, 3.0f);
}

TEST_F(ScenarioAutoDrive, TheAutopilotFollowsTheGuideUntilItIsFinished) {
  launchYard();
  guide().finishAt = 30;
  ASSERT_EQ(run("autopilot\nframes 1"), kScenarioPassed) << err();
  // 30 frames under the guide and one from `frames 1`. The guide asks for Goal at 5 m/s in the
  // first ten frames and then for Other at 7, and the driver must follow the change in the same
  // frame.
  ASSERT_EQ(readings().size(), 31u);
  for (std::size_t i = 0; i < 30; ++i) {
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    const DrivingReading& r = readings()[i];
    EXPECT_FALSE(r.playerDriving);
    EXPECT_TRUE(r.autoDriving);
    EXPECT_EQ(r.autoTarget, i < 10 ? "Goal" : "Other");
    EXPECT_FLOAT_EQ(r.autoSpeed, i < 10 ? 5.0f : 7.0f);
  }
  EXPECT_TRUE(readings()[30].playerDriving);
  EXPECT_FALSE(readings()[30].autoDriving);
}

// 0.5 s is 30 frames. Unlike autodrive, running out of time counts as a pass here, with nothing
// written to the errors.
TEST_F(ScenarioAutoDrive, TheAutopilotStopsQuietlyWhenTheTimeIsUp) {
  launchYard();
  ASSERT_EQ(run("autopilot 0.5"), kScenarioPassed) << err();
  EXPECT_EQ(err(), "");
  EXPECT_EQ(engine().time().frameCount, 30);
  EXPECT_TRUE(playerDriving());
}

struct GuardCase {
  const char* name;
  std::string script;
  std::string err;
};

class ScenarioAutoDriveGuard : public ScenarioAutoDrive,
                               public ::testing::WithParamInterface<GuardCase> {};

// The error text is compared in full. A frame count of 0 shows that the checks come before any
// driving.
TEST_P(ScenarioAutoDriveGuard, FailsWithoutRunningAFrame) {
  EXPECT_EQ(run(GetParam().script), kScenarioFailed);
  EXPECT_EQ(err(), GetParam().err);
  EXPECT_EQ(engine().time().frameCount, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScenarioAutoDriveGuard,
    ::testing::Values(
        GuardCase{"AutodriveWithoutCar", "scene Empty\nautodrive Goal",
                  "line 2: autodrive Goal\n  error: no active object tagged \"Player\" in scene "
                  "\"Empty\"\n"},
        GuardCase{"AutodriveWithoutCarController", "scene Lot\nautodrive Goal",
                  "line 2: autodrive Goal\n  error: no CarController on the Player car "
                  "\"Cart\"\n"},
        GuardCase{"AutodriveToNowhere", "scene Yard\nautodrive Nowhere",
                  "line 2: autodrive Nowhere\n  error: no root object \"Nowhere\" in scene "
                  "\"Yard\" or the persistent objects\n"},
        GuardCase{"AutopilotWithoutGuide", "scene Lot\nautopilot",
                  "line 2: autopilot\n  error: no enabled AutopilotGuide in scene \"Lot\"\n"},
        GuardCase{"AutopilotWithoutCar", "scene Empty\nautopilot 5",
                  "line 2: autopilot 5\n  error: no active object tagged \"Player\" in scene "
                  "\"Empty\"\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vondra::app::scenario
