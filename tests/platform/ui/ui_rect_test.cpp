/*
 * Checks where UI rectangles land on screens of different sizes and which control a pointer
 * position reaches. Most tests build a scene, run a frame and then query it with a screen size as
 * an argument, so one scene serves several screens. Expected rectangles are written in the 1280 x
 * 720 reference layout and converted by the scale and the centring offset. The hit tests share two
 * overlapping canvases and change controls, groups and sorting orders to see what the pointer
 * reaches next.
 */
#include "platform/ui/ui_rect.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"

namespace vondra::platform {

void PrintTo(const UiRect::Rect& r, std::ostream* out) {
  *out << "{" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "}";
}

namespace {

using Anchor = UiRect::Anchor;

// Compares field by field with a tolerance of a few units in the last place, since scaled
// coordinates are rounded. The checks are not fatal, so one failing case still lets the later ones
// run.
void expectRect(const UiRect::Rect& actual, const UiRect::Rect& expected, const char* what) {
  EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
  EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
  EXPECT_FLOAT_EQ(actual.width, expected.width) << what;
  EXPECT_FLOAT_EQ(actual.height, expected.height) << what;
}

// `position` leads from the anchor to the rect's pivot, with y growing downwards. With pivot {0,
// 0} and a TopLeft anchor it is simply the top left corner; with the default pivot it is the
// centre.
GameObject& element(Scene& s, GameObject& parent, const char* name, Anchor anchor, Vec2 position,
                    Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
  GameObject& object = s.createObject(name, &parent);
  auto& rect = object.addComponent<UiRect>();
  rect.anchor = anchor;
  rect.position = position;
  rect.size = size;
  rect.pivot = pivot;
  return object;
}

TEST(UiRectLayout, PlacesEachAnchorOnBothScreenSizes) {
  struct Case {
    const char* name;
    Anchor anchor;
    Vec2 position;
    Vec2 size;
    Vec2 pivot;
    UiRect::Rect reference;  // in the 1280 x 720 layout
  };
  const Vec2 box{200.0f, 100.0f};
  // TopRight as an example: the anchor is at x 1280, position -10 puts the pivot at 1270, and
  // pivot 1 means the right edge, so the left edge is 1270 - 200 = 1070. Stretch takes its margins
  // off the parent instead: 1280 - 10 - 30 = 1240 wide and 720 - 20 - 40 = 660 high.
  const Case cases[] = {
      {"Center", Anchor::Center, {0, 0}, box, {0.5f, 0.5f}, {540, 310, 200, 100}},
      {"Center moved", Anchor::Center, {30, -20}, box, {0.5f, 0.5f}, {570, 290, 200, 100}},
      {"TopLeft", Anchor::TopLeft, {10, 20}, box, {0, 0}, {10, 20, 200, 100}},
      {"TopLeft centred pivot", Anchor::TopLeft, {110, 70}, box, {0.5f, 0.5f}, {10, 20, 200, 100}},
      {"Top", Anchor::Top, {0, 10}, box, {0.5f, 0}, {540, 10, 200, 100}},
      {"TopRight", Anchor::TopRight, {-10, 10}, box, {1, 0}, {1070, 10, 200, 100}},
      {"Left", Anchor::Left, {10, 0}, box, {0, 0.5f}, {10, 310, 200, 100}},
      {"Right", Anchor::Right, {-10, 0}, box, {1, 0.5f}, {1070, 310, 200, 100}},
      {"BottomLeft", Anchor::BottomLeft, {10, -10}, box, {0, 1}, {10, 610, 200, 100}},
      {"Bottom", Anchor::Bottom, {0, -10}, box, {0.5f, 1}, {540, 610, 200, 100}},
      {"BottomRight", Anchor::BottomRight, {-10, -10}, box, {1, 1}, {1070, 610, 200, 100}},
      // Stretch: position = left/top margins, size = right/bottom margins.
      {"Stretch", Anchor::Stretch, {10, 20}, {30, 40}, {0.5f, 0.5f}, {10, 20, 1240, 660}},
      {"Stretch full", Anchor::Stretch, {0, 0}, {0, 0}, {0, 0}, {0, 0, 1280, 720}},
  };
  DebugLog log;
  Engine engine(log);
  // Filled in table order, so objects[i] belongs to cases[i].
  std::vector<GameObject*> objects;
  engine.loadSceneNow("Test", [&](Scene& s) {
    GameObject& canvas = s.createObject("Canvas");
    canvas.addComponent<Canvas>();
    for (const Case& c : cases)
      objects.push_back(&element(s, canvas, c.name, c.anchor, c.position, c.size, c.pivot));
  });
  engine.frame(1.0f / 60);

  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    expectRect(screenRectOf(*objects[i], {1280, 720}), c.reference, c.name);
    // 1600 x 1200 is taller than 16:9: scaled by 1600/1280 = 1.25, 150 px bars above and below.
    const UiRect::Rect& r = c.reference;
    expectRect(screenRectOf(*objects[i], {1600, 1200}),
               {r.x * 1.25f, 150 + r.y * 1.25f, r.width * 1.25f, r.height * 1.25f}, c.name);
  }
  // Plain numbers as a check on the formula in the loop: 10 * 1.25 = 12.5 and 150 + 20 * 1.25 =
  // 175. Index 2 is the TopLeft row, so a row inserted before it would shift this check to another
  // object.
  expectRect(screenRectOf(*objects[2], {1600, 1200}), {12.5f, 175, 250, 125}, "TopLeft by hand");
}

TEST(UiRectLayout, CanvasScaleKeepsTheWholeLayoutVisibleAndCentred) {
  struct Case {
    Vec2 screen;
    float factor;
    Vec2 offset;
  };
  // The factor is the smaller of width / 1280 and height / 720, and the space left over is split
  // evenly. For 720 x 1280 that is 0.5625, the layout is 405 high, and (1280 - 405) / 2 = 437.5.
  // An empty screen gives zeros throughout.
  const Case cases[] = {
      {{1280, 720}, 1.0f, {0, 0}},         {{1920, 1080}, 1.5f, {0, 0}},
      {{1600, 1200}, 1.25f, {0, 150}},     {{2560, 720}, 1.0f, {640, 0}},
      {{720, 1280}, 0.5625f, {0, 437.5f}}, {{0, 0}, 0.0f, {0, 0}},
  };
  for (const Case& c : cases) {
    const CanvasScale scale = canvasScale(c.screen);
    EXPECT_FLOAT_EQ(scale.factor, c.factor) << c.screen.x << "x" << c.screen.y;
    EXPECT_FLOAT_EQ(scale.offset.x, c.offset.x) << c.screen.x << "x" << c.screen.y;
    EXPECT_FLOAT_EQ(scale.offset.y, c.offset.y) << c.screen.x << "x" << c.screen.y;
  }
}

TEST(UiRectLayout, NestsInTheParentsRectAndSkipsObjectsWithoutOne) {
  DebugLog log;
  Engine engine(log);
  GameObject* inner = nullptr;
  GameObject* loose = nullptr;
  engine.loadSceneNow("Test", [&](Scene& s) {
    GameObject& canvas = s.createObject("Canvas");
    canvas.addComponent<Canvas>();
    GameObject& panel =
        element(s, canvas, "Panel", Anchor::TopLeft, {100, 100}, {400, 200}, {0, 0});
    GameObject& group = s.createObject("Group", &panel);  // no rect of its own
    // Group has no rect, so Inner is laid out in Panel, which ends at (500, 300). Its bottom right
    // corner goes there, which puts its top left at (450, 250).
    inner = &element(s, group, "Inner", Anchor::BottomRight, {0, 0}, {50, 50}, {1, 1});
    GameObject& nowhere = s.createObject("NotUi");
    // Has a rect but no Canvas above it, for which an all-zero rect is expected.
    loose = &element(s, nowhere, "Loose", Anchor::TopLeft, {10, 10}, {50, 50}, {0, 0});
  });
  engine.frame(1.0f / 60);
  expectRect(screenRectOf(*inner, {1280, 720}), {450, 250, 50, 50}, "inner");
  expectRect(screenRectOf(*inner, {2560, 1440}), {900, 500, 100, 100}, "inner doubled");
  expectRect(screenRectOf(*loose, {1280, 720}), {0, 0, 0, 0}, "under no canvas");
}

// Two canvases whose buttons overlap at the reference point (150, 150). The front canvas is
// made first but sorts above the other.
class HitTestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.loadSceneNow("Test", [&](Scene& s) {
      GameObject& front = s.createObject("Front");
      front.addComponent<Canvas>().sortingOrder = 5;
      GameObject& back = s.createObject("Back");
      back.addComponent<Canvas>().sortingOrder = 0;
      // Behind and Panel both span 100 to 300 in x and y. Inner spans 100 to 200, so (150, 150)
      // lies in all three and (250, 250) only in the two larger ones.
      behind = &element(s, back, "Behind", Anchor::TopLeft, {100, 100}, {200, 200}, {0, 0});
      behind->addComponent<Button>();
      panel = &element(s, front, "Panel", Anchor::TopLeft, {100, 100}, {200, 200}, {0, 0});
      panel->addComponent<Toggle>();
      inner = &element(s, *panel, "Inner", Anchor::TopLeft, {0, 0}, {100, 100}, {0, 0});
      innerButton = &inner->addComponent<Button>();
      // A picture drawn over everything does not catch the pointer.
      element(s, front, "Picture", Anchor::Stretch, {0, 0}, {0, 0}).addComponent<Image>();
    });
    engine.frame(1.0f / 60);
  }
  // `point` is in pixels of `screen`, not in reference units.
  GameObject* hit(Vec2 point, Vec2 screen = {1280, 720}) { return hitTest(engine, point, screen); }

  DebugLog log;
  Engine engine{log};
  GameObject* behind = nullptr;
  GameObject* panel = nullptr;
  GameObject* inner = nullptr;
  Button* innerButton = nullptr;
};

TEST_F(HitTestTest, PicksTheTopMostUsableControl) {
  EXPECT_EQ(hit({150, 150}), inner);    // child drawn over its parent, front canvas over back
  EXPECT_EQ(hit({250, 250}), panel);    // outside the child
  EXPECT_EQ(hit({50, 50}), nullptr);    // nothing there
  EXPECT_EQ(hit({300, 300}), nullptr);  // right and bottom edges are outside
  // On a 1600 x 1200 screen the reference point (150, 150) is at (187.5, 337.5).
  EXPECT_EQ(hit({187.5f, 337.5f}, {1600, 1200}), inner);
  // At this size the pixel maps to reference (120, 0), while the controls only begin at y 100.
  EXPECT_EQ(hit({150, 150}, {1600, 1200}), nullptr);  // in the bar above the layout

  // The order runs from back to front and includes the canvases themselves: Back, Behind, Front,
  // Panel, Inner, Picture. Back leads although it was made second, because its sorting order is
  // lower.
  const auto order = uiDrawOrder(engine);
  ASSERT_EQ(order.size(), 6u);
  EXPECT_EQ(order.front()->name, "Back");
  EXPECT_EQ(order.back()->name, "Picture");
}

// The steps build on each other: each takes something out of reach and leaves the earlier changes
// standing unless it undoes them, so their order matters.
TEST_F(HitTestTest, PassesOverControlsThePlayerCannotUse) {
  innerButton->interactable = false;
  EXPECT_EQ(hit({150, 150}), panel);
  // The group covers Panel and its children, so the pointer falls through to the other canvas.
  panel->addComponent<CanvasGroup>().blocksRaycasts = false;
  EXPECT_EQ(hit({150, 150}), behind);
  panel->getComponent<CanvasGroup>()->blocksRaycasts = true;
  panel->getComponent<CanvasGroup>()->interactable = false;
  EXPECT_EQ(hit({150, 150}), behind);
  engine.activeScene().findPath("Front")->setActive(false);
  // Makes the group usable again, so that only the inactive canvas still keeps Panel out.
  panel->getComponent<CanvasGroup>()->interactable = true;
  EXPECT_EQ(hit({150, 150}), behind);
  behind->getComponent<Button>()->setEnabled(false);
  EXPECT_EQ(hit({150, 150}), nullptr);
}

// A picture over everything marked as a raycast target, as a panel's shade: the pointer stops on
// it and reaches only the controls drawn over it, its own buttons.
TEST_F(HitTestTest, APictureThatCatchesThePointerHidesWhatLiesBehindIt) {
  GameObject* shade = engine.activeScene().findPath("Front/Picture");
  ASSERT_NE(shade, nullptr);
  // A child of the picture, so it is drawn over it and stays reachable once the picture catches
  // the pointer.
  GameObject& own =
      element(engine.activeScene(), *shade, "Own", Anchor::TopLeft, {400, 400}, {100, 100}, {0, 0});
  own.addComponent<Button>();
  engine.frame(1.0f / 60);
  EXPECT_EQ(hit({150, 150}), inner);  // a plain picture lets the pointer through
  auto* image = shade->getComponent<Image>();
  image->raycastTarget = true;
  // The result is null and not the picture: it stops the pointer but is no control itself.
  EXPECT_EQ(hit({150, 150}), nullptr);
  EXPECT_EQ(hit({50, 50}), nullptr);
  EXPECT_EQ(hit({450, 450}), &own);
  // A group that lets the pointer through, or the picture switched off, lets it through.
  auto& group = shade->addComponent<CanvasGroup>();
  group.blocksRaycasts = false;
  EXPECT_EQ(hit({150, 150}), inner);
  group.blocksRaycasts = true;
  // Only the Image component is switched off; the object stays active. The group blocks again by
  // now, so this tests the image alone.
  image->setEnabled(false);
  EXPECT_EQ(hit({150, 150}), inner);
}

TEST_F(HitTestTest, EqualSortingOrdersKeepSceneOrder) {
  // No frame runs between this change and the query, so the hit test has to use the sorting order
  // as it is at the call.
  engine.activeScene().findPath("Front")->getComponent<Canvas>()->sortingOrder = 0;
  // Front was made first, so Back is drawn over it now.
  EXPECT_EQ(hit({150, 150}), behind);
}

}  // namespace
}  // namespace vondra::platform
