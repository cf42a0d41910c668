// TimeController: the level's time limit, its display, the time-out failure and Pasue.

#include "level/time_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "level/fail_reasons.h"
#include "level/level_outcome.h"
#include "level/level_run.h"
#include "menu/ui_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/settings.h"
#include "platform/ui/text.h"
#include "state/stored_keys.h"
#include "support/case_name.h"

namespace vondra {
namespace {

using platform::GameObject;
constexpr float kFrame = 1.0f / 60.0f;

// The timer with its label, pause button, zoom picture and `player1`, the "UI" root with its
// failed panel at child 1, and the player's car with its rigid body.
class Timer : public ::testing::Test {
 protected:
  // The trial flag and the level run are class-wide and outlive a test, so they are reset on both
  // sides. The scene is not loaded here, because tests first set the stored level and the switches
  // that start() reads.
  Timer() {
    engine.setSettings(settings.get());
    UI_Manager::Trialbool = false;
    LevelRun::resetForNewLevel();
  }
  ~Timer() override {
    UI_Manager::Trialbool = false;
    LevelRun::resetForNewLevel();
  }

  // `limits` is the table indexed by the stored level number, and `sceneValue` the limit used when
  // that number falls outside it. A second call loads a fresh scene and points the members at its
  // objects.
  void start(std::vector<int> limits = {90, 65, 125, 750}, float sceneValue = 30.0f) {
    engine.loadSceneNow("Level", [&](platform::Scene& scene) {
      GameObject& ui = scene.createObject("Canvas");
      ui.tag = "UI";
      // The order matters: the failed panel is found by its position, child 1 of the "UI" root, so
      // a panel added ahead of it would shift it.
      for (const char* panel : {"Complete", "Failed", "Hud", "Pause"})
        scene.createObject(panel, &ui).setActive(false);
      failed = ui.child(1);
      GameObject& car = scene.createObject("Car");
      car.tag = "Player";
      body = &car.addComponent<platform::Rigidbody>();
      pauseButton = &scene.createObject("PauseButton");
      zoom = &scene.createObject("Zoom");
      player1 = &scene.createObject("Marker");
      GameObject& object = scene.createObject("Timer");
      sound = &object.addComponent<platform::AudioSource>();
      timer = &object.addComponent<TimeController>();
      timer->timeTM = &scene.createObject("Time").addComponent<platform::Text>();
      // Moving out of the captured parameter works because the builder runs once, inside the
      // loadSceneNow call.
      timer->timeToCompleteLevels = std::move(limits);
      timer->timeToCompleteLevel = sceneValue;
      timer->buttonPaused = pauseButton;
      timer->zoomSprite = withZoom ? zoom : nullptr;
      timer->player1 = player1;
      objective = &scene.createObject("Objective");
      // Two separate switches: `objectiveUp` decides whether the panel is showing, `withObjective`
      // whether the timer knows of it at all.
      objective->setActive(objectiveUp);
      timer->objectivePanel = withObjective ? objective : nullptr;
    });
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  std::string shown() const { return timer->timeTM->text; }
  // Frames until the time runs out (player1 hidden), 0 if not within `limit`.
  int framesToTimeOut(int limit) {
    // The check follows each single frame, so the result is the exact frame, counted from 1, on
    // which the timer hid `player1`.
    for (int n = 1; n <= limit; ++n) {
      frames(1);
      if (!player1->activeSelf()) return n;
    }
    return 0;
  }

  platform::DebugLog log;
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(log);
  platform::Engine engine{log};
  bool withZoom = true;
  bool withObjective = true;
  bool objectiveUp = false;  // the task panel shown at the start
  TimeController* timer = nullptr;
  platform::AudioSource* sound = nullptr;
  platform::Rigidbody* body = nullptr;
  GameObject* failed = nullptr;
  GameObject* pauseButton = nullptr;
  GameObject* zoom = nullptr;
  GameObject* player1 = nullptr;
  GameObject* objective = nullptr;
};

// `firstFrame` is the text after one frame, which is still the full limit because the label is
// written before the step is taken off.
struct LimitCase {
  const char* level;  // nullptr: none stored
  bool trial;
  std::string firstFrame;
};

class Limits : public Timer, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(Limits, TheLevelNumberIndexesTheTableAndATestDriveGetsItsOwn) {
  const LimitCase& c = GetParam();
  // Stored before start(), since the limit is picked as the level begins. With nothing stored the
  // number reads as 0.
  if (c.level != nullptr) settings->setString(keys::Level, c.level);
  UI_Manager::Trialbool = c.trial;
  start();
  frames(1);
  EXPECT_EQ(shown(), c.firstFrame);
}

// With the default table {90, 65, 125, 750}, level "2" takes entry 2, so 125 s shows as 2:05, and
// level "3" takes 750 s, or 12:30. A test drive ignores both the table and the level: 66:40 is
// 4000 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, Limits,
    ::testing::Values(LimitCase{nullptr, false, "1:30"},  // entry 0
                      LimitCase{"1", false, "1:05"}, LimitCase{"2", false, "2:05"},
                      LimitCase{"3", false, "12:30"},
                      LimitCase{"4", false, "0:30"},   // past the table: the scene value
                      LimitCase{"-1", false, "0:30"},  // before it: the same
                      LimitCase{"2", true, "66:40"}, LimitCase{nullptr, true, "66:40"}),
    [](const auto& info) {
      // GoogleTest names may hold only letters, digits and underscores, while the level may be
      // null or "-1", so it cannot be used as a name directly.
      return vondra::test::caseName("level", info.param.level,
                                    info.param.trial ? "trial" : "no_trial");
    });

// Seconds are cut, not rounded: the second frame shows about 59.98 s, which reads 0:59.
TEST_F(Timer, TheShownTimeIsTheValueBeforeTheFramesStep) {
  start({60});
  frames(1);
  EXPECT_EQ(shown(), "1:00");
  EXPECT_LT(timer->timeToCompleteLevel, 60.0f);
  frames(1);
  EXPECT_EQ(shown(), "0:59");
}

TEST_F(Timer, TheClockWaitsWhileTheTaskIsReadAndRunsOnceItIsGone) {
  objectiveUp = true;
  start({60});
  // 4200 frames are 70 s, ten more than the limit, so a clock that ran behind the panel would have
  // timed out.
  frames(3600 + 600);  // longer than the limit
  EXPECT_EQ(timer->timeToCompleteLevel, 60.0f);
  EXPECT_EQ(shown(), "1:00");
  EXPECT_TRUE(player1->activeSelf());
  EXPECT_FALSE(TimeController::isTimeOver);
  objective->setActive(false);  // START
  // The 61st frame shows the value after sixty steps, about 59 s. Some 3540 frames are then left,
  // and the tolerance of 2 takes up the rounding of thousands of small float steps.
  frames(61);
  EXPECT_EQ(shown(), "0:59");
  EXPECT_NEAR(framesToTimeOut(4000), 59 * 60, 2) << "the whole minute is the player's";
}

TEST_F(Timer, WithNoTaskPanelTheClockRunsFromTheStart) {
  withObjective = false;
  // The panel is up in the scene but the timer has no reference to it, so it does not hold the
  // clock.
  objectiveUp = true;
  start({60});
  frames(61);
  EXPECT_EQ(shown(), "0:59");
}

TEST_F(Timer, StartingClearsTheFlagsAndLoopsTheOwnSound) {
  // Set as an earlier level could have left them; being class-wide, they survive a scene load.
  TimeController::isTimeOver = TimeController::isGamePaused = TimeController::parktest = true;
  start();
  frames(1);
  EXPECT_FALSE(TimeController::isTimeOver);
  EXPECT_FALSE(TimeController::isGamePaused);
  EXPECT_FALSE(TimeController::parktest);
  EXPECT_TRUE(sound->loop);
}

TEST_F(Timer, RunningOutFailsTheLevelHalfASecondLater) {
  start({1});
  // Sixty steps use up the one second, and the frame after them hides `player1`.
  EXPECT_EQ(framesToTimeOut(120), 61);
  EXPECT_TRUE(TimeController::isTimeOver);
  EXPECT_TRUE(LevelOutcome::isFailed());
  EXPECT_EQ(shown(), "0:00");
  EXPECT_FALSE(failed->activeSelf());
  // The failure follows after half a second, or 30 frames. The checks at 29 and 31 frames leave
  // one frame of slack on either side.
  frames(29);
  EXPECT_FALSE(failed->activeSelf());
  EXPECT_FALSE(body->isKinematic);
  frames(2);
  EXPECT_TRUE(failed->activeSelf());
  EXPECT_TRUE(body->isKinematic);
  // The countdown has stopped just below zero.
  const float left = timer->timeToCompleteLevel;
  frames(60);
  EXPECT_EQ(timer->timeToCompleteLevel, left);
  // The last step may overshoot zero by at most one frame; the extra 1% is for float rounding.
  EXPECT_GT(left, -kFrame * 1.01f);
  EXPECT_EQ(shown(), "0:00");
}

TEST_F(Timer, ATimeOutFailsTheLevelBecauseTheTimeRanOut) {
  start({1});
  ASSERT_GT(framesToTimeOut(120), 0);
  EXPECT_EQ(LevelOutcome::failReason(), fail_reasons::kTimeUp);
}

struct HoldCase {
  const char* name;
  bool timerPaused;
  float timeScale;
};

class Holds : public Timer, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(Holds, APauseOrAFrozenClockHoldsTheDisplay) {
  const HoldCase& c = GetParam();
  start({90});
  // Runs the clock for half a second first, so the hold is tested on a moving countdown. The 600
  // frames that follow would otherwise take ten seconds off.
  frames(30);
  const std::string before = shown();
  const float left = timer->timeToCompleteLevel;
  TimeController::isGamePaused = c.timerPaused;
  engine.time().timeScale = c.timeScale;
  frames(600);
  EXPECT_EQ(timer->timeToCompleteLevel, left);
  EXPECT_EQ(shown(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, Holds,
                         ::testing::Values(HoldCase{"flag", true, 1.0f},
                                           HoldCase{"timeScale", false, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each case sets one of the three states that keep a time-out from failing the level.
struct SpareCase {
  const char* name;
  bool parked;
  bool hitLimit;
  bool completed;
};

class Spared : public Timer, public ::testing::WithParamInterface<SpareCase> {};

TEST_P(Spared, AParkedHitOutOrCompletedLevelDoesNotFailOnTime) {
  const SpareCase& c = GetParam();
  start({1});
  // The first frame has to pass before the flags are set, because starting the timer clears them.
  frames(1);
  TimeController::parktest = c.parked;
  TimeController::isTimeOver = c.hitLimit;
  if (c.completed) {
    ASSERT_TRUE(LevelOutcome::complete());
  }
  // Two seconds cover the one-second limit and the half-second delay, so a failed panel would be
  // up by now.
  frames(120);
  EXPECT_EQ(shown(), "0:00");
  EXPECT_TRUE(player1->activeSelf());
  EXPECT_FALSE(failed->activeSelf());
  EXPECT_FALSE(body->isKinematic);
  // Only the completed level leaves a message; the two flags hold the failure back silently.
  EXPECT_EQ(log.count("time ran out after the level was over"), c.completed ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, Spared,
                         ::testing::Values(SpareCase{"parked", true, false, false},
                                           SpareCase{"hitLimit", false, true, false},
                                           SpareCase{"completed", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Timer, PasueFreezesForTheRestOfTheLevel) {
  start({90});
  frames(10);
  timer->Pasue();
  EXPECT_TRUE(TimeController::isGamePaused);
  EXPECT_FALSE(pauseButton->activeSelf());
  EXPECT_FALSE(zoom->activeSelf());
  EXPECT_EQ(engine.time().timeScale, 0.0f);
  const float left = timer->timeToCompleteLevel;
  // With time moving again, only `isGamePaused` still holds the countdown, and nothing in a resume
  // clears it; the next scene's timer does.
  engine.time().timeScale = 1.0f;  // the director's resume
  frames(120);
  EXPECT_EQ(timer->timeToCompleteLevel, left);
  // The next level scene counts again.
  start({90});
  frames(2);
  EXPECT_LT(timer->timeToCompleteLevel, 90.0f);
}

TEST_F(Timer, PasueWithoutAZoomPictureSkipsIt) {
  withZoom = false;
  start();
  timer->Pasue();
  // The object is still in the scene, but the timer was given a null zoomSprite, so it stays
  // shown.
  EXPECT_TRUE(zoom->activeSelf());
  EXPECT_FALSE(pauseButton->activeSelf());
}

TEST_F(Timer, ATimeOutWithoutTheUiRootOrTheCarIsLoggedAndStillFails) {
  start({1});
  // The lookups by tag see only active objects, so hiding the two makes them missing for the
  // timer. The 100 frames then cover the time-out at about 61 and the failure 30 later.
  engine.findWithTag("UI")->setActive(false);
  engine.findWithTag("Player")->setActive(false);
  frames(100);
  EXPECT_TRUE(TimeController::isTimeOver);
  EXPECT_EQ(log.count("no active object tagged \"UI\""), 1u);
  EXPECT_EQ(log.count("no rigid body on an active \"Player\""), 1u);
}

TEST_F(Timer, WithoutALabelItSaysSoOnceAndStillCounts) {
  start({90});
  // Taken away before the first frame, so the label is missing for all 120 of them, yet the
  // message comes once. Two seconds bring 90 down to about 88.
  timer->timeTM = nullptr;
  frames(120);
  EXPECT_EQ(log.count("timeTM is not set"), 1u);
  EXPECT_LT(timer->timeToCompleteLevel, 88.5f);
}

TEST_F(Timer, ScriptsReadTheClassWideFlags) {
  start();
  // No frame runs between this and the reads, so the timer's start cannot clear the flag first.
  // Flags come back through the type information as numbers, 1.0 for true and 0.0 for false.
  TimeController::parktest = true;
  const platform::TypeInfo& type = timer->typeInfo();
  ASSERT_NE(type.findScalar("parktest"), nullptr);
  EXPECT_EQ(type.findScalar("parktest")->get(*timer), 1.0);
  EXPECT_EQ(type.findScalar("isTimeOver")->get(*timer), 0.0);
  EXPECT_NE(type.findOperation("Pasue"), nullptr);
}

}  // namespace
}  // namespace vondra
