// The level options panel and the paint in the three level scenes: the stored paint is worn by
// the car driven, and the panel pauses the level and resumes it with the sound as it was.

#include <gtest/gtest.h>

#include <string>

#include "app/game_session.h"
#include "garage/set_controls.h"
#include "level/game_play.h"
#include "platform/audio/audio_settings.h"
#include "platform/core/engine.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/store/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/vehicle/steering_input.h"
#include "platform/vehicle/vehicle_camera.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/cars/car_paints.h"
#include "support/temp_dir.h"

namespace vondra {
namespace {

using platform::GameObject;

// Each test launches a level scene in a full game session and reads the result off the live
// objects. Settings written in SetUp pick the mode, the level, the driven car and the stored
// paints, so they must be in place before launch() builds the scene. One test compares material
// colours with the paint palettes; the other presses the options panel's own buttons and watches
// time scale, canvas, camera and volume. The session lasts for one test, but the steering mode is
// static, so the panel test puts it back.
struct Scene {
  const char* name;
  const char* mode;
};

class LevelOptions : public ::testing::TestWithParam<Scene> {
 protected:
  void SetUp() override {
    config.dataDir = dir.path();
    session = std::make_unique<app::GameSession>(config);
    session->settings().setString("Mode", GetParam().mode);
    session->settings().setString("Level", "1");
    // The digit at the end of a paint key is the car's index: carBodyClr2 = 6 means Cars[2] wears
    // bodyPaints()[6].
    session->settings().setInt("SelectedVehicle", 2);
    session->settings().setInt("carBodyClr2", 6);
    session->settings().setInt("carMirrorClr2", 1);
    session->settings().setInt("carBodyClr3", 99);  // outside the palette
  }
  void launch() {
    std::string error;
    ASSERT_TRUE(session->launch(GetParam().name, &error)) << error;
    frames(3);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) session->engine().frame(session->frameSeconds());
  }
  platform::Engine& engine() { return session->engine(); }
  // Reads the colour off the car's material, not off the settings, so a check sees what is worn.
  // The part must exist under Model with a MeshRenderer that has a material, as nothing here tests
  // for null.
  platform::Color partColour(GameObject& car, const char* part) {
    return car.findChild(std::string("Model/") + part)
        ->getComponent<platform::MeshRenderer>()
        ->material->color;
  }

  // Declared before the session and so destroyed after it: the data directory outlasts the session
  // that uses it.
  test::TempDir dir;
  app::SessionConfig config;
  std::unique_ptr<app::GameSession> session;
};

TEST_P(LevelOptions, TheCarDrivenWearsThePaintStoredForIt) {
  launch();
  auto* director = engine().findObjectOfType<GamePlay>();
  ASSERT_NE(director, nullptr);
  GameObject& driven = *director->Cars[2];
  EXPECT_TRUE(driven.activeSelf());
  EXPECT_EQ(partColour(driven, "Body"), scenes::bodyPaints()[6]);
  // The pickup's cab and bed are panels of its body; its bumpers are chrome whatever the paint.
  EXPECT_NE(partColour(driven, "Bumpers"), scenes::bodyPaints()[6]);
  EXPECT_EQ(partColour(driven, "MirrorL"), scenes::mirrorPaints()[1]);
  EXPECT_EQ(partColour(driven, "MirrorR"), scenes::mirrorPaints()[1]);
  // Another car, shown later in the run, with a paint index outside the palette.
  GameObject& other = *director->Cars[3];
  other.setActive(true);
  // No frame has run since the activation, so the colour must already be right. Index 99 has no
  // palette entry, and the car keeps its catalogue paint.
  EXPECT_EQ(partColour(other, "Body"), scenes::carCatalogue()[3].look.paint);
  EXPECT_TRUE(engine().log().contains("CarPaint: carBodyClr3 holds 99"));
}

TEST_P(LevelOptions, ThePanelPausesTheLevelAndResumesItWithTheSoundAsItWas) {
  launch();
  auto* options = engine().findObjectOfType<set_controls>();
  ASSERT_NE(options, nullptr);
  GameObject* controls = options->drv_canvas;
  ASSERT_NE(controls, nullptr);
  EXPECT_EQ(controls->tag, "DrvCanvas");
  controls->setActive(true);  // as when the level's task has been read
  auto* chase = options->drv_camera->getComponent<platform::VehicleCamera>();
  ASSERT_NE(chase, nullptr);
  // A player who muted the game in the profile menu.
  engine().service<platform::AudioSettings>().volume = 0.0f;

  ASSERT_TRUE(controls->findChild("ControlOptions")->getComponent<platform::Button>()->press());
  EXPECT_TRUE(options->option_panel->activeInHierarchy());
  EXPECT_EQ(engine().time().timeScale, 0.0f);
  EXPECT_FALSE(controls->getComponent<platform::Canvas>()->enabled());
  EXPECT_FALSE(chase->enabled());
  // The mode is shared by the whole process; without this copy, later tests would start with the
  // steering wheel.
  const platform::SteeringMode before = platform::SteeringInput::mode;
  ASSERT_TRUE(
      options->option_panel->findChild("Card/Wheel")->getComponent<platform::Button>()->press());
  EXPECT_EQ(platform::SteeringInput::mode, platform::SteeringMode::SteeringWheel);
  ASSERT_TRUE(
      options->option_panel->findChild("Card/FarView")->getComponent<platform::Button>()->press());
  EXPECT_GT(chase->distance, 8.0f);
  ASSERT_TRUE(
      options->option_panel->findChild("Card/Resume")->getComponent<platform::Button>()->press());
  EXPECT_FALSE(options->option_panel->activeInHierarchy());
  EXPECT_EQ(engine().time().timeScale, 1.0f);
  // Still the 0 set before the pause. A resume that simply switched the sound on would give 1 and
  // fail here.
  EXPECT_EQ(engine().service<platform::AudioSettings>().volume, 0.0f);
  EXPECT_TRUE(controls->getComponent<platform::Canvas>()->enabled());
  // The canvas has to be back at once, while the chase camera gets ten frames to follow.
  frames(10);
  EXPECT_TRUE(chase->enabled());
  platform::SteeringInput::setMode(before);
  engine().service<platform::AudioSettings>().volume = 1.0f;
}

// The mode doubles as the test's suffix, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, LevelOptions,
                         ::testing::Values(Scene{"VondraWash", "Wash"},
                                           Scene{"VondraStunt", "Stunt"},
                                           Scene{"VondraParking", "Parking"}),
                         [](const auto& info) { return std::string(info.param.mode); });

}  // namespace
}  // namespace vondra
