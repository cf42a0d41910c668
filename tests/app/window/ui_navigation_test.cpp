// Only a build with the window has these.
#if defined(VONDRA_HAS_WINDOW)

#include "app/window/ui_navigation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/selection.h"
#include "platform/ui/ui_rect.h"
#include "platform/vehicle/car_controller.h"
#include "scenes/widgets/ui_builder.h"

namespace vondra::app {
namespace {

using platform::GameObject;
using Move = UiNavigation::Move;

const platform::Vec2 kScreen{1280.0f, 720.0f};

// Sets the keycode and modifiers and leaves the scancode at zero, so navigation has to go by the
// key's meaning and not by its place.
SDL_Event keyDown(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.keysym.mod = mod;
  return event;
}

// Three buttons in reading order A B / C, plus one hidden and one switched off.
class UiNavigationTest : public ::testing::Test {
 protected:
  // The buttons are made in the order C, B, A, so a list in creation order would fail the tests. B
  // sits 5 units lower than A, which must still count as the same row. Hidden lies between A and
  // B, and Off between A and C, so each is in the way of a move that has to skip it.
  void SetUp() override {
    engine.loadSceneNow("Menu", [this](platform::Scene& scene) {
      GameObject& canvas = scenes::canvasObject(scene, "Canvas");
      c = &scenes::buttonAt(scene, canvas, "C", {120.0f, 400.0f}, {100.0f, 50.0f});
      b = &scenes::buttonAt(scene, canvas, "B", {500.0f, 105.0f}, {100.0f, 50.0f});
      a = &scenes::buttonAt(scene, canvas, "A", {100.0f, 100.0f}, {100.0f, 50.0f});
      hidden = &scenes::buttonAt(scene, canvas, "Hidden", {300.0f, 100.0f}, {100.0f, 50.0f});
      hidden->setActive(false);
      off = &scenes::buttonAt(scene, canvas, "Off", {100.0f, 250.0f}, {100.0f, 50.0f});
      off->getComponent<platform::Button>()->interactable = false;
      a->getComponent<platform::Button>()->bind([this] { ++pressesOfA; });
    });
  }
  // Null as long as nothing has been selected.
  GameObject* selected() { return engine.service<platform::Selection>().current(); }

  // Declared before the engine, which is built with it; members are destroyed in reverse order, so
  // the log also outlives the engine.
  platform::DebugLog log;
  platform::Engine engine{log};
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  GameObject* c = nullptr;
  GameObject* hidden = nullptr;
  GameObject* off = nullptr;
  int pressesOfA = 0;
  UiNavigation navigation;
};

TEST_F(UiNavigationTest, OnlyUsableControlsCountInReadingOrder) {
  EXPECT_EQ(reachableControls(engine, kScreen), (std::vector<GameObject*>{a, b, c}));
}

TEST_F(UiNavigationTest, TabGoesRoundInReadingOrderAndShiftTabBack) {
  // With nothing selected, Next starts at the first control and Previous at the last. Both wrap
  // round at the ends, and a start that is no longer in the list is treated like no selection.
  EXPECT_EQ(controlAfterMove(engine, nullptr, Move::Next, kScreen), a);
  EXPECT_EQ(controlAfterMove(engine, a, Move::Next, kScreen), b);
  EXPECT_EQ(controlAfterMove(engine, c, Move::Next, kScreen), a);
  EXPECT_EQ(controlAfterMove(engine, a, Move::Previous, kScreen), c);
  EXPECT_EQ(controlAfterMove(engine, nullptr, Move::Previous, kScreen), c);
  EXPECT_EQ(controlAfterMove(engine, hidden, Move::Next, kScreen), a);  // no longer reachable
}

TEST_F(UiNavigationTest, ArrowsGoToTheNearestControlThatWay) {
  // Passes over Hidden, which is nearer, and accepts B although it is 5 units lower.
  EXPECT_EQ(controlAfterMove(engine, a, Move::Right, kScreen), b);
  // Passes over Off at 250 to reach C at 400, which is 20 units to the side: a move need not be
  // exactly straight.
  EXPECT_EQ(controlAfterMove(engine, a, Move::Down, kScreen), c);
  EXPECT_EQ(controlAfterMove(engine, b, Move::Left, kScreen), a);
  EXPECT_EQ(controlAfterMove(engine, a, Move::Up, kScreen), a);  // nothing above: stays
}

TEST_F(UiNavigationTest, AControlCoveredByAnotherIsNotReached) {
  // A dialog drawn later, whose button lies over A's centre.
  GameObject& canvas = *engine.find("Canvas");
  // Filled in by the setup function, so it can be compared with the list once instantiate has
  // returned.
  GameObject* over = nullptr;
  engine.instantiate(
      [&](GameObject& object) {
        auto& rect = object.addComponent<platform::UiRect>();
        rect.anchor = platform::UiRect::Anchor::TopLeft;
        // Starts at the position given to A but measures 300 by 120 against 100 by 50, and ends
        // well short of B at 500.
        rect.position = {100.0f, 100.0f};
        rect.size = {300.0f, 120.0f};
        object.addComponent<platform::Button>();
        over = &object;
      },
      "Dialog", &canvas);
  const auto controls = reachableControls(engine, kScreen);
  EXPECT_EQ(std::find(controls.begin(), controls.end(), a), controls.end());
  EXPECT_NE(std::find(controls.begin(), controls.end(), over), controls.end());
}

// Enter acts on the current selection, so the first one, with nothing selected, does nothing; Tab
// then selects A and Enter presses it.
TEST_F(UiNavigationTest, EnterPressesTheSelectedControlAndOnlyAReachableOne) {
  EXPECT_EQ(navigation.handle(engine, keyDown(SDLK_RETURN), kScreen), UiNavigation::Action::None);
  EXPECT_EQ(navigation.handle(engine, keyDown(SDLK_TAB), kScreen), UiNavigation::Action::Moved);
  EXPECT_EQ(selected(), a);
  EXPECT_EQ(navigation.handle(engine, keyDown(SDLK_RETURN), kScreen),
            UiNavigation::Action::Pressed);
  EXPECT_EQ(pressesOfA, 1);
  // The selection may still point at A, so Enter has to check again that the control can be
  // reached. The count staying at 1 shows that the button's action didn't run.
  a->setActive(false);
  EXPECT_EQ(navigation.handle(engine, keyDown(SDLK_RETURN), kScreen), UiNavigation::Action::None);
  EXPECT_EQ(pressesOfA, 1);
}

TEST_F(UiNavigationTest, WhileACarIsDrivenTheArrowsSteerAndTabStillMoves) {
  // Before there is a car the same arrow does move the selection, which shows that the None below
  // is due to the car.
  EXPECT_EQ(navigation.handle(engine, keyDown(SDLK_DOWN), kScreen), UiNavigation::Action::Moved);
  // The car has nothing but its controller, so the presence of that component in the scene is what
  // takes the arrows away from the menu.
  engine.instantiate([](GameObject& car) { car.addComponent<platform::CarController>(); }, "Car");
  EXPECT_EQ(navigation.handle(engine, keyDown(SDLK_DOWN), kScreen), UiNavigation::Action::None);
  EXPECT_EQ(navigation.handle(engine, keyDown(SDLK_TAB, KMOD_LSHIFT), kScreen),
            UiNavigation::Action::Moved);
}

}  // namespace
}  // namespace vondra::app

#endif  // VONDRA_HAS_WINDOW
