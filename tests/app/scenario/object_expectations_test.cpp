/*
 * Runs short scripts against a small yard scene and checks the expect commands that look at
 * objects, component fields, the audio volume and the log. Within a test the fixture keeps one
 * game session; run() hands it a script and err() returns what was reported. Two stages are tested
 * apart: a malformed line has to fail before the game launches, while a well-formed one is
 * compared with the live scene. One long script covers values that are accepted, and two tables
 * pin the exact text of the messages.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/scenario/scenario_fixture.h"
#include "platform/audio/audio_settings.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace vondra::app::scenario {
namespace {

using platform::GameObject;

// A car's set-up as numbers and a switch.
class Tuning : public platform::Component {
  VONDRA_COMPONENT(Tuning)
 public:
  float grip = 1.25f;
  int gears = 5;
  bool turbo = true;
};

// The names given here are what a script writes after the dot, as in Tuning.grip. Their order
// shows in the message for an unknown field, "it has grip, gears, turbo", so adding or moving an
// entry changes a text expected further down.
const platform::TypeInfo& Tuning::staticType() {
  static const platform::TypeInfo t = platform::TypeBuilder<Tuning>("Tuning")
                                          .scalar("grip", &Tuning::grip)
                                          .scalar("gears", &Tuning::gears)
                                          .scalar("turbo", &Tuning::turbo)
                                          .build();
  return t;
}

// Lets a script write lines of its own to the log, so that the logcount checks have known content
// to count.
class Talker : public platform::Component {
  VONDRA_COMPONENT(Talker)
 public:
  void Say(const std::string& text) { engine().log().write(text); }
};

const platform::TypeInfo& Talker::staticType() {
  static const platform::TypeInfo t =
      platform::TypeBuilder<Talker>("Talker").op("Say", &Talker::Say).build();
  return t;
}

// Car (tagged Player, at 1 2 3, moving at 5 m/s, tuned) with its child Body; Post half a metre
// ahead of it; Crate (a kinematic body); Spare (a disabled Tuning, grip 0.5); Canvas/Go and
// Canvas/Locked (not interactable); Talker.
void buildYard(platform::Scene& scene) {
  GameObject& car = scene.createObject("Car");
  car.tag = "Player";
  car.transform().localPosition = {1.0f, 2.0f, 3.0f};
  // Speed is the length of this vector: the root of 9 + 0 + 16 is 5, which the script checks with
  // the closed range 5 5.
  car.addComponent<platform::Rigidbody>().velocity = {3.0f, 0.0f, 4.0f};
  // Added before the one on Spare, so this is the Tuning that a bare "Tuning" finds, and Spare's
  // is Tuning#1.
  car.addComponent<Tuning>();
  // Body gets no Rigidbody and no offset. Its kinematic and speed answers must therefore come from
  // the parent, and its world position is the car's 1 2 3.
  scene.createObject("Body", &car);
  // 3.5 - 3 = 0.5 m from the car, which floats hold exactly, so near can be tried right at its
  // limit.
  scene.createObject("Post").transform().localPosition = {1.0f, 2.0f, 3.5f};
  scene.createObject("Crate").addComponent<platform::Rigidbody>().isKinematic = true;
  auto& spare = scene.createObject("Spare").addComponent<Tuning>();
  spare.grip = 0.5f;
  // Only the component is switched off and the object stays active. Tuning#1 must still be found
  // and its grip of 0.5 read.
  spare.setEnabled(false);

  GameObject& canvas = scene.createObject("Canvas");
  canvas.addComponent<platform::Canvas>();
  scene.createObject("Go", &canvas).addComponent<platform::Button>();
  scene.createObject("Locked", &canvas).addComponent<platform::Button>().interactable = false;
  scene.createObject("Talker").addComponent<Talker>();
}

class ScenarioExpectations : public test::ScenarioFixture {
 protected:
  std::vector<platform::SceneEntry> buildList() const override { return {{"Yard", buildYard}}; }
  // Asking for engine() creates the session without launching the game, so the volume is set
  // before a script loads Yard. The syntax tests rely on that too, since they check that nothing
  // was launched.
  void SetUp() override { engine().service<platform::AudioSettings>().volume = 0.25f; }

  // Three lines hold "hello", one "hello there".
  static constexpr const char* kPrelude =
      "scene Yard\ncall Talker.Say hello\ncall Talker.Say hello\ncall Talker.Say \"hello there\"\n";
  // One scene line and three calls. The failure test expects its own line to be number 4 + 1 = 5,
  // so this must change together with kPrelude.
  static constexpr int kPreludeLines = 4;
};

// Several lines sit at or near a limit. Body is 0.005 m from the stated position and passes with
// no tolerance given, Post is 0.5 m off within a tolerance of 0.6, and near and speed accept a
// value equal to their bounds. Float fields have slack too, as 1.250001 matches 1.25. "hello" is
// counted 3 times because the line "hello there" holds it as well: 2 + 1.
TEST_F(ScenarioExpectations, SeeWhatTheSceneHolds) {
  const int status = run(std::string(kPrelude) + R"(
expect enabled Tuning true
expect enabled Tuning#1 false
expect kinematic Car false
expect kinematic Car/Body false
expect kinematic Crate true
expect position Car 1 2 3
expect position Car/Body 1 2 3.005
expect position Post 1 2 3 0.6
expect near Car Post 0.5
expect near Post tag:Player 0.5
expect speed Car 5 5
expect speed Car/Body 4.9 5.1
expect value Tuning.grip 1.25
expect value Tuning.grip 1.250001
expect value Tuning.gears 5
expect value Tuning.turbo true
expect value Tuning#1.grip 0.5
expect interactable Canvas/Go true
expect interactable Canvas/Locked false
expect volume 0.25
expect logcount hello 3
expect logcount "hello there" 1
expect logcount bye 0
)");
  EXPECT_EQ(status, kScenarioPassed) << err();
  EXPECT_EQ(err(), "");
}

struct FailureCase {
  // Ends up in the test's name, so it must be unique within its table and hold only characters
  // that GoogleTest allows there.
  const char* name;
  std::string line;
  std::string said;  // what follows the line: "found: ..." or "error: ..."
};

class ScenarioExpectationFailure : public ScenarioExpectations,
                                   public ::testing::WithParamInterface<FailureCase> {};

// Compares the whole error text, so a second message or a changed indent fails as well. The line
// is echoed as written, followed by the finding on a line of its own.
TEST_P(ScenarioExpectationFailure, SaysWhatWasFound) {
  EXPECT_EQ(run(kPrelude + GetParam().line), kScenarioFailed);
  EXPECT_EQ(err(), "line " + std::to_string(kPreludeLines + 1) + ": " + GetParam().line + "\n  " +
                       GetParam().said + "\n");
}

// "found:" rows are expectations that were evaluated and not met; "error:" rows could not be
// compared at all, such as a number given for the switch turbo. Distances are worked out from the
// scene: 3.5 against the car's z of 3 gives "0.5 m away".
INSTANTIATE_TEST_SUITE_P(
    Table, ScenarioExpectationFailure,
    ::testing::Values(
        FailureCase{"Enabled", "expect enabled Tuning#1 true",
                    "found: enabled false (on \"Spare\")"},
        FailureCase{"EnabledOfMissingType", "expect enabled Wheel true",
                    "found: no component Wheel in the scene"},
        FailureCase{"Kinematic", "expect kinematic Car true", "found: kinematic false"},
        FailureCase{"KinematicWithoutBody", "expect kinematic Post false",
                    "found: no Rigidbody on \"Post\" or its parents"},
        FailureCase{"Position", "expect position Car 1 2 3.5", "found: position 1 2 3, 0.5 m away"},
        FailureCase{"PositionOfMissing", "expect position Nowhere 0 0 0",
                    "found: no object: no root object \"Nowhere\" in scene \"Yard\" or the "
                    "persistent objects"},
        FailureCase{"Near", "expect near Car Post 0.25", "found: 0.5 m apart"},
        FailureCase{"Speed", "expect speed Car 6 10", "found: speed 5 m/s"},
        FailureCase{"FloatValue", "expect value Tuning.grip 1.3", "found: Tuning.grip 1.25"},
        FailureCase{"IntValue", "expect value Tuning.gears 4", "found: Tuning.gears 5"},
        FailureCase{"BoolValue", "expect value Tuning.turbo false", "found: Tuning.turbo true"},
        FailureCase{"UnknownValue", "expect value Tuning.colour 1",
                    "error: Tuning has no number field \"colour\" (it has grip, gears, turbo)"},
        FailureCase{"NumberForBool", "expect value Tuning.turbo 1",
                    "error: Tuning.turbo is true or false, not 1"},
        FailureCase{"BoolForNumber", "expect value Tuning.grip true",
                    "error: Tuning.grip is a number, not true"},
        FailureCase{"Interactable", "expect interactable Canvas/Locked true",
                    "found: interactable false"},
        FailureCase{"InteractableWithoutButton", "expect interactable Post true",
                    "found: no Button on \"Post\""},
        FailureCase{"Volume", "expect volume 1", "found: volume 0.25"},
        FailureCase{"LogCount", "expect logcount hello 2", "found: 3 lines hold it"},
        FailureCase{"LogCountOfOne", "expect logcount there 0", "found: 1 line holds it"}),
    [](const auto& info) { return std::string(info.param.name); });

struct SyntaxCase {
  const char* name;
  std::string line;
  // Holds only the message; the test adds the "error: " in front of it.
  std::string error;
};

class ScenarioExpectationSyntax : public ScenarioExpectations,
                                  public ::testing::WithParamInterface<SyntaxCase> {};

// The scene line before the bad one is valid, yet launched() must stay false. This shows that the
// script is checked to its end before its first command runs.
TEST_P(ScenarioExpectationSyntax, FailsBeforeTheGameStarts) {
  EXPECT_EQ(run("scene Yard\n" + GetParam().line), kScenarioFailed);
  EXPECT_EQ(err(), "line 2: " + GetParam().line + "\n  error: " + GetParam().error + "\n");
  EXPECT_FALSE(session().launched());
}

// These lines can be judged from their text alone. Tuning.grip after enabled has the wrong form,
// for example, whereas Tuning.colour in the table above has the right form and is refused because
// the type has no such field.
INSTANTIATE_TEST_SUITE_P(
    Table, ScenarioExpectationSyntax,
    ::testing::Values(
        SyntaxCase{"EnabledOfAField", "expect enabled Tuning.grip true",
                   "\"Tuning.grip\" is not Component or Component#k"},
        SyntaxCase{"EnabledNotBool", "expect enabled Tuning on", "\"on\" is not true or false"},
        SyntaxCase{"PositionTooShort", "expect position Car 1 2",
                   "wrong number of arguments; the form is: expect position OBJ X Y Z [TOL]"},
        SyntaxCase{"PositionNotANumber", "expect position Car 1 two 3", "\"two\" is not a number"},
        SyntaxCase{"NegativeTolerance", "expect position Car 1 2 3 -1",
                   "\"-1\" is not a tolerance in metres"},
        SyntaxCase{"NearNotADistance", "expect near Car Post far",
                   "\"far\" is not a distance in metres"},
        SyntaxCase{"SpeedRangeUpsideDown", "expect speed Car 5 1",
                   "the least speed 5 is above the most 1"},
        SyntaxCase{"ValueWithoutField", "expect value Tuning 1",
                   "\"Tuning\" is not Component.field or Component#k.field"},
        SyntaxCase{"ValueNotANumber", "expect value Tuning.grip lots",
                   "\"lots\" is not a number, true or false"},
        SyntaxCase{"VolumeNotANumber", "expect volume loud", "\"loud\" is not a number"},
        SyntaxCase{"LogCountNegative", "expect logcount hello -1",
                   "\"-1\" is not a count of lines"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vondra::app::scenario
