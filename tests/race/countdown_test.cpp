// The start countdowns (levelstart in the racing scene, countdowns elsewhere) and the finish
// camera.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "race/countdowns.h"
#include "race/race_fixture.h"

namespace vondra::race_test {
namespace {

using ::testing::ElementsAre;

// Steps two countdown components frame by frame and compares the signs and opponents that are
// switched on with those due at that moment. RaceCountdown uses the full racing scene, whose
// start() also runs the first frame; OtherCountdown builds a bare scene and leaves that frame to
// the test. Full counts last four seconds and are run a few frames past that, so rounding in the
// summed frame times cannot decide a result.
class RaceCountdown : public RaceFixture {
 protected:
  // The names of the signs and opponents switched on (the signs' panel aside).
  std::vector<std::string> onScreen() const {
    std::vector<std::string> names;
    const levelstart& l = *countdown;
    // The list order fixes the order of the names, which ElementsAre compares. activeSelf() reads
    // each object's own switch, so a sign left on under the hidden panel would still show up here.
    for (const GameObject* o : {l.three, l.two, l.one, l.go, l.dummycars, l.Aicar})
      if (o->activeSelf()) names.push_back(o->name);
    return names;
  }
};

TEST_F(RaceCountdown, CountsDownInOneSecondStepsThenHandsTheRaceOver) {
  start();  // the first frame starts the countdown
  EXPECT_THAT(onScreen(), ElementsAre("3", "DummyCars"));
  EXPECT_FALSE(shown(controls));
  const std::vector<std::vector<std::string>> steps = {
      {"2", "DummyCars"}, {"1", "DummyCars"}, {"Go", "DummyCars"}, {"Opponents"}};
  for (const auto& step : steps) {
    // A sign lasts 60 frames: after 58 the old one must still be there, and 2 more bring the next.
    frames(58);
    EXPECT_NE(onScreen(), step) << "not before the second is over";
    frames(2);
    EXPECT_EQ(onScreen(), step);
  }
  EXPECT_TRUE(shown(controls));
  EXPECT_FALSE(shown(countdown->coundownpanel));
  EXPECT_TRUE(raceSound->enabled());
  EXPECT_TRUE(raceSound->isPlaying());
}

TEST_F(RaceCountdown, TheRaceMusicAtTheGoKeepsToTheSoundSwitch) {
  for (const auto& [audio, muted] : {std::pair{"On", false}, {"off", true}, {"", true}}) {
    SCOPED_TRACE(audio);
    settings->setString(keys::Audio, audio);
    start();
    frames(4 * 60 + 2);
    ASSERT_TRUE(raceSound->enabled());
    EXPECT_EQ(raceSound->mute, muted);
  }
}

TEST_F(RaceCountdown, StartsTheClockThatAFailedRaceLeftStopped) {
  // A scale of 0 would freeze the count, so start-up has to put it back to 1 before the 246 frames
  // below can reach the opponents.
  engine.time().timeScale = 0.0f;
  start();
  EXPECT_EQ(timeScale(), 1.0f);
  seconds(4.1f);
  EXPECT_THAT(onScreen(), ElementsAre("Opponents"));
}

TEST_F(RaceCountdown, APauseHoldsTheSignOnScreen) {
  start();
  seconds(1.1f);
  director->pause();
  seconds(5.0f);
  EXPECT_THAT(onScreen(), ElementsAre("2", "DummyCars"));
  director->resume();
  // 1.1 s before the pause plus 3 s after it make 4.1 s, just past the four-second count; the 5 s
  // paused in between add nothing.
  seconds(3.0f);
  EXPECT_THAT(onScreen(), ElementsAre("Opponents"));
}

TEST_F(RaceCountdown, CountDoStartsASecondRunOfTheSameSigns) {
  start();
  seconds(4.1f);
  countdown->countDo();
  EXPECT_THAT(onScreen(), ElementsAre("3", "DummyCars", "Opponents"));
  seconds(4.1f);
  EXPECT_THAT(onScreen(), ElementsAre("Opponents"));
}

TEST_F(RaceCountdown, TheFinishCameraTakesOverAndThePanelFollowsThreeSecondsLater) {
  start();
  seconds(4.1f);
  countdown->completecamera();
  EXPECT_FALSE(shown(countdown->drvCam));
  EXPECT_TRUE(shown(countdown->compCam));
  EXPECT_FALSE(shown(countdown->Aicar));
  // Three seconds are 180 frames: 178 stop short of them, and 3 more make 181.
  frames(178);
  EXPECT_FALSE(shown(completePanel));
  frames(3);
  EXPECT_TRUE(shown(completePanel));
}

TEST_F(RaceCountdown, ThePanelWaitsWhileTheGameIsStopped) {
  start();
  countdown->completecamera();
  // The wait for the panel runs on scaled time, so 300 frames at scale 0 bring it no nearer.
  engine.time().timeScale = 0.0f;
  seconds(5.0f);
  EXPECT_FALSE(shown(completePanel));
}

TEST_F(RaceCountdown, WithoutADirectorThePanelStepIsLogged) {
  layout.director = false;
  start();
  countdown->completecamera();
  seconds(3.1f);
  EXPECT_EQ(log.count("levelstart: no RaceGamePlay; the race-complete panel is not shown"), 1u);
}

TEST_F(RaceCountdown, TheInstanceIsTheRunningScenesCountdown) {
  start();
  EXPECT_EQ(levelstart::instance, countdown);
  layout.countdown = false;
  engine.loadSceneNow(kRacingScene);
  EXPECT_EQ(levelstart::instance, nullptr);
}

// countdowns: the same signs without the hand-over, and the time scale left alone.
class OtherCountdown : public ::testing::Test {
 protected:
  OtherCountdown() { engine.setSettings(settings.get()); }
  void start() {
    engine.loadSceneNow("Scene", [this](platform::Scene& scene) {
      GameObject& object = scene.createObject("Countdown");
      c = &object.addComponent<countdowns>();
      for (GameObject** sign : {&c->three, &c->two, &c->one, &c->go, &c->dummycars, &c->Aicar}) {
        *sign = &scene.createObject("Sign");
        (*sign)->setActive(false);
      }
    });
  }
  std::vector<bool> onScreen() const {
    std::vector<bool> states;
    for (const GameObject* o : {c->three, c->two, c->one, c->go, c->dummycars, c->Aicar})
      states.push_back(o->activeSelf());
    return states;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }

  platform::DebugLog log;
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(log);
  platform::Engine engine{log};
  countdowns* c = nullptr;
};

TEST_F(OtherCountdown, CountsWithoutTouchingTheTimeScale) {
  // Unlike levelstart, this component must leave the scale at 0, so the count stays on its first
  // sign until the test sets the scale to 1.
  engine.time().timeScale = 0.0f;
  start();
  frames(1);
  EXPECT_EQ(countdowns::instance, c);
  EXPECT_EQ(engine.time().timeScale, 0.0f);
  EXPECT_THAT(onScreen(), ElementsAre(true, false, false, false, true, false));
  frames(300);
  EXPECT_THAT(onScreen(), ElementsAre(true, false, false, false, true, false)) << "stopped";
  engine.time().timeScale = 1.0f;
  frames(245);
  EXPECT_THAT(onScreen(), ElementsAre(false, false, false, false, false, true));
}

}  // namespace
}  // namespace vondra::race_test
