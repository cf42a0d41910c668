/*
 * Checks that LoadingWait, each time its panel is shown, waits four seconds of game time and then
 * swaps the panel for the car selection.
 */
#include "loading/loading_wait.h"

#include <gtest/gtest.h>

#include "loading_fixture.h"

namespace vondra::loading_test {
namespace {

using platform::GameObject;

// A loading panel in front of the hidden car selection.
class LoadingWaitScreen : public LoadingFixture {
 protected:
  void open(bool loadingShown, bool withCarSelection = true) {
    build([&](platform::Scene& s) {
      carSelection = &s.createObject("CarSelection");
      carSelection->setActive(false);
      panel = &s.createObject("Loading");
      auto& wait = panel->addComponent<LoadingWait>();
      if (withCarSelection) wait.CarSelection = carSelection;
      panel->setActive(loadingShown);
    });
  }
  bool opened() const { return carSelection->activeSelf() && !panel->activeSelf(); }

  GameObject* carSelection = nullptr;
  GameObject* panel = nullptr;
};

TEST_F(LoadingWaitScreen, OpensTheCarSelectionFourSecondsAfterItIsShown) {
  open(true);
  // 4 s x 60 = 240, with no extra start frame, because the wait begins when the panel is shown.
  EXPECT_EQ(frameWhen([&] { return opened(); }, 1000), 240);  // shown at load, time 0
}

TEST_F(LoadingWaitScreen, EachShowingStartsItsWaitAfresh) {
  open(false);
  frames(30);
  panel->setActive(true);
  frames(120);
  panel->setActive(false);  // hidden halfway: that wait ends with it
  // The cut-off wait had 120 frames to go; it would have ended within these 300 had it lived on.
  frames(300);
  EXPECT_FALSE(carSelection->activeSelf());
  panel->setActive(true);
  // The full 240 again, with nothing credited from the 120 frames waited before.
  EXPECT_EQ(frameWhen([&] { return opened(); }, 1000), 240);
}

TEST_F(LoadingWaitScreen, APausedGameHoldsTheWait) {
  open(true);
  frames(120);
  engine.time().timeScale = 0.0f;
  frames(1000);
  EXPECT_FALSE(carSelection->activeSelf());
  engine.time().timeScale = 1.0f;
  // 240 - 120 = 120 frames are left.
  EXPECT_EQ(frameWhen([&] { return opened(); }, 1000), 120);
}

TEST_F(LoadingWaitScreen, WithoutACarSelectionItLogsAndStillHidesItself) {
  open(true, false);
  // opened() needs the car selection shown, so the panel is watched alone.
  EXPECT_EQ(frameWhen([&] { return !panel->activeSelf(); }, 1000), 240);
  EXPECT_EQ(log.count("LoadingWait: CarSelection is not set"), 1u);
  EXPECT_FALSE(carSelection->activeSelf());
}

}  // namespace
}  // namespace vondra::loading_test
