/*
 * Presses keys through the engine's input and counts how often a ButtonShortcut sets off the
 * Button on the same object. The fixture loads a scene with that button and an inactive cover
 * lying over it, and the bound callback does the counting. Tests send a key and run the frame that
 * handles it, then compare the count. The parameterised cases first put the button out of a
 * click's reach and expect the count to stay at zero.
 */
#include "platform/ui/button_shortcut.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/selection.h"
#include "platform/ui/ui_rect.h"

namespace vondra::platform {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A canvas with the ENGINE-like button (a shortcut on the engine key) and a second canvas drawn
// over it, empty until a case puts a control there.
class ButtonShortcutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.loadSceneNow("Test", [&](Scene& s) {
      GameObject& canvas = s.createObject("Controls");
      canvas.addComponent<Canvas>();
      button = &placed(s, canvas, "Engine", {1190.0f, 300.0f}, {160.0f, 90.0f});
      auto& control = button->addComponent<Button>();
      control.bind([this] { ++presses; });
      shortcut = &button->addComponent<ButtonShortcut>();
      shortcut->key = Key::Engine;
      GameObject& over = s.createObject("Over");
      over.addComponent<Canvas>().sortingOrder = 1;
      // Same centre as the button but larger: x 990 to 1390 and y 200 to 400 against the button's
      // 1110 to 1270 and 255 to 345, so once active it covers the whole button.
      cover = &placed(s, over, "Cover", {1190.0f, 300.0f}, {400.0f, 200.0f});
      cover->setActive(false);
    });
    frame();
  }
  // Gives each object an Image but no control. The cover is therefore a mere picture until a case
  // adds a Button to it.
  static GameObject& placed(Scene& s, GameObject& parent, std::string name, Vec2 centre,
                            Vec2 size) {
    GameObject& object = s.createObject(std::move(name), &parent);
    auto& rect = object.addComponent<UiRect>();
    rect.anchor = UiRect::Anchor::TopLeft;
    rect.position = centre;
    rect.size = size;
    object.addComponent<Image>();
    return object;
  }
  void frame() { engine.frame(kFrame); }
  // The press has to come before the frame that is meant to see it. No release is sent.
  void pressKey(Key key) {
    engine.input().press(key);
    frame();
  }

  DebugLog log;
  Engine engine{log};
  GameObject* button = nullptr;
  ButtonShortcut* shortcut = nullptr;
  GameObject* cover = nullptr;
  int presses = 0;
};

TEST_F(ButtonShortcutTest, ItsKeyPressesTheButtonOnceAPressAsAClickWould) {
  pressKey(Key::Engine);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(engine.service<Selection>().current(), button);
  // The key is down for that frame only.
  frame();
  // Two more frames without a new press must leave the count at 1, so the shortcut does not
  // repeat.
  frame();
  EXPECT_EQ(presses, 1);
  pressKey(Key::Engine);
  EXPECT_EQ(presses, 2);
}

TEST_F(ButtonShortcutTest, OtherKeysDoNothing) {
  for (Key key : {Key::Enter, Key::Back, Key::Brake, Key::Up}) pressKey(key);
  EXPECT_EQ(presses, 0);
}

// The key reaches the button only when a click on it could.
struct Unreachable {
  const char* name;
  // The objects come in as arguments because the fixture's members are protected and the lambdas
  // below stand outside the class.
  void (*make)(ButtonShortcutTest& test, GameObject& button, GameObject& cover);
};

class ButtonShortcutUnreachable : public ButtonShortcutTest,
                                  public ::testing::WithParamInterface<Unreachable> {};

TEST_P(ButtonShortcutUnreachable, TheKeyDoesNotPressIt) {
  GetParam().make(*this, *button, *cover);
  // The change gets a frame of its own, so the key is judged against the scene as changed.
  frame();
  pressKey(Key::Engine);
  EXPECT_EQ(presses, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonShortcutUnreachable,
    ::testing::Values(Unreachable{"Hidden", [](ButtonShortcutTest&, GameObject& b,
                                               GameObject&) { b.parent()->setActive(false); }},
                      Unreachable{"NotInteractable",
                                  [](ButtonShortcutTest&, GameObject& b, GameObject&) {
                                    b.getComponent<Button>()->interactable = false;
                                  }},
                      Unreachable{"InAGroupThatTakesNoInput",
                                  [](ButtonShortcutTest&, GameObject& b, GameObject&) {
                                    // The group sits on the parent, so this checks that the button
                                    // obeys a group above it as well as its own flag.
                                    b.parent()->addComponent<CanvasGroup>().interactable = false;
                                  }},
                      Unreachable{"UnderAnotherControl",
                                  [](ButtonShortcutTest&, GameObject&, GameObject& c) {
                                    // The Button is what makes the cover stop the key; the Image
                                    // alone does not, as the last test shows.
                                    c.addComponent<Button>();
                                    c.setActive(true);
                                  }}),
    [](const ::testing::TestParamInfo<Unreachable>& info) { return info.param.name; });

// A picture over it without a control catches no click, so it stops no key either.
TEST_F(ButtonShortcutTest, APictureOverItStopsNothing) {
  cover->setActive(true);
  frame();
  pressKey(Key::Engine);
  EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace vondra::platform
