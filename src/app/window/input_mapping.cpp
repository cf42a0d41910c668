/*
 * Collects keyboard and controller state from SDL events and hands it to the game's input in two
 * steps. handle() sends one-time presses on at once but only stores held keys, sticks and
 * triggers, the controller values separately per device. apply() then derives the axes and held
 * keys from that store and writes those that differ from its last write. The stored flags all use
 * the key's enum value as index, and the mouse is polled in apply() rather than followed by
 * events.
 */
#include "app/window/input_mapping.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ui_rect.h"

namespace vondra::app {

using platform::Key;

namespace {

// The held keys apply() passes on. A key that a heldKeyFor... function returns but this list lacks
// would be stored and never reach the game.
constexpr Key kHeldKinds[] = {Key::Up, Key::Down, Key::Left, Key::Right, Key::Brake};

// Nothing checks the index: the enum's values must stay below kHeldKeys, the length of the flag
// arrays.
int slot(Key key) {
  return static_cast<int>(key);
}

// Subtracting the dead zone before stretching makes the value grow from 0 at its edge instead of
// jumping: 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and -0.6 gives -0.5. A centred stick comes out as
// exactly 0, which the comparisons with 0.0f further down rely on.
float cutDeadZone(float value) {
  const float magnitude = std::fabs(value);
  if (magnitude <= kStickDeadZone) return 0.0f;
  const float stretched = std::min(1.0f, (magnitude - kStickDeadZone) / (1.0f - kStickDeadZone));
  return std::copysign(stretched, value);
}

}  // namespace

std::optional<Key> heldKeyForScancode(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_W:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_S:
      return Key::Down;
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_A:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_D:
      return Key::Right;
    case SDL_SCANCODE_SPACE:
      return Key::Brake;
    default:
      return std::nullopt;
  }
}

std::optional<Key> pressedKeyForKeycode(SDL_Keycode keycode) {
  switch (keycode) {
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    default:
      return std::nullopt;
  }
}

std::optional<Key> pressedKeyForScancode(SDL_Scancode scancode) {
  if (scancode == SDL_SCANCODE_E) return Key::Engine;
  return std::nullopt;
}

std::optional<Key> pressedKeyForButton(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return Key::Enter;
    case SDL_CONTROLLER_BUTTON_Y:
      return Key::Engine;
    case SDL_CONTROLLER_BUTTON_B:
      return Key::Escape;
    case SDL_CONTROLLER_BUTTON_BACK:
      return Key::Back;
    default:
      return std::nullopt;
  }
}

std::optional<Key> heldKeyForButton(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return Key::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return Key::Right;
    case SDL_CONTROLLER_BUTTON_X:
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return Key::Brake;
    default:
      return std::nullopt;
  }
}

float stickValue(Sint16 raw) {
  // -32768 reaches a little further than 32767; both ends read as full travel.
  const float value =
      raw < 0 ? static_cast<float>(raw) / 32768.0f : static_cast<float>(raw) / 32767.0f;
  // Half travel left, -16384, is -0.5 here and leaves as -0.375.
  return cutDeadZone(value);
}

float triggerValue(Sint16 raw) {
  return std::max(0.0f, cutDeadZone(static_cast<float>(raw) / 32767.0f));
}

// Undoes the interface's scaling, offset first: with factor 2 and offset (0, 100), window point
// (400, 300) becomes (200, 100).
platform::Vec2 referencePoint(platform::Vec2 windowPoint, platform::Vec2 windowSize) {
  const platform::CanvasScale scale = platform::canvasScale(windowSize);
  // Avoids dividing by zero when the scale is not positive; the point is then the origin.
  if (scale.factor <= 0.0f) return platform::Vec2{0.0f};
  return (windowPoint - scale.offset) / scale.factor;
}

bool InputMapper::handle(const SDL_Event& event, platform::Input& input) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return handleKey(event.key, event.type == SDL_KEYDOWN, input);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return handleButton(event.cbutton, event.type == SDL_CONTROLLERBUTTONDOWN, input);
    case SDL_CONTROLLERAXISMOTION:
      return handleAxis(event.caxis);
    case SDL_CONTROLLERDEVICEREMOVED:
      // Dropping the entry also lets go of its buttons and sticks, which would otherwise count as
      // held in held().
      controllers_.erase(event.cdevice.which);
      // Unplugging a controller other than the last one used leaves the axes with their present
      // device.
      if (lastController_ == event.cdevice.which) {
        lastController_.reset();
        lastDevice_ = InputDevice::Keyboard;
      }
      return true;
    default:
      return false;
  }
}

bool InputMapper::handleKey(const SDL_KeyboardEvent& key, bool down, platform::Input& input) {
  if (const auto held = heldKeyForScancode(key.keysym.scancode)) {
    keys_[slot(*held)] = down;
    lastDevice_ = InputDevice::Keyboard;
    return true;
  }
  auto pressed = pressedKeyForScancode(key.keysym.scancode);
  // Position is asked before the layout's meaning, so the key in E's place switches the engine
  // whatever the layout prints on it.
  if (!pressed) pressed = pressedKeyForKeycode(key.keysym.sym);
  if (pressed) {
    // A key held down repeats; the back key must not quit twice over.
    if (down && key.repeat == 0) input.press(*pressed);
    lastDevice_ = InputDevice::Keyboard;
    return true;
  }
  return false;
}

bool InputMapper::handleButton(const SDL_ControllerButtonEvent& button, bool down,
                               platform::Input& input) {
  const auto which = static_cast<SDL_GameControllerButton>(button.button);
  // The entry is created on first use, so a controller needs no registering before its events
  // arrive.
  Controller& controller = controllers_[button.which];
  lastController_ = button.which;
  lastDevice_ = InputDevice::Controller;
  if (const auto held = heldKeyForButton(which)) {
    controller.buttons[slot(*held)] = down;
    return true;
  }
  if (const auto pressed = pressedKeyForButton(which)) {
    if (down) input.press(*pressed);
    return true;
  }
  return false;
}

// The value is stored even when it is 0, so a stick returning to the centre is noticed although it
// does not take over the axes.
bool InputMapper::handleAxis(const SDL_ControllerAxisEvent& axis) {
  Controller& controller = controllers_[axis.which];
  float value = 0.0f;
  switch (axis.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      value = controller.stickX = stickValue(axis.value);
      break;
    case SDL_CONTROLLER_AXIS_LEFTY:
      value = controller.stickY = stickValue(axis.value);
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      value = controller.leftTrigger = triggerValue(axis.value);
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      value = controller.rightTrigger = triggerValue(axis.value);
      break;
    default:
      return false;
  }
  // A resting stick drifts a little; only a real move takes the axes over.
  if (value != 0.0f) {
    lastController_ = axis.which;
    lastDevice_ = InputDevice::Controller;
  }
  return true;
}

const InputMapper::Controller* InputMapper::activeController() const {
  if (!lastController_) return nullptr;
  const auto it = controllers_.find(*lastController_);
  return it == controllers_.end() ? nullptr : &it->second;
}

// The threshold applies to the stretched value, so a stick holds an arrow key from 0.6 of its real
// travel: (0.6 - 0.2) / 0.8 = 0.5. Brake comes from buttons alone.
bool InputMapper::controllerHolds(const Controller& controller, Key key) const {
  if (controller.buttons[slot(key)]) return true;
  switch (key) {
    case Key::Left:
      return controller.stickX <= -kStickKeyThreshold;
    case Key::Right:
      return controller.stickX >= kStickKeyThreshold;
    case Key::Up:
      return controller.stickY <= -kStickKeyThreshold;
    case Key::Down:
      return controller.stickY >= kStickKeyThreshold;
    default:
      return false;
  }
}

// An off-centre stick wins over the D-pad; left and right held together cancel to 0.
float InputMapper::horizontal() const {
  if (lastDevice_ == InputDevice::Controller) {
    if (const Controller* c = activeController()) {
      if (c->stickX != 0.0f) return c->stickX;
      return (c->buttons[slot(Key::Right)] ? 1.0f : 0.0f) -
             (c->buttons[slot(Key::Left)] ? 1.0f : 0.0f);
    }
  }
  return (keys_[slot(Key::Right)] ? 1.0f : 0.0f) - (keys_[slot(Key::Left)] ? 1.0f : 0.0f);
}

// Must mirror the choice made in horizontal(), because apply() uses it to pick how that value is
// written.
bool InputMapper::horizontalFromKeys() const {
  if (lastDevice_ != InputDevice::Controller) return true;
  const Controller* c = activeController();
  return c == nullptr || c->stickX == 0.0f;
}

float InputMapper::vertical() const {
  if (lastDevice_ == InputDevice::Controller) {
    if (const Controller* c = activeController()) {
      // The triggers drive (right forward, left back); without them the stick does.
      if (c->leftTrigger != 0.0f || c->rightTrigger != 0.0f)
        return c->rightTrigger - c->leftTrigger;
      // SDL counts down as positive, the game's axis forward, hence the sign.
      if (c->stickY != 0.0f) return -c->stickY;
      return (c->buttons[slot(Key::Up)] ? 1.0f : 0.0f) -
             (c->buttons[slot(Key::Down)] ? 1.0f : 0.0f);
    }
  }
  return (keys_[slot(Key::Up)] ? 1.0f : 0.0f) - (keys_[slot(Key::Down)] ? 1.0f : 0.0f);
}

bool InputMapper::held(Key key) const {
  if (keys_[slot(key)]) return true;
  for (const auto& [id, controller] : controllers_)
    if (controllerHolds(controller, key)) return true;
  return false;
}

void InputMapper::apply(platform::Input& input) {
  const float h = horizontal();
  const bool keys = horizontalFromKeys();
  const float v = vertical();
  // The source is compared as well as the value: going from a stick at 1.0 to the right arrow
  // leaves h at 1.0 but needs setKeyAxis instead of setAxis.
  if (!written_ || h != writtenHorizontal_ || keys != writtenHorizontalFromKeys_) {
    // Keys are eased in by the car; a stick steers as far as it is pushed.
    if (keys)
      input.setKeyAxis(kHorizontalAxis, h);
    else
      input.setAxis(kHorizontalAxis, h);
    writtenHorizontal_ = h;
    writtenHorizontalFromKeys_ = keys;
  }
  if (!written_ || v != writtenVertical_) input.setAxis(kVerticalAxis, writtenVertical_ = v);
  for (const Key key : kHeldKinds) {
    const bool now = held(key);
    if (!written_ || now != writtenHeld_[slot(key)])
      input.setHeld(key, writtenHeld_[slot(key)] = now);
  }
  // Set only after the first round, which must write every value whether or not it differs from
  // the defaults.
  written_ = true;
  applyPointer(input);
}

void InputMapper::applyPointer(platform::Input& input) {
  int x = 0;
  int y = 0;
  const bool held = (SDL_GetMouseState(&x, &y) & SDL_BUTTON_LMASK) != 0;
  // Outside the window the place is unknown; it stays where it was last seen.
  if (SDL_Window* window = SDL_GetMouseFocus()) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    const platform::Vec2 at =
        referencePoint(platform::Vec2{static_cast<float>(x), static_cast<float>(y)},
                       platform::Vec2{static_cast<float>(width), static_cast<float>(height)});
    // A press begins only while the window has the mouse, and carries its own position, so no move
    // is sent with it.
    if (held && !input.pointerHeld())
      input.pointerDown(at);
    else if (at != input.pointerPosition())
      input.pointerMove(at);
  }
  // Outside the focus test, so a button released beyond the window still ends the press.
  if (!held && input.pointerHeld()) input.pointerUp();
}

// Clears only the stored state; the next apply() sees the difference and writes the releases.
// Controllers stay known, and their sticks read as centred until they report again.
void InputMapper::releaseAll() {
  std::fill(std::begin(keys_), std::end(keys_), false);
  for (auto& [id, controller] : controllers_) controller = Controller{};
}

}  // namespace vondra::app
