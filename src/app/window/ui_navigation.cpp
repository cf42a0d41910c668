/*
 * Lets the keyboard and controllers move a selection among the controls on screen and press the
 * selected one. handle() first looks for a confirming event; otherwise it turns the event into a
 * Move and asks controlAfterMove() where that leads. Both paths call reachableControls(), which
 * works out the usable controls afresh, so no layout is stored here; the selection itself lives in
 * the engine's Selection service. While a CarController exists, the arrows and the D-pad are left
 * to driving and only Tab moves the selection.
 */
#include "app/window/ui_navigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/ui_draw/pointer_presses.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selection.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_rect.h"
#include "platform/vehicle/car_controller.h"

namespace vondra::app {

using platform::GameObject;
using platform::Vec2;
using Move = UiNavigation::Move;

namespace {

// Controls whose centres are this close in height read as one row.
constexpr float kRowTolerance = 12.0f;

bool isControl(const GameObject& object) {
  return object.getComponent<platform::Button>() != nullptr ||
         object.getComponent<platform::Toggle>() != nullptr ||
         object.getComponent<platform::InputField>() != nullptr;
}

Vec2 centreOf(const GameObject& object, Vec2 screenSize) {
  const auto rect = platform::screenRectOf(object, screenSize);
  return {rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
}

// Unit vectors on a screen whose y grows downwards. Next and Previous do not get this far, as
// controlAfterMove() returns for them earlier, so the default stands for Right.
Vec2 directionOf(Move move) {
  switch (move) {
    case Move::Up:
      return {0.0f, -1.0f};
    case Move::Down:
      return {0.0f, 1.0f};
    case Move::Left:
      return {-1.0f, 0.0f};
    default:
      return {1.0f, 0.0f};
  }
}

}  // namespace

std::vector<GameObject*> reachableControls(const platform::Engine& engine, Vec2 screenSize) {
  std::vector<std::pair<Vec2, GameObject*>> found;
  for (GameObject* object : platform::uiDrawOrder(engine)) {
    if (!isControl(*object)) continue;
    const Vec2 centre = centreOf(*object, screenSize);
    // A control counts only if a hit at its centre finds the control itself. One whose centre is
    // covered by something else drops out, even if its edges still show.
    if (platform::hitTest(engine, centre, screenSize) != object) continue;
    found.emplace_back(centre, object);
  }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    if (std::fabs(a.first.y - b.first.y) > kRowTolerance) return a.first.y < b.first.y;
    return a.first.x < b.first.x;
  });
  std::vector<GameObject*> controls;
  controls.reserve(found.size());
  for (const auto& entry : found) controls.push_back(entry.second);
  return controls;
}

GameObject* controlAfterMove(const platform::Engine& engine, const GameObject* from, Move move,
                             Vec2 screenSize) {
  const std::vector<GameObject*> controls = reachableControls(engine, screenSize);
  if (controls.empty()) return nullptr;
  const auto at = std::find(controls.begin(), controls.end(), from);
  // Nothing is selected, or the selected control can no longer be reached: Previous enters at the
  // end of the list, every other move at its start.
  if (at == controls.end()) return move == Move::Previous ? controls.back() : controls.front();
  const auto index = static_cast<std::size_t>(at - controls.begin());
  if (move == Move::Next) return controls[(index + 1) % controls.size()];
  // The size is added before subtracting because the index is unsigned. With 4 controls, going
  // back from index 0 gives (0 + 4 - 1) % 4 = 3, the last one.
  if (move == Move::Previous) return controls[(index + controls.size() - 1) % controls.size()];

  const Vec2 origin = centreOf(**at, screenSize);
  const Vec2 direction = directionOf(move);
  // Remains the answer when nothing lies in the wanted direction, so these four moves stop at the
  // edge where Next and Previous wrap around.
  GameObject* best = *at;
  float bestScore = std::numeric_limits<float>::max();
  for (GameObject* control : controls) {
    if (control == *at) continue;
    const Vec2 offset = centreOf(*control, screenSize) - origin;
    // Splits the offset into the distance along the move (dot product) and the distance to its
    // side (cross product); the direction has length 1, so both are in screen units.
    const float along = offset.x * direction.x + offset.y * direction.y;
    // Leaves out controls behind, level with or barely ahead of the current one.
    if (along <= 1.0f) continue;
    const float across = std::fabs(offset.x * direction.y - offset.y * direction.x);
    // Straight ahead beats nearer but far off to the side.
    const float score = along + 2.0f * across;
    // Moving right, a control 100 ahead and 10 to the side scores 120 and beats one 60 ahead and
    // 40 to the side, which scores 140. On a tie the one earlier in the list stays.
    if (score < bestScore) {
      bestScore = score;
      best = control;
    }
  }
  return best;
}

// Tab gives a move whatever arrowsNavigate says. Key repeats are not filtered out, so holding a
// key keeps moving the selection.
std::optional<Move> UiNavigation::moveFor(const SDL_Event& event, bool arrowsNavigate) {
  if (event.type == SDL_KEYDOWN) {
    switch (event.key.keysym.sym) {
      case SDLK_TAB:
        return (event.key.keysym.mod & KMOD_SHIFT) != 0 ? Move::Previous : Move::Next;
      case SDLK_UP:
        if (arrowsNavigate) return Move::Up;
        break;
      case SDLK_DOWN:
        if (arrowsNavigate) return Move::Down;
        break;
      case SDLK_LEFT:
        if (arrowsNavigate) return Move::Left;
        break;
      case SDLK_RIGHT:
        if (arrowsNavigate) return Move::Right;
        break;
      default:
        break;
    }
    return std::nullopt;
  }
  if (event.type == SDL_CONTROLLERBUTTONDOWN && arrowsNavigate) {
    switch (event.cbutton.button) {
      case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return Move::Up;
      case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return Move::Down;
      case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return Move::Left;
      case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return Move::Right;
      default:
        break;
    }
  }
  return std::nullopt;
}

// Repeats are ignored so that holding Enter presses a control once and not over and over.
bool UiNavigation::isConfirm(const SDL_Event& event) {
  if (event.type == SDL_KEYDOWN)
    return event.key.repeat == 0 &&
           (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER);
  return event.type == SDL_CONTROLLERBUTTONDOWN && event.cbutton.button == SDL_CONTROLLER_BUTTON_A;
}

UiNavigation::Action UiNavigation::handle(platform::Engine& engine, const SDL_Event& event,
                                          Vec2 screenSize) {
  auto& selection = engine.service<platform::Selection>();
  if (isConfirm(event)) {
    GameObject* selected = selection.current();
    // With nothing selected the event is reported as unused, so the caller can tell it did nothing
    // to the interface.
    if (selected == nullptr) return Action::None;
    const auto controls = reachableControls(engine, screenSize);
    if (std::find(controls.begin(), controls.end(), selected) == controls.end())
      return Action::None;  // hidden or covered since: Enter goes to the game
    return pressControl(*selected) != PressedControl::None ? Action::Pressed : Action::None;
  }
  // Looked up for each event, so the arrows change their role as soon as a car appears or goes.
  const bool driving = engine.findObjectOfType<platform::CarController>() != nullptr;
  const auto move = moveFor(event, !driving);
  if (!move) return Action::None;
  // With a single reachable control this can be the one already selected; the result is still
  // Moved.
  GameObject* next = controlAfterMove(engine, selection.current(), *move, screenSize);
  if (next == nullptr) return Action::None;
  selection.select(next);
  return Action::Moved;
}

}  // namespace vondra::app
