// The first screens of the menu: hold to start, a loading bar, then the engine-start panel
// whose meter needles swing before the main panel appears.

#include <cmath>
#include <string>
#include <vector>

#include "loading/hold_to_start.h"
#include "loading/loading_wait1.h"
#include "menu/ui_manager.h"
#include "platform/anim/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "scenes/main_menu/menu_parts.h"
#include "scenes/main_menu/meter_needle.h"
#include "scenes/widgets/menu_pictures.h"
#include "scenes/widgets/menu_widgets.h"
#include "scenes/widgets/palette.h"
#include "scenes/widgets/ui_builder.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;

namespace {

const Color kIntroBackground{0.05f, 0.07f, 0.12f, 1.0f};
using palette::kAccent;
using palette::kWhite;

// The rev counter's scale, in thousands, and where its red band starts.
constexpr int kScaleTop = 8;
constexpr float kRedFrom = 6.5f;
constexpr float kDialSize = 320.0f;

float scaleAngle(float value) {
  return -135.0f + 270.0f * value / static_cast<float>(kScaleTop);
}

// A needle on the dial, turned about its foot at `axle` (dial pixels), swinging by `sweep`
// once its animator is switched on by the start button.
GameObject& dialNeedle(platform::Scene& scene, GameObject& dial, const char* name,
                       platform::Vec2 axle, platform::Vec2 size, const Color& paint,
                       std::vector<platform::Vec2> sweep) {
  platform::Image& image = block(scene, dial, name, axle, size, kWhite);
  image.sprite = needlePicture(paint);
  // The picture's axle sits 14% above its foot.
  image.gameObject().getComponent<platform::UiRect>()->pivot = {0.5f, 0.86f};
  image.gameObject().addComponent<platform::Animator>().setEnabled(false);
  image.gameObject().addComponent<MeterNeedle>().sweep = std::move(sweep);
  return image.gameObject();
}

GameObject& buildEngineStartPanel(MenuParts& parts) {
  platform::Scene& scene = parts.scene;
  GameObject& panel = menuPanel(scene, parts.canvas, "EngineStart", Color{0.0f, 0.0f, 0.0f, 0.55f});
  titleSign(scene, panel, "Start your engine", kAccent);
  block(scene, panel, "Dashboard", {640.0f, 405.0f}, {420.0f, 380.0f}, kWhite).sprite =
      plateFace(Color{0.12f, 0.12f, 0.14f, 0.96f});
  platform::Image& meter =
      block(scene, panel, "Meter", {640.0f, 405.0f}, {kDialSize, kDialSize}, kWhite);
  meter.sprite = dialFace(kScaleTop, kRedFrom);
  GameObject& dial = meter.gameObject();

  // The figures stand inside the ticks, round the same 270 degrees.
  const platform::Vec2 centre{kDialSize * 0.5f, kDialSize * 0.5f};
  GameObject& scale = scene.createObject("Scale", &dial);
  for (int figure = 0; figure <= kScaleTop; ++figure) {
    const float angle = scaleAngle(static_cast<float>(figure)) * 3.14159265f / 180.0f;
    const platform::Vec2 at = centre + platform::Vec2{std::sin(angle), -std::cos(angle)} * 100.0f;
    label(scene, scale, std::to_string(figure), at, {40.0f, 30.0f}, std::to_string(figure), 26.0f,
          figure >= kRedFrom ? Color{1.0f, 0.35f, 0.3f, 1.0f} : kWhite);
  }
  label(scene, dial, "Unit", {centre.x, centre.y - 48.0f}, {120.0f, 22.0f}, "x1000 rpm", 16.0f,
        Color{0.75f, 0.75f, 0.78f, 1.0f});
  const platform::Vec2 fuel{centre.x, kDialSize * 196.0f / 256.0f};
  label(scene, dial, "Empty", fuel + platform::Vec2{-38.0f, -2.0f}, {20.0f, 20.0f}, "E", 16.0f,
        Color{1.0f, 0.35f, 0.3f, 1.0f});
  label(scene, dial, "Full", fuel + platform::Vec2{38.0f, -2.0f}, {20.0f, 20.0f}, "F", 16.0f,
        kWhite);

  // Each needle swings by its own animator, switched on by the start button: the revs jump
  // and fall back to idle, the fuel needle rises to full.
  parts.manager.neddle1 = &dialNeedle(scene, dial, "Needle1", centre, {16.0f, 150.0f}, kAccent,
                                      {{0.0f, scaleAngle(0.0f)},
                                       {0.4f, scaleAngle(1.2f)},
                                       {1.4f, scaleAngle(7.2f)},
                                       {2.4f, scaleAngle(0.9f)},
                                       {3.0f, scaleAngle(1.1f)}});
  parts.manager.niddel2 = &dialNeedle(scene, dial, "Needle2", fuel, {8.0f, 44.0f}, kWhite,
                                      {{0.0f, -60.0f}, {0.6f, -60.0f}, {2.6f, 50.0f}});
  block(scene, dial, "Hub", centre, {34.0f, 34.0f}, kWhite).sprite = hubPicture();
  block(scene, dial, "FuelHub", fuel, {12.0f, 12.0f}, kWhite).sprite = hubPicture();

  GameObject& buttons = scene.createObject("MeterButtons", &panel);
  buttons.addComponent<platform::Animator>().setEnabled(false);
  parts.manager.meterbtns = &buttons;
  GameObject& startButton =
      faceButton(scene, buttons, "StartEngine", {640.0f, 650.0f}, {260.0f, 70.0f}, "START",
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
  bar.percentage = &percentFigure(scene, loading, {640.0f, 610.0f}, 28.0f, kWhite);
  bar.menu = &engineStart;
  loading.setActive(false);

  GameObject& screen = menuPanel(scene, parts.intro, "HoldToStart", kIntroBackground);
  auto& fade = screen.addComponent<platform::CanvasGroup>();
  label(scene, screen, "Title", {640.0f, 220.0f}, {800.0f, 100.0f}, "VONDRA", 96.0f, kAccent);
  label(scene, screen, "Subtitle", {640.0f, 300.0f}, {800.0f, 40.0f}, "Car wash & service city",
        30.0f, kWhite);
  GameObject& holdButton =
      buttonAt(scene, screen, "HoldButton", {640.0f, 520.0f}, {180.0f, 180.0f});
  // A round dial whose ring drains as the button is held.
  block(scene, holdButton, "Face", {90.0f, 90.0f}, {136.0f, 136.0f}, kWhite).sprite = badgeFace();
  auto& indicator = holdButton.addComponent<platform::Image>();
  indicator.sprite = ringPicture();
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
