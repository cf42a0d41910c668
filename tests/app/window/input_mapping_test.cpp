// Only a build with the window has these.
#if defined(VONDRA_HAS_WINDOW)

#include "app/window/input_mapping.h"

#include <gtest/gtest.h>

#include "support/case_name.h"

namespace vondra::app {
namespace {

using platform::Key;

// The scancode is the key's place on the board and the keycode is what the layout makes of it.
// They are set separately so that a test can make them disagree. A repeat other than 0 marks an
// event sent because the key is still held down.
SDL_Event keyEvent(bool down, SDL_Scancode scancode, SDL_Keycode keycode, int repeat = 0) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.keysym.scancode = scancode;
  event.key.keysym.sym = keycode;
  event.key.repeat = static_cast<Uint8>(repeat);
  return event;
}

SDL_Event key(bool down, SDL_Scancode scancode) {
  return keyEvent(down, scancode, SDLK_UNKNOWN);  // driving keys go by position only
}

// SDL sticks run from -32768 to 32767 with up and left negative; triggers run from 0 to 32767.
// Events that leave pad out all come from the same controller, number 1.
SDL_Event axis(SDL_GameControllerAxis which, Sint16 value, SDL_JoystickID pad = 1) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERAXISMOTION;
  event.caxis.which = pad;
  event.caxis.axis = static_cast<Uint8>(which);
  event.caxis.value = value;
  return event;
}

// Shares its default pad with axis, so buttons and sticks in one test belong to one controller.
SDL_Event button(bool down, SDL_GameControllerButton which, SDL_JoystickID pad = 1) {
  SDL_Event event{};
  event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  event.cbutton.which = pad;
  event.cbutton.button = static_cast<Uint8>(which);
  return event;
}

struct HeldCase {
  SDL_Scancode scancode;
  Key key;
};

class HeldKeys : public ::testing::TestWithParam<HeldCase> {};

// The lookup gives an optional, and an empty one equals no key, so a scancode dropped from the
// mapping fails here too.
TEST_P(HeldKeys, ArrowsAndWasdDriveSpaceBrakes) {
  EXPECT_EQ(heldKeyForScancode(GetParam().scancode), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HeldKeys,
    ::testing::Values(HeldCase{SDL_SCANCODE_UP, Key::Up}, HeldCase{SDL_SCANCODE_W, Key::Up},
                      HeldCase{SDL_SCANCODE_DOWN, Key::Down}, HeldCase{SDL_SCANCODE_S, Key::Down},
                      HeldCase{SDL_SCANCODE_LEFT, Key::Left}, HeldCase{SDL_SCANCODE_A, Key::Left},
                      HeldCase{SDL_SCANCODE_RIGHT, Key::Right},
                      HeldCase{SDL_SCANCODE_D, Key::Right},
                      HeldCase{SDL_SCANCODE_SPACE, Key::Brake}),
    [](const auto& info) {
      return vondra::test::caseName(SDL_GetScancodeName(info.param.scancode));
    });

// Covers two kinds of lookup: presses, which happen once, and held keys, which last until release.
// Escape and Back are different keys on the keyboard and on the controller alike. Q is in neither
// lookup and gives nullopt.
TEST(KeyMapping, EscapeStepsBackThePhonesBackKeyQuitsEnterConfirms) {
  EXPECT_EQ(pressedKeyForKeycode(SDLK_ESCAPE), Key::Escape);
  EXPECT_EQ(pressedKeyForKeycode(SDLK_AC_BACK), Key::Back);
  EXPECT_EQ(pressedKeyForKeycode(SDLK_RETURN), Key::Enter);
  EXPECT_EQ(pressedKeyForKeycode(SDLK_KP_ENTER), Key::Enter);
  EXPECT_EQ(pressedKeyForKeycode(SDLK_q), std::nullopt);
  EXPECT_EQ(heldKeyForScancode(SDL_SCANCODE_Q), std::nullopt);
  EXPECT_EQ(pressedKeyForButton(SDL_CONTROLLER_BUTTON_A), Key::Enter);
  EXPECT_EQ(pressedKeyForButton(SDL_CONTROLLER_BUTTON_B), Key::Escape);
  EXPECT_EQ(pressedKeyForButton(SDL_CONTROLLER_BUTTON_BACK), Key::Back);
  EXPECT_EQ(heldKeyForButton(SDL_CONTROLLER_BUTTON_X), Key::Brake);
  EXPECT_EQ(heldKeyForButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT), Key::Left);
}

// The engine switch: E by its place beside W A S D (whatever letter a layout prints on it), and
// a controller's Y; a key held down presses once.
TEST(KeyMapping, EAndTheControllersYSwitchTheEngine) {
  EXPECT_EQ(pressedKeyForScancode(SDL_SCANCODE_E), Key::Engine);
  EXPECT_EQ(pressedKeyForScancode(SDL_SCANCODE_Q), std::nullopt);
  // The engine key is a press and not a held key, otherwise it would switch again for as long as
  // it was down.
  EXPECT_EQ(heldKeyForScancode(SDL_SCANCODE_E), std::nullopt);
  EXPECT_EQ(pressedKeyForButton(SDL_CONTROLLER_BUTTON_Y), Key::Engine);

  InputMapper mapper;
  platform::Input input;
  // A layout printing another letter there (the keycode) changes nothing.
  EXPECT_TRUE(mapper.handle(keyEvent(true, SDL_SCANCODE_E, SDLK_PERIOD), input));
  mapper.handle(keyEvent(true, SDL_SCANCODE_E, SDLK_PERIOD, 1), input);  // repeats
  // Presses wait in the input until beginFrame, so keyDown is asked after it. Both events above
  // have arrived by now, yet the frame after this one must show no second press.
  input.beginFrame();
  EXPECT_TRUE(input.keyDown(Key::Engine));
  input.beginFrame();
  EXPECT_FALSE(input.keyDown(Key::Engine));  // pressed once, not once per repeat
  // Letting go of E must leave nothing behind, so the press seen in the next frame can come only
  // from the controller's Y.
  mapper.handle(keyEvent(false, SDL_SCANCODE_E, SDLK_PERIOD), input);
  mapper.handle(button(true, SDL_CONTROLLER_BUTTON_Y), input);
  input.beginFrame();
  EXPECT_TRUE(input.keyDown(Key::Engine));
}

// The values fit a dead zone of 0.2 with the rest stretched over the full range: 0.6 of the travel
// gives (0.6 - 0.2) / (1 - 0.2) = 0.5. Without the stretch the value would jump from 0 to 0.2 at
// the edge of the zone.
TEST(StickValues, TheDeadZoneReadsAsCentreAndTheEndsAsFullTravel) {
  EXPECT_EQ(stickValue(0), 0.0f);
  EXPECT_EQ(stickValue(static_cast<Sint16>(0.19f * 32767)), 0.0f);
  EXPECT_FLOAT_EQ(stickValue(32767), 1.0f);
  // The negative end lies one step further out than the positive one, so dividing by 32767 alone
  // would give slightly less than -1.
  EXPECT_FLOAT_EQ(stickValue(-32768), -1.0f);
  // The cast cuts 19660.2 down to 19660, so the result is compared with a tolerance.
  EXPECT_NEAR(stickValue(static_cast<Sint16>(0.6f * 32767)), 0.5f, 1e-3f);
  EXPECT_EQ(triggerValue(0), 0.0f);
  EXPECT_FLOAT_EQ(triggerValue(32767), 1.0f);
}

// The mapper works in two steps: handle takes in one event, and apply writes the resulting axes
// and held keys to the input. The held state is therefore checked after apply.
TEST(InputMapper, HeldArrowsBecomeAxesAndHeldKeysUntilReleased) {
  InputMapper mapper;
  platform::Input input;
  EXPECT_TRUE(mapper.handle(key(true, SDL_SCANCODE_UP), input));
  EXPECT_TRUE(mapper.handle(key(true, SDL_SCANCODE_A), input));
  mapper.apply(input);
  EXPECT_EQ(input.axis(kVerticalAxis), 1.0f);
  EXPECT_EQ(input.axis(kHorizontalAxis), -1.0f);
  EXPECT_TRUE(input.key(Key::Up));
  EXPECT_TRUE(input.key(Key::Left));
  EXPECT_FALSE(input.key(Key::Right));

  // Left is still held from before, so this checks that releasing one key clears its own axis and
  // leaves the others to carry on.
  mapper.handle(key(false, SDL_SCANCODE_UP), input);
  mapper.handle(key(true, SDL_SCANCODE_SPACE), input);
  mapper.apply(input);
  EXPECT_EQ(input.axis(kVerticalAxis), 0.0f);
  EXPECT_FALSE(input.key(Key::Up));
  EXPECT_TRUE(input.key(Key::Brake));

  // Clears the mapper's own state; the input follows with the next apply. A and Space are both
  // still down here and no release event arrives for them, so without this call the car would go
  // on turning and braking.
  mapper.releaseAll();  // the window lost focus
  mapper.apply(input);
  EXPECT_EQ(input.axis(kHorizontalAxis), 0.0f);
  EXPECT_FALSE(input.key(Key::Brake));
}

TEST(InputMapper, EscapePressesOnceForTheNextFrameEvenWhenHeld) {
  InputMapper mapper;
  platform::Input input;
  mapper.handle(keyEvent(true, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), input);
  EXPECT_FALSE(input.keyDown(Key::Escape));  // presses go down with the next frame
  input.beginFrame();
  EXPECT_TRUE(input.keyDown(Key::Escape));
  EXPECT_FALSE(input.keyDown(Key::Back)) << "Escape steps back; it does not quit";
  mapper.handle(keyEvent(true, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 1), input);  // key repeat
  input.beginFrame();
  EXPECT_FALSE(input.keyDown(Key::Escape));
  // False tells the caller that the event meant nothing to the mapper, so it can be offered
  // elsewhere.
  EXPECT_FALSE(mapper.handle(keyEvent(true, SDL_SCANCODE_Q, SDLK_q), input));
}

TEST(InputMapper, KeysSteerAsKeysAndTheStickAsAStick) {
  InputMapper mapper;
  platform::Input input;
  mapper.handle(key(true, SDL_SCANCODE_RIGHT), input);
  mapper.apply(input);
  EXPECT_TRUE(input.axisFromKeys(kHorizontalAxis)) << "the car eases keys in";
  // Right is still held on the keyboard, yet the axis goes fully left: the devices aren't added
  // up, the one used last decides.
  mapper.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, -32768), input);
  mapper.apply(input);
  EXPECT_EQ(input.axis(kHorizontalAxis), -1.0f);
  EXPECT_FALSE(input.axisFromKeys(kHorizontalAxis)) << "a stick steers directly, even at full";
  // Hands the axis back to the keyboard, where right (+1) and left (-1) cancel to 0. The axis
  // still counts as coming from keys, although its value is that of a stick at rest.
  mapper.handle(key(true, SDL_SCANCODE_LEFT), input);
  mapper.apply(input);
  EXPECT_EQ(input.axis(kHorizontalAxis), 0.0f) << "left and right held together";
  EXPECT_TRUE(input.axisFromKeys(kHorizontalAxis));
}

TEST(InputMapper, TheDeviceUsedLastWinsTheAxes) {
  InputMapper mapper;
  platform::Input input;
  mapper.handle(key(true, SDL_SCANCODE_RIGHT), input);
  mapper.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, -32768), input);
  mapper.apply(input);
  EXPECT_EQ(mapper.lastDevice(), InputDevice::Controller);
  EXPECT_FLOAT_EQ(input.axis(kHorizontalAxis), -1.0f);

  // A resting stick's drift takes nothing over.
  mapper.handle(key(false, SDL_SCANCODE_RIGHT), input);
  mapper.handle(key(true, SDL_SCANCODE_RIGHT), input);
  // 900 of 32767 is about 0.03 of the travel, well inside the dead zone, so it must not count as
  // using the controller.
  mapper.handle(axis(SDL_CONTROLLER_AXIS_LEFTY, 900), input);
  mapper.apply(input);
  EXPECT_EQ(mapper.lastDevice(), InputDevice::Keyboard);
  EXPECT_EQ(input.axis(kHorizontalAxis), 1.0f);
  // Held keys come from every device.
  EXPECT_TRUE(input.key(Key::Left));  // the stick is still pushed left
  // Axes follow one device, but held keys are joined across devices, so Left from the stick and
  // Right from the keyboard are both down at once.
  EXPECT_TRUE(input.key(Key::Right));
}

TEST(InputMapper, TriggersDriveAndTheStickDrivesWithoutThem) {
  InputMapper mapper;
  platform::Input input;
  // SDL reports a stick pushed forward as negative, so the mapper has to turn the sign round to
  // give +1.
  mapper.handle(axis(SDL_CONTROLLER_AXIS_LEFTY, -32768), input);  // stick forward
  mapper.apply(input);
  EXPECT_FLOAT_EQ(input.axis(kVerticalAxis), 1.0f);
  // The stick is still fully forward. Adding the two would give 0, so -1 shows that a pulled
  // trigger replaces the stick.
  mapper.handle(axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767), input);  // reverse pedal
  mapper.apply(input);
  EXPECT_FLOAT_EQ(input.axis(kVerticalAxis), -1.0f);
  // With both triggers down, forward (+1) and reverse (-1) cancel to 0.
  mapper.handle(axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767), input);
  mapper.apply(input);
  EXPECT_FLOAT_EQ(input.axis(kVerticalAxis), 0.0f);
}

TEST(InputMapper, ControllerButtonsPressAndHold) {
  InputMapper mapper;
  platform::Input input;
  mapper.handle(button(true, SDL_CONTROLLER_BUTTON_A), input);
  mapper.handle(button(true, SDL_CONTROLLER_BUTTON_DPAD_RIGHT), input);
  mapper.handle(button(true, SDL_CONTROLLER_BUTTON_X), input);
  // The calls serve different halves of the state: apply passes on held buttons and the axes,
  // while beginFrame brings the waiting press of A down.
  mapper.apply(input);
  input.beginFrame();
  EXPECT_TRUE(input.keyDown(Key::Enter));
  EXPECT_TRUE(input.key(Key::Right));
  EXPECT_TRUE(input.key(Key::Brake));
  EXPECT_EQ(input.axis(kHorizontalAxis), 1.0f);
  mapper.handle(button(false, SDL_CONTROLLER_BUTTON_X), input);
  mapper.apply(input);
  EXPECT_FALSE(input.key(Key::Brake));
}

TEST(InputMapper, AnUnpluggedControllerLetsGoAndTheKeyboardTakesOver) {
  InputMapper mapper;
  platform::Input input;
  mapper.handle(axis(SDL_CONTROLLER_AXIS_LEFTX, 32767, 7), input);
  mapper.apply(input);
  EXPECT_TRUE(input.key(Key::Right));
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  // Must match the pad number of the stick event above, since that is how the mapper knows whose
  // state to drop. No event brings the stick back to centre, so without this the car would keep
  // steering right.
  removed.cdevice.which = 7;
  mapper.handle(removed, input);
  mapper.apply(input);
  // No key was touched; losing the controller is enough to give the keyboard the axes.
  EXPECT_EQ(mapper.lastDevice(), InputDevice::Keyboard);
  EXPECT_EQ(input.axis(kHorizontalAxis), 0.0f);
  EXPECT_FALSE(input.key(Key::Right));
}

TEST(InputMapper, ValuesSetElsewhereStayUntilADeviceHereChanges) {
  InputMapper mapper;
  platform::Input input;
  // Gets the first apply out of the way, so the one after setAxis has no device change to write.
  mapper.apply(input);
  input.setAxis(kHorizontalAxis, 0.4f);  // an on-screen steering wheel
  // Nothing changed since the last apply, so it must leave the axis alone. Writing the keyboard's
  // 0 each time would wipe out the steering wheel's 0.4 every frame.
  mapper.apply(input);
  EXPECT_FLOAT_EQ(input.axis(kHorizontalAxis), 0.4f);
  mapper.handle(key(true, SDL_SCANCODE_LEFT), input);
  mapper.apply(input);
  EXPECT_EQ(input.axis(kHorizontalAxis), -1.0f);
}

}  // namespace
}  // namespace vondra::app

#endif  // VONDRA_HAS_WINDOW
