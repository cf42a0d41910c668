// A panel that calls up the medium rectangle lays itself out clear of it each time it is shown,
// for the place the ad manager puts it in then; what it shows and hides stays the scene's.
// (Whether every real panel then fits at every place is the layout test's business.)

#include "ads/beside_medium_rectangle.h"

#include <gtest/gtest.h>

#include <string>

#include "ads_test_scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace vondra::ads_test {
namespace {

using platform::GameObject;
using platform::Vec2;
using Arrangement = BesideMediumRectangle::Arrangement;

class BesideMediumRectangleTest : public AdsScene {
 protected:
  // A hidden card panel as the level scenes build one, for the rectangle on the left.
  void startWithCard(Arrangement arrangement, bool withManager = true) {
    const auto build = [this, arrangement](platform::Scene& scene) {
      GameObject& canvas = scene.createObject("Canvas");
      canvas.addComponent<platform::Canvas>();
      panel = &scene.createObject("Panel", &canvas);
      piece(scene, "Card", {950, 406}, {620, 448});
      piece(scene, "SideCard", {950, 406}, {620, 448}).setActive(false);
      piece(scene, "Title", {950, 215}, {580, 70});
      piece(scene, "Next", {950, 420}, {300, 80}).addComponent<platform::Button>();
      piece(scene, "Restart", {810, 540}, {220, 64}).addComponent<platform::Button>();
      piece(scene, "Home", {1090, 540}, {220, 64}).addComponent<platform::Button>();
      for (int level : {2, 3}) {
        piece(scene, std::to_string(level), {700.0f + 150.0f * level, 300}, {110, 100})
            .addComponent<platform::Button>();
        GameObject& locked = piece(scene, "Locked" + std::to_string(level),
                                   {700.0f + 150.0f * level, 300}, {110, 100});
        locked.addComponent<platform::Button>();
        locked.setActive(false);
      }
      panel->addComponent<BesideMediumRectangle>().arrangement = arrangement;
      panel->setActive(false);
    };
    if (withManager) {
      start({}, build);
    } else {
      engine.loadSceneNow("Bare", build);
      frames(1);
    }
  }
  GameObject& piece(platform::Scene& scene, const std::string& name, Vec2 centre, Vec2 size) {
    GameObject& object = scene.createObject(name, panel);
    auto& rect = object.addComponent<platform::UiRect>();
    rect.anchor = platform::UiRect::Anchor::TopLeft;
    rect.position = centre;
    rect.size = size;
    object.addComponent<platform::Image>();
    return object;
  }
  void place(MediumAdsPosition where) {
    manager->adUnits.mediumRectangleIds.MediumRectanglePosition = where;
  }
  void show() {
    panel->setActive(false);
    panel->setActive(true);
  }
  Vec2 centreOf(const std::string& name) const {
    return panel->findChild(name)->getComponent<platform::UiRect>()->position;
  }
  Vec2 sizeOf(const std::string& name) const {
    return panel->findChild(name)->getComponent<platform::UiRect>()->size;
  }
  bool shown(const std::string& name) const { return panel->findChild(name)->activeSelf(); }

  GameObject* panel = nullptr;
};

const MediumAdsPosition kMiddle = static_cast<MediumAdsPosition>(4);

TEST_F(BesideMediumRectangleTest, OnTheLeftThePanelStaysAsBuiltOnTheRightItMovesAcross) {
  startWithCard(Arrangement::Card);
  for (MediumAdsPosition left : {MediumAdsPosition::TopLeft, MediumAdsPosition::BottomLeft}) {
    place(left);
    show();
    EXPECT_EQ(centreOf("Title"), Vec2(950, 215));
    EXPECT_EQ(centreOf("Restart"), Vec2(810, 540));
    EXPECT_FALSE(shown("SideCard"));
  }
  for (MediumAdsPosition right : {MediumAdsPosition::TopRight, MediumAdsPosition::BottomRight}) {
    place(right);
    show();
    EXPECT_EQ(centreOf("Title"), Vec2(330, 215));
    EXPECT_EQ(centreOf("Card"), Vec2(330, 406));
    EXPECT_EQ(centreOf("Home"), Vec2(470, 540));
    EXPECT_EQ(sizeOf("Home"), Vec2(220, 64));
    EXPECT_FALSE(shown("SideCard"));
  }
}

// Round the middle: the card and its words in the left column, its second half and the buttons,
// row by row at the heights built, in the right one; the column beside the ad is 310 wide.
TEST_F(BesideMediumRectangleTest, ACardSplitsRoundAMiddleRectangle) {
  startWithCard(Arrangement::Card);
  place(kMiddle);
  show();
  EXPECT_TRUE(shown("SideCard"));
  EXPECT_EQ(centreOf("Card"), Vec2(170, 406));
  EXPECT_EQ(sizeOf("Card"), Vec2(310, 448));
  EXPECT_EQ(centreOf("SideCard"), Vec2(1110, 406));
  EXPECT_EQ(centreOf("Title"), Vec2(170, 215));
  EXPECT_EQ(sizeOf("Title").x, 290.0f);
  EXPECT_EQ(centreOf("Next"), Vec2(1110, 420));
  // Restart and Home share their row, side by side in the column, in their order.
  EXPECT_EQ(centreOf("Restart").y, 540.0f);
  EXPECT_EQ(centreOf("Home").y, 540.0f);
  EXPECT_LT(centreOf("Restart").x + sizeOf("Restart").x * 0.5f,
            centreOf("Home").x - sizeOf("Home").x * 0.5f);
  EXPECT_GE(centreOf("Restart").x - sizeOf("Restart").x * 0.5f, 955.0f);
  EXPECT_LE(centreOf("Home").x + sizeOf("Home").x * 0.5f, 1265.0f);
  // Back to a corner: every piece where it was built, the second half hidden again.
  place(MediumAdsPosition::TopLeft);
  show();
  EXPECT_EQ(centreOf("Card"), Vec2(950, 406));
  EXPECT_EQ(sizeOf("Card"), Vec2(620, 448));
  EXPECT_EQ(centreOf("Home"), Vec2(1090, 540));
  EXPECT_FALSE(shown("SideCard"));
}

// Level buttons round the middle: level by level, the open and the locked button of a level in
// one place, the left column first; whether each is shown is left to the director.
TEST_F(BesideMediumRectangleTest, LevelButtonsKeepTheirOrderAndTheirShownState) {
  startWithCard(Arrangement::Tiles);
  place(kMiddle);
  show();
  EXPECT_EQ(centreOf("2"), centreOf("Locked2"));
  EXPECT_EQ(centreOf("3"), centreOf("Locked3"));
  EXPECT_EQ(centreOf("2").y, centreOf("3").y);
  EXPECT_LT(centreOf("2").x, centreOf("3").x);
  EXPECT_LT(centreOf("3").x, 340.0f);  // left of the ad
  EXPECT_TRUE(shown("2"));
  EXPECT_FALSE(shown("Locked2"));
  // The other buttons stand along the foot below the ad.
  for (const char* foot : {"Next", "Restart", "Home"}) EXPECT_GT(centreOf(foot).y, 610.0f) << foot;
}

TEST_F(BesideMediumRectangleTest, WithoutAnAdManagerThePanelStaysAsBuilt) {
  startWithCard(Arrangement::Card, false);
  ASSERT_EQ(AdsManager::Instance, nullptr);
  panel->setActive(true);
  EXPECT_EQ(centreOf("Title"), Vec2(950, 215));
  EXPECT_FALSE(shown("SideCard"));
}

}  // namespace
}  // namespace vondra::ads_test
