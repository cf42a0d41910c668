// The first screens of the menu: hold to start, a loading bar, then the engine-start panel
// whose meter needles swing before the main panel appears.

#include "loading/hold_to_start.h"
#include "loading/loading_wait1.h"
#include "menu/ui_manager.h"
#include "platform/anim/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/main_menu/menu_parts.h"
#include "scenes/main_menu/menu_pictures.h"
#include "scenes/main_menu/menu_widgets.h"
#include "scenes/ui_builder.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;

namespace {

const Color kIntroBackground{0.05f, 0.07f, 0.12f, 1.0f};
const Color kAccent{0.96f, 0.55f, 0.1f, 1.0f};
const Color kWhite{1.0f};

GameObject& buildEngineStartPanel(MenuParts& parts) {
  platform::Scene& scene = parts.scene;
  GameObject& panel = menuPanel(scene, parts.canvas, "EngineStart", Color{0.0f, 0.0f, 0.0f, 0.55f});
  label(scene, panel, "Title", {640.0f, 80.0f}, {800.0f, 60.0f}, "Start your engine", 44.0f,
        kWhite);
  block(scene, panel, "Dashboard", {640.0f, 400.0f}, {760.0f, 380.0f},
        Color{0.1f, 0.1f, 0.12f, 0.95f});
  platform::Image& meter = block(scene, panel, "Meter", {640.0f, 380.0f}, {300.0f, 300.0f},
                                 Color{0.2f, 0.2f, 0.24f, 1.0f});
  meter.fillMethod = platform::Image::FillMethod::Radial360;
  meter.setFillAmount(0.75f);
  label(scene, meter.gameObject(), "Scale", {150.0f, 250.0f}, {260.0f, 30.0f}, "0   2   4   6   8",
        20.0f, kWhite);

  // Each needle swings by its own animator, switched on by the start button.
  const auto needle = [&](const char* name, platform::Vec2 centre, platform::Vec2 size,
                          const Color& color) -> GameObject& {
    platform::Image& image = block(scene, meter.gameObject(), name, centre, size, color);
    image.gameObject().addComponent<platform::Animator>().setEnabled(false);
    return image.gameObject();
  };
  parts.manager.neddle1 = &needle("Needle1", {150.0f, 110.0f}, {8.0f, 120.0f}, kAccent);
  parts.manager.niddel2 = &needle("Needle2", {150.0f, 120.0f}, {6.0f, 90.0f}, kWhite);

  GameObject& buttons = scene.createObject("MeterButtons", &panel);
  buttons.addComponent<platform::Animator>().setEnabled(false);
  parts.manager.meterbtns = &buttons;
  GameObject& startButton =
      faceButton(scene, buttons, "StartEngine", {640.0f, 640.0f}, {260.0f, 70.0f}, "START",
                 buttonFace(Color{0.75f, 0.1f, 0.1f, 1.0f}));
  bindButton(startButton, parts.manager, "engineStart1");
  // One turn of the key is enough: the main panel follows on its own.
  auto* key = startButton.getComponent<platform::Button>();
  key->bind([key] { key->interactable = false; });

  panel.setActive(false);
  parts.manager.engineStart = &panel;
  return panel;
}

}  // namespace

void buildIntroScreens(MenuParts& parts) {
  platform::Scene& scene = parts.scene;
  GameObject& engineStart = buildEngineStartPanel(parts);

  // The loading bar between the hold-to-start screen and the engine-start panel.
  GameObject& loading = menuPanel(scene, parts.intro, "StartLoading", kIntroBackground);
  label(scene, loading, "Title", {640.0f, 300.0f}, {800.0f, 80.0f}, "VONDRA", 72.0f, kAccent);
  auto& bar = loading.addComponent<LoadingWait1>();
  bar.full = &loadingBar(scene, loading, {640.0f, 560.0f}, {700.0f, 28.0f}, kAccent);
  bar.percentage =
      &label(scene, loading, "Percentage", {640.0f, 610.0f}, {200.0f, 40.0f}, "0", 28.0f, kWhite);
  bar.menu = &engineStart;
  loading.setActive(false);

  GameObject& screen = menuPanel(scene, parts.intro, "HoldToStart", kIntroBackground);
  auto& fade = screen.addComponent<platform::CanvasGroup>();
  label(scene, screen, "Title", {640.0f, 220.0f}, {800.0f, 100.0f}, "VONDRA", 96.0f, kAccent);
  label(scene, screen, "Subtitle", {640.0f, 300.0f}, {800.0f, 40.0f}, "Car wash & service city",
        30.0f, kWhite);
  GameObject& holdButton =
      buttonAt(scene, screen, "HoldButton", {640.0f, 520.0f}, {180.0f, 180.0f});
  auto& indicator = holdButton.addComponent<platform::Image>();
  indicator.color = kAccent;
  indicator.fillMethod = platform::Image::FillMethod::Radial360;
  label(scene, holdButton, "Text", {90.0f, 90.0f}, {180.0f, 40.0f}, "HOLD", 32.0f, kWhite);
  label(scene, screen, "Hint", {640.0f, 660.0f}, {800.0f, 36.0f}, "Hold to start", 26.0f, kWhite);

  auto& hold = screen.addComponent<HoldToStart>();
  hold.img = &indicator;
  hold.start = &fade;
  hold.LoadingScreen = &loading;
  // The drain starts as the button goes down, not when it is let go.
  auto* holdPress = holdButton.getComponent<platform::Button>();
  holdPress->bindPointerDown(hold, "Down");
  holdPress->bindPointerUp(hold, "UP");
}

}  // namespace vondra::scenes
