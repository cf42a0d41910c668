/*
 * Checks a round loading indicator that fills from empty, wraps and begins again for as long as it
 * is shown. The amount runs from 0 to 100 and grows by Speed per second of game time, and the
 * picture receives a hundredth of it as its fill. Tests open the scene through FillIndicator, run
 * frames and compare the picture with the time passed.
 */
#include "loading/filler.h"

#include <gtest/gtest.h>

#include "loading_fixture.h"
#include "platform/ui/image.h"

namespace vondra::loading_test {
namespace {

using platform::GameObject;

class FillIndicator : public LoadingFixture {
 protected:
  // Without a picture the pointer stays null, so such a test may not call framesUntilRestart() or
  // read the fill.
  void open(bool shown = true, bool withPicture = true) {
    build([&](platform::Scene& s) {
      object = &s.createObject("Indicator");
      if (withPicture) {
        picture = &object->addComponent<platform::Image>();
        picture->fillMethod = platform::Image::FillMethod::Radial360;
      }
      filler = &object->addComponent<Filler>();
      object->setActive(shown);
    });
  }
  // Frames until the indicator starts again from empty.
  int framesUntilRestart() {
    return frameWhen([&] { return picture->fillAmount() == 0.0f; }, 2000);
  }

  GameObject* object = nullptr;
  platform::Image* picture = nullptr;
  Filler* filler = nullptr;
};

TEST_F(FillIndicator, StartsAtOnePercentAndEmptiesWhenShown) {
  // Opened hidden so that the starting values can be read before the first showing sets the amount
  // to 0.
  open(false);
  EXPECT_FLOAT_EQ(filler->currentAmount, 1.0f);
  EXPECT_FLOAT_EQ(filler->Speed, 10.0f);
  object->setActive(true);
  EXPECT_EQ(filler->currentAmount, 0.0f);
}

TEST_F(FillIndicator, FillsInTenSecondsAndStartsAgainFromEmpty) {
  open();
  // 300 frames are 5 s; at 10 per second that makes 50 of 100, a fill of 0.5.
  frames(300);
  EXPECT_NEAR(picture->fillAmount(), 0.5f, 1e-4f);
  frames(300);
  // Ten seconds of single-precision frame steps end a hair short of full.
  EXPECT_GT(picture->fillAmount(), 0.999f);
  EXPECT_LT(picture->fillAmount(), 1.0f);
  frames(1);
  EXPECT_EQ(picture->fillAmount(), 0.0f);
  EXPECT_EQ(filler->currentAmount, 0.0f);
  // 600 frames end just short of full, so the wrap to empty takes one more.
  EXPECT_EQ(framesUntilRestart(), 601);  // the next round is as long
}

TEST_F(FillIndicator, SpeedSetsTheRoundsLength) {
  open();
  // 100 / 50 = 2 s, or 120 frames, with one more allowed for the same rounding.
  filler->Speed = 50.0f;  // two seconds a round
  const int round = framesUntilRestart();
  EXPECT_GE(round, 120);
  EXPECT_LE(round, 121);
}

TEST_F(FillIndicator, APausedGameHoldsTheIndicator) {
  open();
  frames(120);
  const float before = picture->fillAmount();
  // At time scale 0 frames still run but add no game time, so the fill must stay exactly equal,
  // not merely close.
  engine.time().timeScale = 0.0f;
  frames(1000);
  EXPECT_EQ(picture->fillAmount(), before);
  engine.time().timeScale = 1.0f;
  frames(1);
  EXPECT_GT(picture->fillAmount(), before);
}

TEST_F(FillIndicator, ShowingItAgainStartsFromEmpty) {
  open();
  frames(300);
  object->setActive(false);
  object->setActive(true);
  frames(1);
  // One frame from empty adds 10 / 60, a fill of about 0.0017; had the earlier five seconds been
  // kept it would be near 0.5.
  EXPECT_NEAR(picture->fillAmount(), 10.0f * kFrame / 100.0f, 1e-6f);
}

TEST_F(FillIndicator, WithoutAPictureItLogsOnce) {
  open(true, false);
  // A hundred frames without a picture, yet a single message: the warning is not repeated per
  // frame.
  frames(100);
  EXPECT_EQ(log.count("Filler: no picture on Indicator"), 1u);
}

}  // namespace
}  // namespace vondra::loading_test
