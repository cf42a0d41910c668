/*
 * Drives a PointerPresses object with downs, moves and ups at chosen window points and checks
 * which canvas control reacts, and when. The fixture loads a small scene into a real engine, and
 * the buttons' bindings write to one shared list, so a test sends points in and compares that
 * list, the returned Release or the held controls. A press is opened by down under a pointer id
 * and closed by up under the same id. Between the two it can also be ended by cancelAll, which
 * still runs the release bindings, or by forgetAll, which runs none.
 */
#if defined(VONDRA_HAS_WINDOW)

#include "app/ui_draw/pointer_presses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selection.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_rect.h"

namespace vondra::app {
namespace {

using platform::GameObject;
using platform::UiRect;
using platform::Vec2;

const Vec2 kReference{1280, 720};

// Two overlapping buttons ("Back" drawn over the right half of "Play"), a toggle and an input
// field; every press records what was selected when its binding ran.
class PointerPressesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.loadSceneNow("Test", [&](platform::Scene& s) {
      GameObject& canvas = s.createObject("Canvas");
      canvas.addComponent<platform::Canvas>();
      // Play covers x 100 to 300 and Back x 200 to 400, both y 100 to 200. So x 150 is Play alone,
      // x 250 is both and x 350 is Back alone; creation order decides which is on top, so swapping
      // these two lines would change the expected results.
      play = &button(s, canvas, "Play", {100, 100}, {200, 100});
      back = &button(s, canvas, "Back", {200, 100}, {200, 100});
      sound = &place(s, canvas, "Sound", {100, 300}, {100, 50});
      sound->addComponent<platform::Toggle>();
      name = &place(s, canvas, "Name", {100, 400}, {300, 50});
      name->addComponent<platform::InputField>();
    });
  }

  GameObject& place(platform::Scene& s, GameObject& parent, std::string n, Vec2 at, Vec2 size) {
    GameObject& object = s.createObject(std::move(n), &parent);
    auto& rect = object.addComponent<UiRect>();
    // With a top-left anchor and a zero pivot, position is the object's top-left corner, so the
    // tests can read hits straight from the numbers: Sound at (100, 300) sized 100 x 50 contains
    // (150, 320).
    rect.anchor = UiRect::Anchor::TopLeft;
    rect.pivot = {0, 0};
    rect.position = at;
    rect.size = size;
    return object;
  }
  GameObject& button(platform::Scene& s, GameObject& parent, std::string n, Vec2 at, Vec2 size) {
    GameObject& object = place(s, parent, n, at, size);
    // The name is captured by value because the parameter is gone by the time a press runs this.
    // The selection is read inside the binding, so the recorded text shows whether selecting
    // happened before the click ran.
    object.addComponent<platform::Button>().bind([this, n] {
      GameObject* selected = engine.service<platform::Selection>().current();
      pressed.push_back(n + " with " + (selected != nullptr ? selected->name : "nothing") +
                        " selected");
    });
    return object;
  }
  // Goes down and up at one point with the same pointer and window size, and hands back what the
  // release reported.
  PointerPresses::Release click(Vec2 at, Vec2 screen = kReference) {
    presses.down(engine, PointerPresses::kMouse, at, screen);
    return presses.up(engine, PointerPresses::kMouse, at, screen);
  }

  // The log is declared before the engine that is built on it, so it is also destroyed after it.
  platform::DebugLog log;
  platform::Engine engine{log};
  PointerPresses presses;
  std::vector<std::string> pressed;
  // These point at objects the loaded scene owns; they are set in SetUp and must not be followed
  // once the object is destroyed.
  GameObject* play = nullptr;
  GameObject* back = nullptr;
  GameObject* sound = nullptr;
  GameObject* name = nullptr;
};

TEST_F(PointerPressesTest, AClickPressesTheTopMostControlWhichIsSelectedFirst) {
  const auto release = click({150, 150});
  EXPECT_EQ(release.object, play);
  EXPECT_EQ(release.control, PressedControl::Button);
  click({250, 150});  // where both are, the later-drawn one is on top
  EXPECT_EQ(pressed,
            (std::vector<std::string>{"Play with Play selected", "Back with Back selected"}));
}

TEST_F(PointerPressesTest, PointsMapThroughTheWindowsScaleAndBars) {
  struct Case {
    Vec2 screen;
    Vec2 point;
    const char* expected;  // the button pressed, or "" for none
  };
  // The scale is the smaller of the two ratios to 1280 x 720, and the spare room is split evenly.
  // For 1280 x 1024 that is 1, with (1024 - 720) / 2 = 152 px above, so y 302 becomes 150; for 640
  // x 360 it is 0.5, so x 110 becomes 220.
  const std::vector<Case> cases{
      {{1920, 1080}, {225, 225}, "Play"},  // (150, 150) at 1.5 times
      {{1920, 1080}, {140, 140}, ""},      // just above and left of Play's scaled corner
      {{1280, 1024}, {150, 150}, ""},      // a 152 px bar on top: Play starts at 252
      {{1280, 1024}, {150, 302}, "Play"}, {{640, 360}, {75, 75}, "Play"},
      {{640, 360}, {110, 75}, "Back"},  // (220, 150): Back is on top there
  };
  for (const Case& c : cases) {
    const auto release = click(c.point, c.screen);
    // The conditional yields a std::string, so it is compared with expected by content and not by
    // address.
    EXPECT_EQ(release.object != nullptr ? release.object->name : "", c.expected)
        << c.screen.x << "x" << c.screen.y << " at " << c.point.x << "," << c.point.y;
  }
}

TEST_F(PointerPressesTest, ReleasingAwayFromTheControlPressesNothing) {
  EXPECT_TRUE(presses.down(engine, PointerPresses::kMouse, {150, 150}, kReference));
  EXPECT_EQ(presses.held(), (std::vector<GameObject*>{play}));
  presses.move(PointerPresses::kMouse, {700, 700});
  // The look depends on where the pointer is now, while the hold itself lasts until the release.
  EXPECT_TRUE(presses.pressedLook(engine, kReference).empty());  // no longer over it
  const auto release = presses.up(engine, PointerPresses::kMouse, {700, 700}, kReference);
  // The release still says that a control was being held, which tells it apart from a pointer that
  // went down on nothing.
  EXPECT_TRUE(release.wasHolding);
  EXPECT_EQ(release.object, nullptr);
  // Sliding onto another control and letting go there does not press it either.
  presses.down(engine, PointerPresses::kMouse, {150, 150}, kReference);
  // (350, 150) is on Back alone, so a click there would have shown up in the list.
  presses.up(engine, PointerPresses::kMouse, {350, 150}, kReference);
  EXPECT_TRUE(pressed.empty());
  EXPECT_TRUE(presses.held().empty());
}

TEST_F(PointerPressesTest, UnusableControlsLetThePointerThrough) {
  back->getComponent<platform::Button>()->interactable = false;
  click({250, 150});
  EXPECT_EQ(pressed, (std::vector<std::string>{"Play with Play selected"}));
  auto& group = back->addComponent<platform::CanvasGroup>();
  // Made interactable again so that only the group's blocksRaycasts setting can explain the press
  // reaching Play.
  back->getComponent<platform::Button>()->interactable = true;
  group.blocksRaycasts = false;
  pressed.clear();
  click({250, 150});
  EXPECT_EQ(pressed, (std::vector<std::string>{"Play with Play selected"}));
  // This point is outside all four controls, so down reports that it caught nothing.
  EXPECT_FALSE(presses.down(engine, PointerPresses::kMouse, {900, 600}, kReference));
}

TEST_F(PointerPressesTest, FingersHoldTheirOwnControls) {
  presses.down(engine, 1, {150, 150}, kReference);
  presses.down(engine, 2, {150, 320}, kReference);
  EXPECT_EQ(presses.held().size(), 2u);
  // Finger 2 comes up while finger 1 stays down; only the toggle is released, and Play remains
  // held.
  EXPECT_EQ(presses.up(engine, 2, {150, 320}, kReference).control, PressedControl::Toggle);
  EXPECT_TRUE(sound->getComponent<platform::Toggle>()->isOn());
  EXPECT_EQ(presses.held(), (std::vector<GameObject*>{play}));
  presses.cancelAll();
  // After cancelAll the id holds nothing, so a late up over Play neither finds a control nor
  // clicks.
  EXPECT_EQ(presses.up(engine, 1, {150, 150}, kReference).object, nullptr);
  EXPECT_TRUE(pressed.empty());
}

TEST_F(PointerPressesTest, AnInputFieldIsSelectedForEditing) {
  const auto release = click({150, 420});
  EXPECT_EQ(release.control, PressedControl::InputField);
  EXPECT_EQ(release.object, name);
  EXPECT_EQ(engine.service<platform::Selection>().current(), name);
}

TEST_F(PointerPressesTest, AControlDestroyedWhileHeldIsForgotten) {
  presses.down(engine, PointerPresses::kMouse, {150, 150}, kReference);
  // Only presses and the list are asked from here on; play is not followed again.
  engine.destroy(*play);
  engine.frame(1.0f / 60);
  EXPECT_TRUE(presses.held().empty());
  EXPECT_EQ(presses.up(engine, PointerPresses::kMouse, {150, 150}, kReference).object, nullptr);
  EXPECT_TRUE(pressed.empty());
}

// The window's pointer runs a button's three lists as it moves: press-down when it goes down,
// release when it comes up (wherever), and the click only when it comes up over the button.
TEST_F(PointerPressesTest, PressDownAndReleaseRunAsThePointerGoesDownAndUp) {
  std::vector<std::string> events;
  auto* hold = play->getComponent<platform::Button>();
  hold->bindPointerDown([&] { events.push_back("down"); });
  hold->bindPointerUp([&] { events.push_back("up"); });
  // Adds to the recording binding made in SetUp and does not replace it, which is why the last
  // check still finds Play's entry.
  hold->bind([&] { events.push_back("click"); });

  struct Case {
    const char* name;
    Vec2 upAt;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"released over it", {150, 150}, {"down", "up", "click"}},
      {"slid off and released", {700, 700}, {"down", "up"}},
      {"slid onto another button", {350, 150}, {"down", "up"}},
  };
  for (const Case& c : cases) {
    events.clear();
    EXPECT_TRUE(presses.down(engine, PointerPresses::kMouse, {150, 150}, kReference));
    EXPECT_EQ(events, std::vector<std::string>{"down"}) << c.name;  // before any release
    EXPECT_EQ(hold->heldBy(), 1) << c.name;
    presses.up(engine, PointerPresses::kMouse, c.upAt, kReference);
    // The release binding runs before the click, and it runs even when the pointer comes up
    // elsewhere.
    EXPECT_EQ(events, c.expected) << c.name;
    EXPECT_EQ(hold->heldBy(), 0) << c.name;
  }
  // Play's own click binding ran once, Back under the slide never.
  EXPECT_EQ(pressed, std::vector<std::string>{"Play with Play selected"});
}

TEST_F(PointerPressesTest, LettingEveryPointerGoReleasesTheHeldButtonsWithoutAClick) {
  std::vector<std::string> events;
  auto* hold = play->getComponent<platform::Button>();
  hold->bindPointerDown([&] { events.push_back("down"); });
  hold->bindPointerUp([&] { events.push_back("up"); });
  presses.down(engine, 1, {150, 150}, kReference);
  presses.down(engine, 2, {160, 160}, kReference);  // a second finger on the same button
  EXPECT_EQ(hold->heldBy(), 2);
  presses.cancelAll();  // an ad covers the game
  // Each finger counts as its own press: two downs raise heldBy to 2, and cancelling gives one up
  // for each of them.
  EXPECT_EQ(events, (std::vector<std::string>{"down", "down", "up", "up"}));
  EXPECT_EQ(hold->heldBy(), 0);
  EXPECT_TRUE(pressed.empty());

  events.clear();
  presses.down(engine, 1, {150, 150}, kReference);
  presses.forgetAll();  // the game is going: nothing runs
  EXPECT_EQ(events, std::vector<std::string>{"down"});
}

TEST_F(PointerPressesTest, AButtonHiddenByItsOwnPressDownStillGetsItsRelease) {
  std::vector<std::string> events;
  auto* hold = play->getComponent<platform::Button>();
  // The button is already inactive when the pointer comes up, so the release has to go to the
  // control that was held, not to whatever is under the point.
  hold->bindPointerDown([&] { play->setActive(false); });
  hold->bindPointerUp([&] { events.push_back("up"); });
  presses.down(engine, PointerPresses::kMouse, {150, 150}, kReference);
  presses.up(engine, PointerPresses::kMouse, {150, 150}, kReference);
  EXPECT_EQ(events, std::vector<std::string>{"up"});
  EXPECT_TRUE(pressed.empty());  // hidden: no click
}

}  // namespace
}  // namespace vondra::app

#endif
