/*
 * Plays scenario scripts against a small game of two scenes and checks the exit status, the
 * printed messages and the state the game is left in. Counter, ContactLog and Purse turn script
 * lines into things that can be observed: labels, stored values, log lines, events and commits.
 * The fixture keeps one session for the whole test, so a second run() goes on in the game the
 * first one left. Tables cover lines that fail while the game runs, lines refused before it
 * starts, and the conversion of seconds to frames.
 */
#include "app/scenario/scenario_runner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include "app/game_session.h"
#include "platform/analytics/analytics_service.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/store/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "support/case_name.h"
#include "support/temp_dir.h"

namespace vondra::app::scenario {
namespace {

namespace fs = std::filesystem;
using platform::GameObject;
using ::testing::HasSubstr;

using test::TempDir;

// Counts what the buttons add, shows it and keeps it in the store like a game's score.
class Counter : public platform::Component {
  VONDRA_COMPONENT(Counter)
 public:
  // Points at the Score text of the same scene and may be null, in which case show() does nothing.
  platform::Text* label = nullptr;
  int count = 0;

  void onCreate() override {
    // Reads the stored count, or 0 when there is none, without storing it. A Lobby that is loaded
    // again therefore goes on from the old count, while a fresh game has nothing under "Count".
    count = engine().settings().getInt("Count", 0);
    show();
  }
  void onUpdate() override {
    // Looked at once a frame, so a script needs a `frames` line after `key back` before the log
    // line appears.
    if (engine().input().keyDown(platform::Key::Back)) engine().log().write("back pressed");
  }
  // Leaves a trace for each of four expectations: `int` reads the store, `label` the text, `log`
  // the log line and `event` the analytics. It writes to the store once, so it counts as one
  // commit.
  void Add(int n) {
    count += n;
    engine().settings().setInt("Count", count);
    show();
    engine().log().write("count " + std::to_string(count));
    engine().service<platform::AnalyticsService>().recordEvent("added");
  }
  // Lets CallThrows check that an exception out of an operation becomes an error on the script
  // line and does not end the test program.
  void Fail() { throw std::runtime_error("broken on purpose"); }
  // The script that calls this plays a frame before it expects Arena.
  void GoToArena() { engine().loadScene("Arena"); }

 private:
  void show() {
    if (label != nullptr) label->text = std::to_string(count);
  }
};

const platform::TypeInfo& Counter::staticType() {
  // The three operations are those listed in the message for `call Counter.Nope`. The field entry
  // is what makes `expect label Counter.label` resolve to the Score text.
  static const platform::TypeInfo t = platform::TypeBuilder<Counter>("Counter")
                                          .op("Add", &Counter::Add)
                                          .op("Fail", &Counter::Fail)
                                          .op("GoToArena", &Counter::GoToArena)
                                          .field("label", &Counter::label)
                                          .build();
  return t;
}

// Logs the contacts it hears.
class ContactLog : public platform::Component {
  VONDRA_COMPONENT(ContactLog)
 public:
  // The three trigger handlers share one form, such as "Zone: Ball entered", which the tour script
  // looks for word by word.
  void onTriggerEnter(platform::Collider& other) override { say(other, "entered"); }
  void onTriggerStay(platform::Collider& other) override { say(other, "stayed"); }
  void onTriggerExit(platform::Collider& other) override { say(other, "left"); }
  void onCollisionEnter(platform::Collision& c) override {
    // The collision names the other party, so the line reads "Wall hit by Ball" when the component
    // is on Wall.
    engine().log().write(gameObject().name + " hit by " + c.gameObject->name);
  }

 private:
  void say(platform::Collider& other, const char* what) {
    engine().log().write(gameObject().name + ": " + other.gameObject().name + " " + what);
  }
};

const platform::TypeInfo& ContactLog::staticType() {
  static const platform::TypeInfo t = platform::TypeBuilder<ContactLog>("ContactLog").build();
  return t;
}

// Takes coins and opens a car: apart, as two commits, or together as one. With "SplitEachFrame"
// stored as 1 it does it apart in every frame.
class Purse : public platform::Component {
  VONDRA_COMPONENT(Purse)
 public:
  // Each setInt here is a commit of its own, which is what the runner reports as "2 commits
  // (Score; car1)". The score has no lower limit: from an empty store it goes to -10.
  void PayApart() {
    platform::Settings& s = engine().settings();
    s.setInt("Score", s.getInt("Score", 0) - 10);
    s.setInt("car1", 1);
  }
  void PayTogether() {
    platform::Settings& s = engine().settings();
    // Runs the very same two writes inside writeTogether, so that grouping is the one difference
    // between the passing and the failing case.
    s.writeTogether([&] { PayApart(); });
  }
  void onUpdate() override {
    // The switch is in the store so that a script can turn it on with `set int SplitEachFrame 1`
    // in the middle of a run.
    if (engine().settings().getInt("SplitEachFrame", 0) == 1) PayApart();
  }
};

const platform::TypeInfo& Purse::staticType() {
  static const platform::TypeInfo t = platform::TypeBuilder<Purse>("Purse")
                                          .op("PayApart", &Purse::PayApart)
                                          .op("PayTogether", &Purse::PayTogether)
                                          .build();
  return t;
}

// Lobby: Canvas/{Play, Locked, Score, Bar, Sound, Name, Music, Pay, Hidden (inactive)}, Counter,
// Purse, Zone (a trigger), Ball, Wall. Arena: Goal.
void buildLobby(platform::Scene& scene) {
  // The objects made with &canvas as parent get paths such as Canvas/Play; Counter, Purse, Zone,
  // Ball and Wall are at the root and are named without it.
  GameObject& canvas = scene.createObject("Canvas");
  GameObject& score = scene.createObject("Score", &canvas);
  auto& text = score.addComponent<platform::Text>();

  GameObject& counterObject = scene.createObject("Counter");
  auto& counter = counterObject.addComponent<Counter>();
  // Both objects belong to this scene, so the pointer does not outlive the text it points at.
  counter.label = &text;

  // The argument is bound as text and has to fit the int that Add takes.
  scene.createObject("Play", &canvas).addComponent<platform::Button>().bind(counter, "Add", "1");
  auto& locked = scene.createObject("Locked", &canvas).addComponent<platform::Button>();
  // Bound to a real operation although it cannot be pressed: a press that got through would show
  // up as 100 in the count.
  locked.bind(counter, "Add", "100");
  locked.interactable = false;

  // 0.25 has an exact float value, so the failure message can print it as "fill 0.25".
  scene.createObject("Bar", &canvas).addComponent<platform::Image>().setFillAmount(0.25f);

  auto& music = scene.createObject("Music", &canvas).addComponent<platform::AudioSource>();
  auto& sound = scene.createObject("Sound", &canvas).addComponent<platform::Toggle>();
  // Set before the handler below is attached, so this first value does not reach the music.
  sound.setIsOn(true);
  // The toggle means "sound on" and the source wants "muted", hence the negation. The source is
  // captured by reference, which works because both components are in the same scene.
  sound.onValueChanged([&music](bool on) { music.mute = !on; });

  auto& name = scene.createObject("Name", &canvas).addComponent<platform::InputField>();
  // The typed text is stored under "Player" when editing ends, and there the script's `expect text
  // Player` finds it.
  name.onEndEdit(
      [&name](const std::string& typed) { name.engine().settings().setString("Player", typed); });

  auto& purse = scene.createObject("Purse").addComponent<Purse>();
  // Pay makes the split save through a button press, so the failure names Button.press on "Pay"
  // instead of the operation.
  scene.createObject("Pay", &canvas).addComponent<platform::Button>().bind(purse, "PayApart");

  GameObject& hidden = scene.createObject("Hidden", &canvas);
  hidden.addComponent<platform::Button>().bind(counter, "Add", "1000");
  // Made inactive after its button is bound, so a press is refused because of the object's state
  // and not for lack of a button.
  hidden.setActive(false);

  GameObject& zone = scene.createObject("Zone");
  // The trigger flag sets Zone apart from Wall: the script sends Zone `enter`, `stay` and `exit`,
  // and Wall a `collide`. Ball carries no ContactLog, so the contact lines in the log come from
  // the other two.
  zone.addComponent<platform::BoxCollider>().isTrigger = true;
  zone.addComponent<ContactLog>();
  scene.createObject("Ball").addComponent<platform::BoxCollider>();
  GameObject& wall = scene.createObject("Wall");
  wall.addComponent<platform::BoxCollider>();
  wall.addComponent<ContactLog>();
}

// Holds no Counter, so after the change of scene the count lives on in the store alone.
void buildArena(platform::Scene& scene) {
  scene.createObject("Goal");
}

std::vector<platform::SceneEntry> testBuildList() {
  // The order gives the build indexes: `scene 0` is Lobby and `scene 1` would be Arena. The
  // message for an unknown scene lists them in this order.
  return {{"Lobby", buildLobby}, {"Arena", buildArena}};
}

class ScenarioRunnerTest : public ::testing::Test {
 protected:
  // The frame rate is taken on the first call alone, so a test that wants another one must call
  // this before run().
  GameSession& session(int fps = 60) {
    if (!session_) {
      SessionConfig config;
      config.dataDir = dir_.path();
      config.fps = fps;
      session_ = std::make_unique<GameSession>(config, testBuildList());
    }
    return *session_;
  }

  int run(const std::string& script) {
    // Both streams are emptied, but the session is not replaced, so the store, the scene and the
    // frame count carry over from an earlier run.
    out_.str({});
    err_.str({});
    ScenarioRunner runner(session(), out_, err_);
    return runner.runText(script);
  }

  // Creates the session if need be but does not launch it, so it can show that no frame was
  // played.
  std::int64_t frameCount() { return session().engine().time().frameCount; }

  // Comes before session_ so that it is destroyed after it; the session keeps its files in this
  // directory.
  TempDir dir_;
  std::unique_ptr<GameSession> session_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(ScenarioRunnerTest, EveryCommandReachesTheGame) {
  // The press adds 1 and the call adds 5, which makes 6. That 6 is stored, so the last line finds
  // it on the label after the game has gone to Arena and back to a newly built Lobby. `expect
  // active name:Hidden false` passes because a search by name finds active objects alone, and an
  // object that is not found counts as not active.
  const int status = run(R"(# a tour of the commands
scene Lobby
press Canvas/Play
expect label Canvas/Score 1
expect int Count 1
expect event added
expect log "count 1"
call Counter.Add 5
expect label Counter.label "6"
toggle Canvas/Sound off
expect muted Canvas/Music true
toggle Canvas/Sound on
expect muted Canvas/Music false
type Canvas/Name "Ann Lee"
expect text Player "Ann Lee"
enter Zone Ball
stay Zone Ball
exit Zone Ball
expect log "Zone: Ball entered"
expect log "Zone: Ball stayed"
expect log "Zone: Ball left"
collide Wall Ball
expect log "Wall hit by Ball"
key back
frames 1
expect log "back pressed"
set int Lives 3
expect int Lives 3
set text Who "x \"y\""
expect text Who "x \"y\""
expect text Nobody ""
device memory 512 gpu 256 offline
expect fill Canvas/Bar 0.25
expect timescale 1
expect active Canvas/Hidden false
expect active name:Hidden false
expect active Canvas/Play true
dump
call Counter.GoToArena
frames 1
expect scene Arena
scene Lobby
expect label Canvas/Score 6
)");
  EXPECT_EQ(status, kScenarioPassed) << err_.str();
  EXPECT_EQ(err_.str(), "");
  const auto& device = session().engine().service<platform::Device>();
  // The script's one `device` line sets the three values together.
  EXPECT_EQ(device.systemMemoryMB, 512);
  EXPECT_EQ(device.graphicsMemoryMB, 256);
  EXPECT_FALSE(device.online);
  // The dump was taken before the move to Arena, so it describes Lobby.
  EXPECT_THAT(out_.str(), HasSubstr("scene \"Lobby\" (build index 0)"));
  // The indent shows the depth in the hierarchy: four spaces for a child of Canvas and two, on the
  // next line, for a root object.
  EXPECT_THAT(out_.str(), HasSubstr("    Hidden (inactive) [Button]"));
  EXPECT_THAT(out_.str(), HasSubstr("  Zone [BoxCollider ContactLog]"));
  // Store values are printed as quoted text even when they were stored as a number; the log line
  // checked next has no quotes.
  EXPECT_THAT(out_.str(), HasSubstr("  Count = \"6\""));
  EXPECT_THAT(out_.str(), HasSubstr("  count 6"));
}

struct FailureCase {
  const char* name;
  std::string script;
  std::string err;  // exactly what is printed
};

class ScenarioFailure : public ScenarioRunnerTest,
                        public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ScenarioFailure, PrintsTheLineAndWhatWasFound) {
  // The scripts in the table end with `set int After 1`, a marker that must never be reached.
  EXPECT_EQ(run(GetParam().script), kScenarioFailed);
  EXPECT_EQ(err_.str(), GetParam().err);
  // Nothing after the failed line runs.
  EXPECT_FALSE(session().settings().hasKey("After"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScenarioFailure,
    ::testing::Values(
        FailureCase{"Scene", "scene 0\nframes 1\n  expect scene Arena\nset int After 1\n",
                    "line 3:   expect scene Arena\n  found: scene \"Lobby\"\n"},
        FailureCase{"Label", "expect label Canvas/Score \"9 coins\"\nset int After 1\n",
                    "line 1: expect label Canvas/Score \"9 coins\"\n  found: label \"0\"\n"},
        FailureCase{"ActiveOfInactive", "expect active Canvas/Hidden true\nset int After 1\n",
                    "line 1: expect active Canvas/Hidden true\n  found: false\n"},
        FailureCase{"ActiveOfMissing", "# first\n\nexpect active name:Hidden true\nset int After 1",
                    "line 3: expect active name:Hidden true\n"
                    "  found: no object: no active object named \"Hidden\"\n"},
        FailureCase{"Fill",
                    "expect fill Canvas/Bar 0.2501\nexpect fill Canvas/Bar 0.3\nset int After 1",
                    "line 2: expect fill Canvas/Bar 0.3\n  found: fill 0.25\n"},
        FailureCase{"IntNotStored", "expect int Count 2\nset int After 1\n",
                    "line 1: expect int Count 2\n  found: nothing stored under \"Count\"\n"},
        FailureCase{"IntStoredAsText", "set text Count abc\nexpect int Count 2\nset int After 1",
                    "line 2: expect int Count 2\n  found: text \"abc\"\n"},
        FailureCase{"Timescale", "expect timescale 0\nset int After 1",
                    "line 1: expect timescale 0\n  found: timescale 1\n"},
        FailureCase{"Event", "expect event added\nset int After 1",
                    "line 1: expect event added\n  found: no events recorded\n"},
        FailureCase{"Muted", "expect muted Canvas/Music true\nset int After 1",
                    "line 1: expect muted Canvas/Music true\n  found: muted false\n"},
        FailureCase{"LabelOnObjectWithoutText", "expect label Canvas/Bar x\nset int After 1",
                    "line 1: expect label Canvas/Bar x\n  found: no Text on \"Canvas/Bar\"\n"},
        FailureCase{"PressNotInteractable", "press Canvas/Locked\nset int After 1",
                    "line 1: press Canvas/Locked\n"
                    "  error: the Button on \"Locked\" is not interactable\n"},
        FailureCase{"PressInactive", "press Canvas/Hidden\nset int After 1",
                    "line 1: press Canvas/Hidden\n"
                    "  error: \"Hidden\" is not active in the hierarchy\n"},
        FailureCase{"PressWithoutButton", "press Canvas/Bar\nset int After 1",
                    "line 1: press Canvas/Bar\n  error: no Button on \"Canvas/Bar\"\n"},
        FailureCase{"CallUnknownOperation", "call Counter.Nope\nset int After 1",
                    "line 1: call Counter.Nope\n  error: Counter has no operation \"Nope\" (it "
                    "has Add, Fail, GoToArena)\n"},
        FailureCase{"CallThrows", "call Counter.Fail\nset int After 1",
                    "line 1: call Counter.Fail\n  error: Counter.Fail threw: broken on purpose\n"},
        // A player action saved in two commits fails the line it happened in.
        FailureCase{"ActionSavedApartByACall", "call Purse.PayApart\nset int After 1",
                    "line 1: call Purse.PayApart\n  error: settings: Purse.PayApart on \"Purse\" "
                    "saved one action in 2 commits (Score; car1); a crash between them would keep "
                    "only part of it\n"},
        FailureCase{"ActionSavedApartByAPress", "scene 0\npress Canvas/Pay\nset int After 1",
                    "line 2: press Canvas/Pay\n  error: settings: Button.press on \"Pay\" saved "
                    "one action in 2 commits (Score; car1); a crash between them would keep only "
                    "part of it\n"},
        FailureCase{"ActionSavedApartInAFrame",
                    "scene 0\nframes 2\nset int SplitEachFrame 1\nframes 2\nset int After 1",
                    "line 4: frames 2\n  error: settings: Purse.onUpdate on \"Purse\" saved one "
                    "action in 2 commits (Score; car1); a crash between them would keep only part "
                    "of it\n"},
        FailureCase{"SceneNotInBuildList", "scene 0\nscene Moon\nset int After 1",
                    "line 2: scene Moon\n  error: no scene \"Moon\" in the build list (0 Lobby, 1 "
                    "Arena)\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScenarioRunnerTest, AnActionSavedTogetherPasses) {
  // 100 - 10 leaves 90, so both writes have to have arrived for the script to pass.
  EXPECT_EQ(run("set int Score 100\ncall Purse.PayTogether\nexpect int Score 90\n"
                "expect int car1 1\n"),
            kScenarioPassed)
      << err_.str();
}

// The message goes on with the parser's own words.
TEST_F(ScenarioRunnerTest, ABadCallArgumentNamesTheArgument) {
  // "lots" cannot become the int that Add takes. A call's arguments are checked against the
  // operation when the line runs.
  EXPECT_EQ(run("call Counter.Add lots\n"), kScenarioFailed);
  EXPECT_THAT(err_.str(), HasSubstr("line 1: call Counter.Add lots\n  error: the argument "
                                    "\"lots\" does not fit Counter.Add: "));
}

struct SyntaxCase {
  const char* name;
  // Goes into the script as its third line and is expected back unchanged in the message.
  std::string line;
  std::string error;
};

class ScenarioSyntax : public ScenarioRunnerTest,
                       public ::testing::WithParamInterface<SyntaxCase> {};

// Checked before anything runs: the game is not even launched.
TEST_P(ScenarioSyntax, FailsBeforeTheGameStarts) {
  // The first two lines are valid, so they would start the game and play three frames if the
  // script were run line by line.
  EXPECT_EQ(run("scene 0\nframes 3\n" + GetParam().line + "\n"), kScenarioFailed);
  EXPECT_EQ(err_.str(), "line 3: " + GetParam().line + "\n  error: " + GetParam().error + "\n");
  EXPECT_FALSE(session().launched());
  EXPECT_EQ(frameCount(), 0);
}

// SecondsJustPastWhatCanBePlayed is exactly one above the limit of 1e+15, and a double still tells
// the two apart. BadInt is above 2147483647, the largest 32-bit signed number. A wrong number of
// arguments is answered with the form of the command, as in "press OBJ".
INSTANTIATE_TEST_SUITE_P(
    Table, ScenarioSyntax,
    ::testing::Values(
        SyntaxCase{"Unknown", "presss Canvas/Play", "unknown command \"presss\""},
        SyntaxCase{"Ads", "ads init ok", "unknown command \"ads\""},
        SyntaxCase{"UnknownExpectation", "expect colour X red", "unknown expectation \"colour\""},
        SyntaxCase{"TooFewArguments", "press", "wrong number of arguments; the form is: press OBJ"},
        SyntaxCase{"TooManyArguments", "frames 1 2",
                   "wrong number of arguments; the form is: frames N"},
        SyntaxCase{"FramesNotANumber", "frames ten", "\"ten\" is not a whole number of frames"},
        SyntaxCase{"NegativeSeconds", "seconds -1", "\"-1\" is not a number of seconds"},
        // More frames than a count holds came out as none, and the line passed.
        SyntaxCase{"SecondsPastWhatCanBePlayed", "seconds 1e300",
                   "\"1e300\" is more seconds than the runner can play (at most 1e+15)"},
        SyntaxCase{"SecondsJustPastWhatCanBePlayed", "seconds 1000000000000001",
                   "\"1000000000000001\" is more seconds than the runner can play (at most "
                   "1e+15)"},
        SyntaxCase{"BadBool", "expect active Canvas yes", "\"yes\" is not true or false"},
        SyntaxCase{"BadToggle", "toggle Canvas/Sound maybe", "\"maybe\" is not on or off"},
        SyntaxCase{"BadKey", "key tab", "no key \"tab\""},
        SyntaxCase{"BadInt", "set int Count 3000000000",
                   "\"3000000000\" is not a 32-bit whole number"},
        SyntaxCase{"BadDevice", "device memory lots", "memory wants a size in MB"},
        SyntaxCase{"CallWithoutOperation", "call Counter",
                   "\"Counter\" is not Component.operation or Component#k.operation"},
        SyntaxCase{"OpenQuote", "expect label Canvas/Score \"1",
                   "a quoted argument is not closed"}),
    [](const auto& info) { return std::string(info.param.name); });

struct SecondsCase {
  int fps;
  const char* seconds;
  // The frame count expected at the end; the scene line before it adds none.
  std::int64_t frames;
};

class SecondsToFrames : public ScenarioRunnerTest,
                        public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(SecondsToFrames, RunsWholeFrames) {
  // Creates the session with the case's frame rate. run() asks for a session without one and would
  // otherwise settle on 60.
  session(GetParam().fps);
  ASSERT_EQ(run(std::string("scene 0\nseconds ") + GetParam().seconds), kScenarioPassed)
      << err_.str();
  EXPECT_EQ(frameCount(), GetParam().frames);
}

// 8 s at 60 is 480 frames and 1.5 s at 30 is 45. 0.01 s is 0.6 of a frame and still plays 1, while
// 0 plays none. 2.05 * 60 comes out slightly below 123 in floating point, so cutting off the
// fraction would lose a frame and give 122.
INSTANTIATE_TEST_SUITE_P(Table, SecondsToFrames,
                         ::testing::Values(SecondsCase{60, "8", 480}, SecondsCase{60, "0.1", 6},
                                           SecondsCase{60, "20", 1200}, SecondsCase{30, "1.5", 45},
                                           SecondsCase{60, "0", 0}, SecondsCase{60, "0.01", 1},
                                           SecondsCase{60, "2.05", 123}),
                         [](const auto& info) {
                           // The names are put together from the seconds and the frame rate, as
                           // the same frame rate appears in several rows.
                           return vondra::test::caseName(info.param.seconds, "s_at", info.param.fps,
                                                         "fps");
                         });

TEST_F(ScenarioRunnerTest, LaunchingTakesNoFrameAndALaterSceneTakesOne) {
  // The first scene line launches the game straight into Arena, so the count is still 0.
  ASSERT_EQ(run("scene Arena\nexpect scene Arena"), kScenarioPassed) << err_.str();
  EXPECT_EQ(frameCount(), 0);
  // The second script runs in the game that is already going, where `scene 0` is a change of scene
  // and has to play one frame to take effect. Its expectations hold right after the line, without
  // a `frames` line of their own.
  ASSERT_EQ(run("scene 0\nexpect scene Lobby\nexpect active Canvas/Play true"), kScenarioPassed)
      << err_.str();
  EXPECT_EQ(frameCount(), 1);
}

TEST_F(ScenarioRunnerTest, StoreWritesBeforeTheFirstSceneAreSeenWhenItStarts) {
  // The value is stored while no scene exists yet, and Counter picks it up when it is created, so
  // the label starts at 4. The press then adds 1 to that and not to 0.
  ASSERT_EQ(run("set int Count 4\nscene Lobby\nexpect label Canvas/Score 4\npress "
                "Canvas/Play\nexpect label Canvas/Score 5"),
            kScenarioPassed)
      << err_.str();
}

TEST_F(ScenarioRunnerTest, WithoutASceneLineTheGameStartsInTheFirstScene) {
  // `frames 2` has to launch the game by itself and picks build index 0, Lobby. The launch takes
  // no frame, so the count is exactly 2.
  ASSERT_EQ(run("frames 2\nexpect scene Lobby"), kScenarioPassed) << err_.str();
  EXPECT_EQ(frameCount(), 2);
}

}  // namespace
}  // namespace vondra::app::scenario
