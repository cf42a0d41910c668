// CarWash: the wash bay from the "soappoint" contact to the next marker, and the route that
// follows it by level number.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/level_run.h"
#include "service_fixture.h"
#include "support/case_name.h"

namespace vondra::tasks_test {
namespace {

using CarWashBay = ServiceFixture;

// What the wash shows at a moment after the contact (between the timeline's steps).
struct Moment {
  // The rows sit just either side of the steps at 4, 10 and 20 s; the last one follows the changes
  // that come between 20.1 and 20.6 s.
  double at;
  bool frozen;
  bool controls;
  // On from the start until the 4 s step, when water2 and water3 take over.
  bool water1;
  // One flag for water2 and water3, which run together from 4 to 10 s.
  bool water23;
  // Soap outlasts the release of the car: it is still on at 20.1 s and gone by 20.6 s.
  const char* texture;  // "real" or "soap"
  // The main camera is expected in the opposite state at every moment.
  bool washCamera;
  bool firstBox;    // "Box001 (1)"
  bool otherBoxes;  // "Box001" and "Box002"
  // On between 10 and 20 s, after the boxes have gone off.
  bool brushes;     // the five brush components
  bool inBay;       // at carpos, else at carpos1
  // Still false at 20.1 s, when the brushes are already off: they are back in place only by 20.6
  // s.
  bool brushesAtRest;
};

TEST_F(CarWashBay, FollowsItsTimeline) {
  start();
  const std::vector<Moment> timeline{
      {0.1, true, false, true, false, "real", true, true, false, false, true, false},
      {3.9, true, false, true, false, "real", true, true, false, false, true, false},
      {4.1, true, false, false, true, "soap", true, false, true, false, true, false},
      {9.9, true, false, false, true, "soap", true, false, true, false, true, false},
      {10.1, true, false, false, false, "soap", true, false, false, true, true, false},
      {19.9, true, false, false, false, "soap", true, false, false, true, true, false},
      {20.1, false, true, false, false, "soap", true, false, false, false, false, false},
      {20.6, false, true, false, false, "real", false, false, false, false, false, true},
  };
  const std::vector<std::string> brushNames{"SideBrushes", "Clean3", "Clean1", "Clean2",
                                            "Clean3/Brush"};
  mark();
  enter("soappoint");
  EXPECT_FALSE(shown(wash->soappoint));
  for (const Moment& m : timeline) {
    at(m.at);
    SCOPED_TRACE("at " + std::to_string(m.at) + " s");
    EXPECT_EQ(frozen(), m.frozen);
    EXPECT_EQ(shown(wash->controls), m.controls);
    EXPECT_EQ(shown(wash->water1), m.water1);
    EXPECT_EQ(shown(wash->water2), m.water23);
    EXPECT_EQ(shown(wash->water3), m.water23);
    EXPECT_EQ(paint->mainTexture, std::string(m.texture) == "soap" ? soapTexture : realTexture);
    EXPECT_EQ(wash->cam2->enabled(), m.washCamera);
    EXPECT_EQ(mainCamera->enabled(), !m.washCamera);
    EXPECT_EQ(enabled("Box001 (1)"), m.firstBox);
    EXPECT_EQ(enabled("Box001"), m.otherBoxes);
    EXPECT_EQ(enabled("Box002"), m.otherBoxes);
    for (const std::string& brush : brushNames) EXPECT_EQ(enabled(brush), m.brushes) << brush;
    // The car changes stands at the 20 s step, together with the return of the controls. Position
    // and rotation are compared exactly, so it must be placed on the stand and not merely near it.
    const GameObject* stand = m.inBay ? wash->carpos : wash->carpos1;
    EXPECT_EQ(car->transform().position(), stand->transform().position());
    EXPECT_EQ(car->transform().rotation(), stand->transform().rotation());
    // Clean2 to entry 0, Clean1 to 1, Clean3 to 2.
    const bool atRest = engine.find("Clean2")->transform().position() ==
                            wash->startPosition[0]->transform().position() &&
                        engine.find("Clean1")->transform().position() ==
                            wash->startPosition[1]->transform().position() &&
                        engine.find("Clean3")->transform().position() ==
                            wash->startPosition[2]->transform().position();
    // All three must be in place for true, so a false row only requires that at least one is away.
    EXPECT_EQ(atRest, m.brushesAtRest);
  }
}

struct Route {
  // Kept as text because it is written to the store as it stands.
  const char* level;  // stored "Level"; "" for none
  const char* message;
  const char* marker;  // "" when none follows
};

class WashRoutes : public ServiceFixture, public ::testing::WithParamInterface<Route> {
 protected:
  // Turns the table's field names into the fixture's objects, which exist only once a test is
  // running. Any other name, including "", gives null.
  GameObject* named(const std::string& field) {
    if (field == "gopark") return wash->gopark;
    if (field == "gotire") return wash->gotire;
    if (field == "GoGasText") return wash->GoGasText;
    if (field == "tirepoint") return wash->tirepoint;
    if (field == "gaspoint") return wash->gaspoint;
    return nullptr;
  }
};

// Checks both ends of the message: shown just after the 20 s exit and still at 25.9 s, gone at
// 26.1 s, when the marker must be up.
TEST_P(WashRoutes, ShowTheLevelsMessageForSixSecondsThenItsMarker) {
  const Route& route = GetParam();
  // An empty level skips the write, so the wash runs with no level set by the test.
  if (*route.level != '\0') level(route.level);
  start();
  GameObject* message = named(route.message);
  GameObject* next = named(route.marker);
  mark();
  enter("soappoint");
  at(20.1);
  for (const char* other : {"gopark", "gotire", "GoGasText"}) {
    // Pointer comparison makes this check both ways: for level "2" GoGasText must be shown, and
    // gopark and gotire must be hidden.
    EXPECT_EQ(shown(named(other)), named(other) == message) << other;
  }
  at(25.9);
  EXPECT_TRUE(shown(message));
  at(26.1);
  EXPECT_FALSE(shown(message));
  for (const char* marker : {"tirepoint", "gaspoint"}) {
    // When the route has no marker `next` is null, so for level "1" both tirepoint and gaspoint
    // must stay hidden.
    EXPECT_EQ(shown(named(marker)), named(marker) == next) << marker;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, WashRoutes,
    ::testing::Values(Route{"", "gopark", ""}, Route{"1", "gopark", ""},
                      Route{"2", "GoGasText", "gaspoint"}, Route{"5", "GoGasText", "gaspoint"},
                      Route{"3", "gotire", "tirepoint"}, Route{"10", "gotire", "tirepoint"},
                      Route{"9", "GoGasText", "gaspoint"}, Route{"12", "GoGasText", "gaspoint"}),
    [](const auto& info) { return vondra::test::caseName("level", info.param.level); });

// In each row `after` is `env` or `before`: rain that is on shows the object, and rain that is off
// leaves it as it was.
struct RainCase {
  bool env;
  bool before;
  bool after;
};

class WashRain : public ServiceFixture, public ::testing::WithParamInterface<RainCase> {};

TEST_P(WashRain, ShowsAfterTheWashOnlyWhenRainIsOnAndIsNeverHidden) {
  const RainCase& rain = GetParam();
  GamePlay::env = rain.env;
  start();
  // Set after start() so the test, not the start, decides the state the wash finds.
  wash->rain->setActive(rain.before);
  mark();
  enter("soappoint");
  at(19.9);
  // Just before the exit the object must be untouched; the change belongs to the 20 s step.
  EXPECT_EQ(shown(wash->rain), rain.before);
  at(20.1);
  EXPECT_EQ(shown(wash->rain), rain.after);
}

INSTANTIATE_TEST_SUITE_P(Table, WashRain,
                         ::testing::Values(RainCase{false, false, false},
                                           RainCase{true, false, true},
                                           RainCase{false, true, true}),
                         [](const auto& info) {
                           // The two flags become words, giving RainOffHidden, RainOnHidden and
                           // RainOffAlreadyShown, which are distinct as GoogleTest requires.
                           return std::string(info.param.env ? "RainOn" : "RainOff") +
                                  (info.param.before ? "AlreadyShown" : "Hidden");
                         });

TEST_F(CarWashBay, PausingFreezesTheWash) {
  start();
  mark();
  enter("soappoint");
  at(3.0);
  engine.time().timeScale = 0.0f;
  // Stopped at 3 s, one second short of the soap step. At 1/60 s a frame this is 10 s of frames,
  // enough to pass that step if the wash ignored the time scale.
  frames(600);
  EXPECT_TRUE(shown(wash->water1));
  EXPECT_EQ(paint->mainTexture, realTexture);
  engine.time().timeScale = 1.0f;
  // Still measured from mark(): the paused frames have not used up any of the 4 s, so the soap
  // appears on its usual schedule.
  at(4.1);
  EXPECT_EQ(paint->mainTexture, soapTexture);
}

// The timer running out (or a park) during the wash: the exit leaves the car frozen where it is
// and the controls hidden; the message still follows.
TEST_F(CarWashBay, TheExitDoesNotReleaseTheCarOnceTheLevelIsOver) {
  // Both outcomes must give the same exit, since what matters is that the level has ended.
  for (const bool completed : {false, true}) {
    SCOPED_TRACE(completed ? "completed" : "failed");
    // The previous round ended the level, and that state would otherwise carry over into this one.
    LevelRun::resetForNewLevel();
    start();
    mark();
    enter("soappoint");
    at(15.0);
    // At 15 s the brushes are running and the exit is still 5 s away, so the level ends in the
    // middle of the wash.
    endLevel(completed);
    at(20.1);
    EXPECT_TRUE(frozen());
    EXPECT_FALSE(shown(wash->controls));
    // The car stays on carpos, where the wash put it; a normal exit would have moved it to
    // carpos1.
    EXPECT_EQ(car->transform().position(), wash->carpos->transform().position());
    EXPECT_TRUE(shown(wash->gopark));
    EXPECT_EQ(log.count("CarWash: the level is over; the wash bay's exit leaves the car as it is"),
              1u);
    // Emptied so that the next round's count of exactly one line covers that round alone.
    log.clear();
  }
}

// The machinery hidden with its station: each lookup is one log line and the wash goes on.
TEST_F(CarWashBay, MissingMachinerySkipsOnlyItsSteps) {
  start();
  // Hidden after start(), so the lookups by name made during the wash find nothing, as they see
  // active objects only.
  washStation->setActive(false);
  mark();
  enter("soappoint");
  // Past the last step of the timeline, so both the on and the off step of each part have been
  // tried, and the paint, controls and car must have recovered regardless.
  at(20.6);
  EXPECT_EQ(paint->mainTexture, realTexture);
  EXPECT_TRUE(shown(wash->controls));
  EXPECT_FALSE(frozen());
  for (const char* name : {"Box001 (1)", "Box001", "Box002", "SideBrushes", "Clean1", "Clean2"}) {
    // Two lines a name: one for switching it on, one for switching it off. The parentheses in the
    // searched text keep the differently worded "step skipped" lines out of the count.
    EXPECT_EQ(log.count(std::string("(no active object named \"") + name + "\")"), 2u) << name;
  }
  // Clean3's animation and its children's rotation, each on and off.
  EXPECT_EQ(log.count("(no active object named \"Clean3\")"), 4u);
  // And its rest place.
  EXPECT_EQ(log.count("CarWash: no active object named \"Clean3\"; step skipped"), 1u);
}

TEST_F(CarWashBay, AnUnsetMessageIsLoggedAndTheMarkerStillFollows) {
  // Level "3" is routed to the gotire message and the tirepoint marker.
  level("3");
  start();
  // Cleared after start(), so the wash meets the null only when it reaches the message.
  wash->gotire = nullptr;
  mark();
  enter("soappoint");
  at(26.1);
  // Once when the message should appear at the exit and once when it should be hidden six seconds
  // later; neither stops the marker.
  EXPECT_EQ(log.count("CarWash: gotire is not set; step skipped"), 2u);
  EXPECT_TRUE(shown(wash->tirepoint));
}

}  // namespace
}  // namespace vondra::tasks_test
