// GamePlay's objective, help, controls, sky, music, engine, seat-lock and steering buttons.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/level_fixture.h"
#include "state/stored_keys.h"
#include "support/case_name.h"

namespace vondra::level_test {
namespace {

using ::testing::ElementsAre;

using Options = LevelFixture;

// Presses GamePlay's option buttons by calling its methods directly, then reads the result from
// the scene, the log, the recorded analytics or class-wide state. Settings and layout changes come
// before start(), which builds the scene and runs the director's first frame. Timed pictures are
// checked by stepping frames of 1/60 s to just before and just after the moment they should go.
TEST_F(Options, TheObjectiveGivesWayToTheDrivingControls) {
  start();
  director->objective();
  EXPECT_FALSE(shown(director->statement));
  EXPECT_TRUE(shown(director->DrvCanvas));
  EXPECT_TRUE(recorded(" WashMode_GamePlay  ObjectivePanel"));
}

struct TimeScaleCase {
  const char* level;
  bool planeShown;
  bool drivingShown;
  bool controlsShown;
};

class TimeScaleButton : public LevelFixture, public ::testing::WithParamInterface<TimeScaleCase> {};

TEST_P(TimeScaleButton, LevelsTwoAndThreeDropThePlaneOthersShowTheControls) {
  const TimeScaleCase& c = GetParam();
  store(keys::Level, c.level);
  start();
  // The clock is stopped first, so that the final check sees the button set the scale back to 1
  // and not merely leave it there.
  engine.time().timeScale = 0.0f;
  director->TimeScale();
  EXPECT_EQ(shown(director->plane), c.planeShown);
  EXPECT_EQ(shown(director->DrvCanvas), c.drivingShown);
  EXPECT_EQ(shown(director->Controls), c.controlsShown);
  EXPECT_EQ(timeScale(), 1.0f);
}

// The fixture builds six levels, so 9 lies past the end of its lists and must give the same result
// as the row for 1.
INSTANTIATE_TEST_SUITE_P(
    Levels, TimeScaleButton,
    ::testing::Values(TimeScaleCase{"1", true, false, true}, TimeScaleCase{"2", false, true, false},
                      TimeScaleCase{"3", false, true, false}, TimeScaleCase{"5", true, false, true},
                      // No content for 9: level 1 is played.
                      TimeScaleCase{"9", true, false, true}),
    [](const auto& info) { return vondra::test::caseName("level", info.param.level); });

TEST_F(Options, HelpShowsTheLevelsPlaqueForThreeSeconds) {
  store(keys::Level, "3");
  start();
  director->Help();
  // Plaques are indexed from zero, so level 3 shows entry 2.
  EXPECT_THAT(shownEntries(director->HelpPlaques), ElementsAre(2));
  // Three seconds are 180 frames: after 178 the plaque is still up, and after 182 it is gone.
  frames(178);
  EXPECT_TRUE(shown(director->HelpPlaques[2]));
  frames(4);
  EXPECT_FALSE(shown(director->HelpPlaques[2]));
}

TEST_F(Options, HelpWithoutAPlaqueForTheLevelIsLogged) {
  store(keys::Level, "2");
  start();
  // One plaque is left, at index 0, while level 2 needs index 1.
  director->HelpPlaques.resize(1);
  director->Help();
  EXPECT_EQ(log.count("HelpPlaques has no entry 1"), 1u);
  // 200 frames outlast the three seconds a plaque would stay, so nothing may turn up late either.
  frames(200);
  EXPECT_THAT(shownEntries(director->HelpPlaques), ::testing::IsEmpty());
}

TEST_F(Options, NightDayAndRainSetTheSkyTheLightAndTheRain) {
  start();
  director->Night();
  EXPECT_EQ(engine.activeScene().skybox, nightSky);
  EXPECT_FLOAT_EQ(director->Dlight->intensity, 0.1f);
  director->Rain();
  // Rain brings the day sky back but leaves the light at the 0.1 that Night set; only day() raises
  // it to 0.8.
  EXPECT_EQ(engine.activeScene().skybox, daySky);
  EXPECT_FLOAT_EQ(director->Dlight->intensity, 0.1f);
  EXPECT_TRUE(GamePlay::env);
  director->day();
  EXPECT_EQ(engine.activeScene().skybox, daySky);
  EXPECT_FLOAT_EQ(director->Dlight->intensity, 0.8f);
  // Choosing day changes sky and light but does not end the rain.
  EXPECT_TRUE(GamePlay::env);
}

TEST_F(Options, RainStaysChosenInTheNextLevelScene) {
  start();
  director->Rain();
  // Loading the scene builds a new director, so the choice survives only because env belongs to
  // the class and the new director's start leaves it alone.
  engine.loadSceneNow(kWashScene);
  frames(1);
  EXPECT_TRUE(GamePlay::env);
}

TEST_F(Options, ChangeMusicCyclesTracksOneToFourThenZero) {
  start();
  std::vector<int> played;
  // The sixth press shows the wrap: after track 0 the cycle goes on with 1.
  for (int press = 0; press < 6; ++press) {
    director->ChangeMusic();
    EXPECT_TRUE(director->bgAudioSource->isPlaying());
    // The clips are empty objects, so the one playing is recognised by its pointer and recorded as
    // its index in the list.
    for (std::size_t i = 0; i < clips.size(); ++i)
      if (director->bgAudioSource->clip == clips[i]) played.push_back(static_cast<int>(i));
  }
  EXPECT_THAT(played, ElementsAre(1, 2, 3, 4, 0, 1));
}

TEST_F(Options, TheMusicKeepsToTheSoundSwitchAtTheStartAndAfterATrackChange) {
  const struct {
    const char* audio;
    // Of these values only the exact text On leaves the music audible; an empty setting mutes it
    // like either spelling of off.
    bool muted;
  } cases[] = {{"On", false}, {"off", true}, {"Off", true}, {"", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.audio);
    store(keys::Audio, c.audio);
    start();
    EXPECT_EQ(director->bgAudioSource->mute, c.muted);
    // Pressing twice shows that the mute outlasts repeated track changes, while the source still
    // counts as playing.
    for (int press = 0; press < 2; ++press) {
      director->ChangeMusic();
      EXPECT_TRUE(director->bgAudioSource->isPlaying());
      EXPECT_EQ(director->bgAudioSource->mute, c.muted);
    }
  }
}

TEST_F(Options, ATrackMissingFromTheListIsLoggedAndSkipped) {
  // Three clips fill indices 0 to 2, so the third and fourth presses land on tracks that have no
  // clip.
  layout.musicClips = 3;
  start();
  std::vector<int> played;
  for (int press = 0; press < 5; ++press) {
    director->ChangeMusic();
    // The track number moves on even when its clip is missing; otherwise the cycle would stick at
    // 3 and never come back to 0.
    played.push_back(director->currentTrack());
  }
  EXPECT_THAT(played, ElementsAre(1, 2, 3, 4, 0));
  EXPECT_EQ(log.count("bgAudioClips has no entry 3"), 1u);
  EXPECT_EQ(log.count("bgAudioClips has no entry 4"), 1u);
  EXPECT_EQ(director->bgAudioSource->clip, clips[0]);
}

TEST_F(Options, TheEngineButtonAlternatesRunAndStopFromRun) {
  start();
  auto* face = director->start->getComponent<platform::Image>();
  // The sprite is noted after each press, because the next press replaces it.
  std::vector<std::shared_ptr<platform::Sprite>> faces;
  for (int press = 0; press < 3; ++press) {
    director->StopStartEngine();
    faces.push_back(face->sprite);
  }
  EXPECT_THAT(faces, ElementsAre(director->run, director->stop, director->run));
  EXPECT_TRUE(director->checkEngine);
  EXPECT_FALSE(shown(director->message));
}

TEST_F(Options, SeatLockPicturesShowBrieflyAndTheButtonsSwap) {
  start();
  director->seatLockk();
  EXPECT_TRUE(director->unlockbtn->activeSelf());
  EXPECT_FALSE(director->lockbtn->activeSelf());
  EXPECT_TRUE(shown(director->seatLock));
  // The lock picture stays for about one second: still up after 58 frames, gone after 62.
  frames(58);
  EXPECT_TRUE(shown(director->seatLock));
  frames(4);
  EXPECT_FALSE(shown(director->seatLock));

  director->seatUnlockk();
  EXPECT_TRUE(director->lockbtn->activeSelf());
  EXPECT_FALSE(director->unlockbtn->activeSelf());
  EXPECT_TRUE(shown(director->seatunlock));
  // The unlock picture goes a little sooner: still up after 52 frames, gone after 56, which puts
  // its end near 0.9 s.
  frames(52);
  EXPECT_TRUE(shown(director->seatunlock));
  frames(4);
  EXPECT_FALSE(shown(director->seatunlock));
}

TEST_F(Options, SteeringButtonsSetTheSteeringMode) {
  start();
  director->Tilt();
  EXPECT_EQ(platform::SteeringInput::mode, platform::SteeringMode::Tilt);
  director->Steering();
  EXPECT_EQ(platform::SteeringInput::mode, platform::SteeringMode::SteeringWheel);
  director->Button();
  EXPECT_EQ(platform::SteeringInput::mode, platform::SteeringMode::Buttons);
}

TEST_F(Options, OperationsAndDelayedCallsAreReachableByName) {
  start();
  const platform::TypeInfo& type = director->typeInfo();
  // Buttons are bound to the director by method name, as the fixture does with SaveSelectedLevel,
  // so renaming a method without its registered name would break such bindings.
  for (const char* name :
       {"Pause",      "Resume",      "setting",           "close",      "MainMenu",
        "Restart",    "next",        "SaveSelectedLevel", "nextlevel",  "Skip",
        "Help",       "objective",   "TimeScale",         "Night",      "day",
        "Rain",       "ChangeMusic", "StopStartEngine",   "seatLockk",  "seatUnlockk",
        "Tilt",       "Button",      "Steering",          "WashLocker", "StuntLocker",
        "ParkLocker", "focus",       "offlock",           "onunlock"})
    EXPECT_NE(type.findOperation(name), nullptr) << name;
  director->Rain();
  const platform::ScalarFieldInfo* env = type.findScalar("env");
  ASSERT_NE(env, nullptr);
  // Scalar fields are read as numbers, so a true flag comes back as 1.0, even for the class-wide
  // env.
  EXPECT_EQ(env->get(*director), 1.0);
  ASSERT_NE(type.findField("LevelCarPositions"), nullptr);
  EXPECT_EQ(type.findField("LevelCarPositions")->size(*director),
            director->LevelCarPositions.size());
}

}  // namespace
}  // namespace vondra::level_test
