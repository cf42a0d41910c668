// The level options panel: pauses, silences and takes the driving controls and camera away
// while open; gives them back on closing, the volume as it was.

#include "garage/set_controls.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_settings.h"
#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/vehicle/vehicle_camera.h"

namespace vondra {
namespace {

using platform::GameObject;
// Checks what opening and closing the options panel does to the rest of the level: time scale,
// volume, the canvas, the chase camera and the panel itself. The fixture builds a scene with the
// panel closed and runs a frame. open_panel and close_panel take effect at once, except that the
// camera comes back after a short delay, for which the tests step frames. The volume to restore
// has to survive from the opening to the closing.
constexpr float kFrame = 1.0f / 60.0f;

class SetControls : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.loadSceneNow("Level", [&](platform::Scene& scene) {
      controls = &scene.createObject("DrvCanvas");
      canvas = &controls->addComponent<platform::Canvas>();
      cameraObject = &scene.createObject("MainCamera");
      chase = &cameraObject->addComponent<platform::VehicleCamera>();
      panel = &scene.createObject("OptionPanel");
      panel->setActive(false);
      options = &scene.createObject("Options").addComponent<set_controls>();
      options->drv_canvas = controls;
      options->drv_camera = cameraObject;
      options->option_panel = panel;
    });
    engine.frame(kFrame);
  }
  float volume() { return engine.service<platform::AudioSettings>().volume; }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }

  platform::DebugLog log;
  platform::Engine engine{log};
  GameObject* controls = nullptr;
  platform::Canvas* canvas = nullptr;
  GameObject* cameraObject = nullptr;
  platform::VehicleCamera* chase = nullptr;
  GameObject* panel = nullptr;
  set_controls* options = nullptr;
};

TEST_F(SetControls, OpeningPausesSilencesAndTakesTheControlsAndCameraAway) {
  options->open_panel();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FALSE(canvas->enabled());
  EXPECT_TRUE(controls->activeSelf());  // the controls vanish, their object stays
  EXPECT_FALSE(chase->enabled());
  EXPECT_EQ(engine.time().timeScale, 0.0f);
  EXPECT_EQ(volume(), 0.0f);
}

TEST_F(SetControls, ClosingResumesWithTheVolumeAsItWasAndTheCameraATenthOfASecondLater) {
  // 0 is among the volumes because it must come back as 0 too, although it equals the silenced
  // value.
  for (const float before : {1.0f, 0.4f, 0.0f}) {
    engine.service<platform::AudioSettings>().volume = before;
    options->open_panel();
    frames(30);
    options->close_panel();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(canvas->enabled());
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_FLOAT_EQ(volume(), before) << before;
    EXPECT_FALSE(chase->enabled());
    frames(5);  // 0.083 s
    EXPECT_FALSE(chase->enabled());
    // Seven frames make 0.117 s, past the tenth of a second after which the camera is given back.
    frames(2);
    EXPECT_TRUE(chase->enabled());
  }
}

TEST_F(SetControls, OpeningTwiceStillGivesBackTheVolumeFromBeforeTheFirstOpening) {
  engine.service<platform::AudioSettings>().volume = 0.6f;
  options->open_panel();
  // The volume is already 0 here, so taking it as the one to restore would lose the 0.6.
  options->open_panel();
  options->close_panel();
  EXPECT_FLOAT_EQ(volume(), 0.6f);
}

TEST_F(SetControls, MissingReferencesAreLoggedAndTheRestStillHappens) {
  options->drv_canvas = nullptr;
  options->drv_camera = nullptr;
  options->open_panel();
  EXPECT_EQ(engine.time().timeScale, 0.0f);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(log.count("set_controls: drv_canvas's canvas is not set; step skipped"), 1u);
  options->close_panel();
  // 0.167 s, enough for the delayed camera step to come due.
  frames(10);
  EXPECT_EQ(engine.time().timeScale, 1.0f);
  // Counts both calls: one line from opening and one from closing.
  EXPECT_EQ(log.count("set_controls: drv_camera's driving camera is not set; step skipped"), 2u);
}

}  // namespace
}  // namespace vondra
