/*
 * Plays `hold`, `pointer` and `physics` lines in the Yard scene and checks the driving input the
 * game saw. A DrivingProbe in the scene adds one reading per frame, so readings()[i] is frame i +
 * 1 and the number of readings tells how many frames the script took. A last `frames 1` in many
 * scripts shows the state after release. The syntax table at the end covers lines that are refused
 * before the game is launched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenario/driving_yard.h"
#include "app/scenario/scenario_fixture.h"
#include "platform/physics/physics.h"
#include "platform/vehicle/steering_input.h"
#include "support/case_name.h"

namespace vondra::app::scenario {
namespace {

using test::DrivingReading;

class ScenarioDriving : public test::ScenarioFixture {
 protected:
  // session() in the base fixture asks for this list once, when it creates the session.
  std::vector<platform::SceneEntry> buildList() const override { return test::drivingBuildList(); }
  // The steering mode is static and outlives the session, so a test that switches to the wheel
  // would change the tests after it. TearDown also runs when an ASSERT has ended the test early.
  void TearDown() override { platform::SteeringInput::setMode(platform::SteeringMode::Buttons); }

  const std::vector<DrivingReading>& readings() {
    // The probe is not checked for null, so a script must have loaded Yard before this is called.
    // The reference is into the probe and lasts no longer than the scene.
    return engine().findObjectOfType<test::DrivingProbe>()->readings;
  }
  // One value per frame, so that a test can compare a whole run with a single list.
  std::vector<float> vertical() {
    std::vector<float> values;
    for (const DrivingReading& r : readings()) values.push_back(r.vertical);
    return values;
  }
};

struct HoldCase {
  // Doubles as the word in the `hold` line and the name of the test case.
  const char* key;
  int heldKey;  // index into DrivingReading::keyHeld
  float vertical;
  float horizontal;
};

class ScenarioHold : public ScenarioDriving, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(ScenarioHold, HoldsTheKeyOverTheFramesThenLetsGo) {
  ASSERT_EQ(run(std::string("scene Yard\nhold ") + GetParam().key + " 0.25\nframes 1"),
            kScenarioPassed)
      << err();
  // 0.25 s at 60 frames a second is 15 frames, and `frames 1` adds the sixteenth.
  ASSERT_EQ(readings().size(), 16u);
  for (std::size_t i = 0; i < readings().size(); ++i) {
    const DrivingReading& r = readings()[i];
    // Indexes 0 to 14 are the held frames; index 15 comes after the release and must read zero
    // everywhere.
    const bool held = i < 15;
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    EXPECT_FLOAT_EQ(r.vertical, held ? GetParam().vertical : 0.0f);
    EXPECT_FLOAT_EQ(r.horizontal, held ? GetParam().horizontal : 0.0f);
    // Checks the other four keys too, so that holding one key cannot quietly hold another.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(r.keyHeld[k], held && k == GetParam().heldKey) << k;
  }
}

// The second number follows the order of the probe's key array. The brake row moves neither axis:
// it shows up in its key flag alone.
INSTANTIATE_TEST_SUITE_P(Table, ScenarioHold,
                         ::testing::Values(HoldCase{"up", 0, 1.0f, 0.0f},
                                           HoldCase{"down", 1, -1.0f, 0.0f},
                                           HoldCase{"left", 2, 0.0f, -1.0f},
                                           HoldCase{"right", 3, 0.0f, 1.0f},
                                           HoldCase{"brake", 4, 0.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.key); });

TEST_F(ScenarioDriving, HoldsKeysTogetherThenLetsGoOfAll) {
  ASSERT_EQ(run("scene Yard\nhold up+right 0.1\nframes 1"), kScenarioPassed) << err();
  // 0.1 s is 6 frames, plus the one after the release.
  ASSERT_EQ(readings().size(), 7u);
  for (std::size_t i = 0; i < readings().size(); ++i) {
    const DrivingReading& r = readings()[i];
    const bool held = i < 6;
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    EXPECT_FLOAT_EQ(r.vertical, held ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(r.horizontal, held ? 1.0f : 0.0f);
    // Index 0 is up and index 3 is right.
    EXPECT_EQ(r.keyHeld[0], held);
    EXPECT_EQ(r.keyHeld[3], held);
  }
}

TEST_F(ScenarioDriving, APointerHoldsThePedalItCameDownOnWithoutPressingIt) {
  // (200, 600) is inside Accelerate, which covers 100..300 by 500..700, while (1000, 100) is on no
  // control. The pedal stays held after the move because the place of the landing decides, so four
  // frames read 1 and the one after `pointer up` reads 0.
  ASSERT_EQ(run("scene Yard\npointer down 200 600\nframes 2\npointer move 1000 100\nframes 2\n"
                "pointer up\nframes 1"),
            kScenarioPassed)
      << err();
  EXPECT_EQ(vertical(), (std::vector<float>{1, 1, 1, 1, 0}));
  // The button's handler would have logged this line if the pointer had counted as a press.
  EXPECT_EQ(session().log().count("accelerate pressed"), 0u);
}

TEST_F(ScenarioDriving, APointerOnTheBrakePedalIsDown) {
  // The pedal brakes and then reverses, as "down" does; the brake key would hold the car.
  ASSERT_EQ(run("scene Yard\npointer down 500 600\nframes 1\npointer up\nframes 1"),
            kScenarioPassed)
      << err();
  ASSERT_EQ(readings().size(), 2u);
  // Index 4 is the brake key, which has to stay up while the vertical axis reads -1.
  EXPECT_FALSE(readings()[0].keyHeld[4]);
  EXPECT_FALSE(readings()[1].keyHeld[4]);
  EXPECT_EQ(vertical(), (std::vector<float>{-1, 0}));
}

TEST_F(ScenarioDriving, APointerOnTheWheelSteersByWhereItIs) {
  // Set before the script runs, because the pointer steers by the wheel in this mode.
  platform::SteeringInput::setMode(platform::SteeringMode::SteeringWheel);
  ASSERT_EQ(run("scene Yard\npointer down 1050 400\nframes 1\npointer move 950 420\nframes 1"),
            kScenarioPassed)
      << err();
  ASSERT_EQ(readings().size(), 2u);
  // The wheel spans x 900 to 1100, so its centre is 1000 and its half width 100: x 1050 gives 50 /
  // 100 = 0.5, and x 950 gives -0.5. The change of y from 400 to 420 has no part in it.
  EXPECT_FLOAT_EQ(readings()[0].horizontal, 0.5f);
  EXPECT_FLOAT_EQ(readings()[1].horizontal, -0.5f);
}

TEST_F(ScenarioDriving, APointerAwayFromTheControlsDrivesNothing) {
  ASSERT_EQ(run("scene Yard\npointer down 640 100\nframes 1"), kScenarioPassed) << err();
  EXPECT_EQ(vertical(), (std::vector<float>{0}));
  // The pointer is down as far as the input is concerned, even though no control took it.
  EXPECT_TRUE(engine().input().pointerHeld());
}

// The motion between frames is the next frame's "Mouse X" (right) and "Mouse Y" (up); a finger
// landing is no motion.
TEST_F(ScenarioDriving, PointerMotionReadsAsTheMouseAxesForOneFrame) {
  ASSERT_EQ(run("scene Yard\npointer move 100 100\nframes 1\npointer down 300 300\n"
                "pointer move 310 295\npointer move 330 290\nframes 2\npointer up\nframes 1"),
            kScenarioPassed)
      << err();
  ASSERT_EQ(readings().size(), 4u);
  // The first move goes from (0, 0) to (100, 100); y grows downwards on the screen, so "Mouse Y"
  // is -100. In the second frame the two moves after the landing add up: 10 + 20 = 30 to the right
  // and 5 + 5 = 10 up. The remaining frames have no motion.
  const float expected[][2] = {{100, -100}, {30, 10}, {0, 0}, {0, 0}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(readings()[i].mouseX, expected[i][0]) << "frame " << i + 1;
    EXPECT_FLOAT_EQ(readings()[i].mouseY, expected[i][1]) << "frame " << i + 1;
  }
  EXPECT_FALSE(engine().input().pointerHeld());
  // Lifting the pointer leaves its position where it last was.
  EXPECT_EQ(engine().input().pointerPosition(), platform::Vec2(330, 290));
}

TEST_F(ScenarioDriving, PointerUpNeedsAPointerDown) {
  EXPECT_EQ(run("scene Yard\npointer down 10 10\npointer up\npointer up"), kScenarioFailed);
  EXPECT_EQ(err(), "line 4: pointer up\n  error: the pointer is not down\n");
}

struct PhysicsCase {
  const char* script;
  bool simulating;
};

class ScenarioPhysics : public ScenarioDriving,
                        public ::testing::WithParamInterface<PhysicsCase> {};

TEST_P(ScenarioPhysics, SwitchesTheSimulation) {
  // The second script switches physics off before any scene is loaded and checks that loading Yard
  // and playing a frame leave it off.
  ASSERT_EQ(run(GetParam().script), kScenarioPassed) << err();
  EXPECT_EQ(engine().service<platform::Physics>().simulating(), GetParam().simulating);
}

INSTANTIATE_TEST_SUITE_P(Table, ScenarioPhysics,
                         ::testing::Values(PhysicsCase{"scene Yard\nphysics off", false},
                                           PhysicsCase{"physics off\nscene Yard\nframes 1", false},
                                           PhysicsCase{"physics off\nphysics on", true}),
                         [](const auto& info) {
                           // The table has no name column, so the test name is made from the
                           // script.
                           return vondra::test::caseName(info.param.script);
                         });

struct SyntaxCase {
  const char* name;
  // Used twice: played as the second line of the script and expected back in the message.
  std::string line;
  std::string error;
};

class ScenarioDrivingSyntax : public ScenarioDriving,
                              public ::testing::WithParamInterface<SyntaxCase> {};

TEST_P(ScenarioDrivingSyntax, FailsBeforeTheGameStarts) {
  EXPECT_EQ(run("scene Yard\n" + GetParam().line), kScenarioFailed);
  EXPECT_EQ(err(), "line 2: " + GetParam().line + "\n  error: " + GetParam().error + "\n");
  // The `scene Yard` line before it is valid, yet it must not have started the game: a script is
  // checked as a whole first.
  EXPECT_FALSE(session().launched());
}

// A key combination is reported in full even if one part is known, as in "up+jump". `back` is a
// key for the `key` command but not for driving. In PointerOffScreen x 1300 lies past the width of
// 1280 while y 10 would fit. A speed of 0 is refused just like a word.
INSTANTIATE_TEST_SUITE_P(
    Table, ScenarioDrivingSyntax,
    ::testing::Values(
        SyntaxCase{"HoldUnknownKey", "hold jump 1", "no driving key \"jump\""},
        SyntaxCase{"HoldTheBackKey", "hold back 1", "no driving key \"back\""},
        SyntaxCase{"HoldAnUnknownKeyWithAKnownOne", "hold up+jump 1", "no driving key \"up+jump\""},
        SyntaxCase{"HoldAnEmptyKey", "hold up+ 1", "no driving key \"up+\""},
        SyntaxCase{"HoldNegative", "hold up -1", "\"-1\" is not a number of seconds"},
        SyntaxCase{"HoldPastWhatCanBePlayed", "hold up 1e300",
                   "\"1e300\" is more seconds than the runner can play (at most 1e+15)"},
        SyntaxCase{"PointerUnknown", "pointer press 1 2", "\"press\" is not down, move or up"},
        SyntaxCase{"PointerWithoutPlace", "pointer down 5", "pointer down wants a place: X Y"},
        SyntaxCase{"PointerOffScreen", "pointer move 1300 10",
                   "1300 10 is not a place on the 1280 x 720 screen"},
        SyntaxCase{"PointerUpWithPlace", "pointer up 1 2", "pointer up takes no place"},
        SyntaxCase{"Physics", "physics maybe", "\"maybe\" is not on or off"},
        SyntaxCase{"AutodriveSpeed", "autodrive Goal fast", "\"fast\" is not a speed in m/s"},
        SyntaxCase{"AutodriveStill", "autodrive Goal 0", "\"0\" is not a speed in m/s"},
        SyntaxCase{"AutopilotSeconds", "autopilot soon", "\"soon\" is not a number of seconds"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vondra::app::scenario
