/*
 * Follows LoadingWait2 as it fills a bar, shows the percentage and, once the bar is full, loads
 * the scene that belongs to the stored Mode. open() builds the scene with an empty bar, so the
 * load falls in frame 334. The store ties the parts together: a test writes Mode there, and the
 * component picks the scene by it. While the mode has no scene, the full bar stays up and the
 * component looks again each frame.
 */
#include "loading/loading_wait2.h"

#include <gtest/gtest.h>

#include <string>

#include "loading_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/stored_keys.h"
#include "support/case_name.h"

namespace vondra::loading_test {
namespace {

using platform::GameObject;

// Which references the scene sets.
struct ModeLoadingScreenParts {
  bool full = true;
  bool percentage = true;
};

// The mode loading screen: a bar and its percentage.
class ModeLoadingScreen : public LoadingFixture {
 protected:
  void open(ModeLoadingScreenParts parts = {}) {
    build([&](platform::Scene& s) {
      GameObject& canvas = s.createObject("Canvas");
      canvas.addComponent<platform::Canvas>();
      GameObject& screen = s.createObject("ModeLoading", &canvas);
      wait = &screen.addComponent<LoadingWait2>();
      bar = &s.createObject("Bar", &screen).addComponent<platform::Image>();
      bar->fillMethod = platform::Image::FillMethod::Horizontal;
      // An empty start is what the frame counts below rest on.
      bar->setFillAmount(0.0f);
      text = &s.createObject("Percentage", &screen).addComponent<platform::Text>();
      if (parts.full) wait->full = bar;
      if (parts.percentage) wait->percentage = text;
    });
  }

  LoadingWait2* wait = nullptr;
  platform::Image* bar = nullptr;
  platform::Text* text = nullptr;
};

struct ModeCase {
  const char* mode;
  const char* scene;
};

class ModeLoadingScenes : public ModeLoadingScreen,
                          public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeLoadingScenes, LoadsTheModesLevelSceneWhenTheBarIsFullInThe334thFrame) {
  settings->setString(keys::Mode, GetParam().mode);
  open();
  // The bar is still under 1 after 333 frames, so the text is the truncated 99; the next frame
  // fills it, and the scene has changed by the end of that frame.
  frames(333);
  EXPECT_LT(bar->fillAmount(), 1.0f);
  EXPECT_EQ(text->text, "99");
  EXPECT_EQ(sceneName(), "Fixture");
  frames(1);
  EXPECT_EQ(sceneName(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeLoadingScenes,
                         ::testing::Values(ModeCase{"Wash", "VondraWash"},
                                           ModeCase{"Stunt", "VondraStunt"},
                                           ModeCase{"Parking", "VondraParking"}),
                         [](const auto& info) { return vondra::test::caseName(info.param.mode); });

TEST_F(ModeLoadingScreen, MovesPerFrameEvenWhileTheGameIsPaused) {
  settings->setString(keys::Mode, "Stunt");
  engine.time().timeScale = 0.0f;
  open();
  // Equal to the unpaused count, so the time scale plays no part.
  EXPECT_EQ(frameWhen([&] { return sceneLeft(); }, 1000), 334);
  EXPECT_EQ(sceneName(), "VondraStunt");
}

class OtherModes : public ModeLoadingScreen, public ::testing::WithParamInterface<const char*> {};

TEST_P(OtherModes, StayOnTheFullBarLoadNothingAndLogOnce) {
  settings->setString(keys::Mode, GetParam());
  open();
  // The bar is full from frame 334, so 267 of these 600 frames find a mode without a scene, yet
  // one message is logged.
  frames(600);
  EXPECT_EQ(sceneName(), "Fixture");
  EXPECT_EQ(bar->fillAmount(), 1.0f);
  EXPECT_EQ(text->text, "98 %");
  EXPECT_EQ(log.count("LoadingWait2: mode \"" + std::string(GetParam()) + "\" has no level scene"),
            1u);
}

// "wash" and "Wash " show that case and spaces count: a name must match exactly.
INSTANTIATE_TEST_SUITE_P(Modes, OtherModes, ::testing::Values("Race", "", "wash", "Wash "),
                         [](const auto& info) { return vondra::test::caseName(info.param); });

TEST_F(ModeLoadingScreen, AFullBarLoadsInTheFrameAfterAModeIsStored) {
  open();  // no mode stored
  // By now the bar has long been full; the stored mode is read again in each frame, so writing it
  // later is enough.
  frames(400);
  EXPECT_EQ(sceneName(), "Fixture");
  settings->setString(keys::Mode, "Parking");
  frames(1);
  EXPECT_EQ(sceneName(), "VondraParking");
}

TEST_F(ModeLoadingScreen, WithoutABarItLogsOnceAndLoadsNothing) {
  settings->setString(keys::Mode, "Wash");
  open({.full = false});
  frames(600);
  EXPECT_EQ(log.count("LoadingWait2: full is not set"), 1u);
  EXPECT_EQ(sceneName(), "Fixture");
}

TEST_F(ModeLoadingScreen, WithoutAPercentageTextItLogsOnceAndStillLoads) {
  settings->setString(keys::Mode, "Wash");
  open({.percentage = false});
  EXPECT_EQ(frameWhen([&] { return sceneLeft(); }, 1000), 334);
  EXPECT_EQ(log.count("LoadingWait2: percentage is not set"), 1u);
}

}  // namespace
}  // namespace vondra::loading_test
