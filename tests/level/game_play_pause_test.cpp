// GamePlay's pause and settings panels and the lookups by tag they make.

#include <gtest/gtest.h>

#include "level/level_fixture.h"
#include "state/stored_keys.h"

namespace vondra::level_test {
namespace {

// Checks what pausing and the settings panel switch off, and what resuming and closing bring back.
// play() takes the director to a running level first, so each test begins with controls, driving
// canvas and follow camera on. Pause pairs with Resume and setting with close; both pairs stop and
// restart the clock, and the follow camera returns after a short delay in game time. Objects are
// found by tag, and a failed lookup is logged.
class PauseAndSettings : public LevelFixture {
 protected:
  // The level running: objective left, controls shown, follow camera on.
  void play() {
    start();
    // A quarter of a second, enough for the follow camera to have come on after its fifth of a
    // second.
    frames(15);
    director->objective();
    // With no level stored, level 1 is played, and there this button shows Controls. On levels 2
    // and 3 it would not, and the check below would fail.
    director->TimeScale();
    // Null when the layout has no main camera, which one test asks for.
    if (follow != nullptr) {
      ASSERT_TRUE(follow->enabled());
    }
    ASSERT_TRUE(shown(director->Controls));
    ASSERT_TRUE(shown(director->DrvCanvas));
  }
  // Counted from zero, so this is the fourth child of the UI root; the order of the root's
  // children matters.
  GameObject* pausePanel() const { return ui->child(3); }
};

TEST_F(PauseAndSettings, PauseHidesTheControlsStopsTheCameraAndFreezesTheGame) {
  play();
  director->Pause();
  EXPECT_FALSE(shown(director->Controls));
  EXPECT_FALSE(shown(director->DrvCanvas));
  EXPECT_FALSE(follow->enabled());
  EXPECT_TRUE(shown(pausePanel()));
  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_TRUE(recorded(" GamePlay  Pause"));
}

TEST_F(PauseAndSettings, ResumeBringsTheDrivingControlsBackAndTheCameraATenthLater) {
  play();
  director->Pause();
  // Half a second of frames, five times the camera's delay.
  frames(30);  // frozen: nothing comes back by itself
  EXPECT_FALSE(follow->enabled());
  director->Resume();
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_FALSE(shown(pausePanel()));
  EXPECT_TRUE(shown(director->DrvCanvas));
  EXPECT_FALSE(shown(director->Controls));
  frames(5);  // 0.083 s
  EXPECT_FALSE(follow->enabled());
  frames(2);  // 0.117 s
  EXPECT_TRUE(follow->enabled());
}

TEST_F(PauseAndSettings, CloseSwitchesBackOnWhatSettingSwitchedOff) {
  play();
  director->setting();
  EXPECT_FALSE(drvCamera->enabled());
  EXPECT_EQ(timeScale(), 0.0f);
  follow->setEnabled(false);  // as a pause before the settings would have left it
  director->close();
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_TRUE(drvCamera->enabled());
  frames(7);
  EXPECT_TRUE(follow->enabled());
}

TEST_F(PauseAndSettings, CloseLeavesACameraTheSettingFoundOffAlone) {
  play();
  // Already off when the settings open, so close() has nothing of its own to undo.
  drvCamera->setEnabled(false);
  director->setting();
  director->close();
  EXPECT_FALSE(drvCamera->enabled());
}

TEST_F(PauseAndSettings, ACameraGoneWhileTheSettingsAreOpenIsSkipped) {
  play();
  director->setting();
  engine.destroy(drvCamera->gameObject());
  // Lets the removal take effect, so that close() meets a camera that is really gone.
  frames(1);
  director->close();
  frames(7);
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_TRUE(follow->enabled());
}

// Lookups by tag that find nothing skip their own step only.
TEST_F(PauseAndSettings, PauseWithoutTheUiRootOrTheCamerasStillFreezesTheGame) {
  layout.uiRoot = false;
  layout.mainCamera = false;
  layout.drvCamera = false;
  play();
  director->Pause();
  EXPECT_FALSE(shown(director->Controls));
  EXPECT_FALSE(shown(director->DrvCanvas));
  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_TRUE(recorded(" GamePlay  Pause"));
  EXPECT_EQ(log.count("no active object tagged \"UI\""), 1u);
  director->setting();
  EXPECT_EQ(log.count("no active object tagged \"DRVCAMERA\""), 1u);
  director->Resume();
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_TRUE(shown(director->DrvCanvas));
  // Resume looks for the root again and logs a second line, yet still restarts the clock and shows
  // the driving canvas.
  EXPECT_EQ(log.count("no active object tagged \"UI\""), 2u);
}

TEST_F(PauseAndSettings, AHiddenPausePanelRootIsNotFound) {
  play();
  // Only active objects are matched by tag, so hiding the root makes it as good as absent.
  ui->setActive(false);
  director->Pause();
  EXPECT_EQ(log.count("no active object tagged \"UI\""), 1u);
  EXPECT_FALSE(pausePanel()->activeSelf());
}

}  // namespace
}  // namespace vondra::level_test
