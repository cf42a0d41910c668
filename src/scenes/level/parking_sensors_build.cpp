/*
 * Builds the parking sensors' display and sound, and the settings row that turns them on or off.
 * One builder makes a ParkingSensors component and hands it pointers to all it drives: two sound
 * sources, a front and a rear bar on the HUD, and the guide lines in the world. The bars and lines
 * are built hidden, and nothing here moves or fills them afterwards; that is left to the
 * components holding the pointers. The other builder puts two buttons on a card and binds them to
 * a ParkingSensorsChoice there.
 */
#include "scenes/level/parking_sensors_build.h"

#include <memory>

#include "platform/audio/audio_source.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/parts/primitive_shapes.h"
#include "scenes/widgets/menu_pictures.h"
#include "scenes/widgets/menu_widgets.h"
#include "scenes/widgets/palette.h"
#include "scenes/widgets/ui_builder.h"
#include "tasks/guide_lines.h"
#include "tasks/parking_beeps.h"
#include "tasks/parking_sensors.h"
#include "tasks/parking_sensors_choice.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::MeshRenderer;
using platform::Vec2;
using platform::Vec3;

namespace {

// ---- Content a designer may change ----

// The bars' panel, centred between the steering controls (right edge x 345) and the brake
// pedal (left edge x 910), above the bottom of the layout.
constexpr Vec2 kPanelCentre{640.0f, 640.0f};
// Centred at x 640, a width of 340 spans 470 to 810, clear of the controls on both sides; the
// height of 116 spans 582 to 698, inside the 720 of the layout.
constexpr Vec2 kPanelSize{340.0f, 116.0f};
constexpr float kRowGap = 50.0f;
constexpr Vec2 kBarSize{170.0f, 24.0f};
constexpr int kStripsPerLine = 10;

const Color kPanel{0.0f, 0.0f, 0.0f, 0.6f};
const Color kBarBack{0.32f, 0.34f, 0.38f, 1.0f};
using palette::kWhite;
const Color kLine{1.0f, 0.82f, 0.1f, 1.0f};
// The marks across the lines, nearest first: stop, close, room.
const Color kMarks[] = {
    {0.95f, 0.15f, 0.1f, 1.0f}, {1.0f, 0.42f, 0.02f, 1.0f}, {0.2f, 0.85f, 0.3f, 1.0f}};
// The face of the button not chosen; kChosen below is the face of the chosen one.
const Color kChoice{0.15f, 0.45f, 0.8f, 1.0f};
const Color kChosen{0.95f, 0.6f, 0.1f, 1.0f};

// ---- Building ----

struct BarRow {
  // The two parts of a row that change with the readings; its label and grey back stay as built.
  platform::Image* fill;
  platform::Text* figure;
};

BarRow barRow(platform::Scene& scene, GameObject& panel, const char* side, const char* title,
              float y) {
  label(scene, panel, std::string(side) + "Label", {58.0f, y}, {96.0f, 40.0f}, title, 22.0f, kWhite)
      .alignment = platform::Text::Alignment::Left;
  block(scene, panel, std::string(side) + "Back", {190.0f, y}, kBarSize, kBarBack);
  // Same centre and size as the back, so the back shows wherever the fill stops short. At the
  // starting amount of 0 the bar looks empty.
  platform::Image& fill = block(scene, panel, std::string(side) + "Fill", {190.0f, y}, kBarSize,
                                Color{0.2f, 0.85f, 0.3f, 1.0f});
  fill.fillMethod = platform::Image::FillMethod::Horizontal;
  fill.setFillAmount(0.0f);
  platform::Text& figure = label(scene, panel, std::string(side) + "Gap", {305.0f, y},
                                 {80.0f, 40.0f}, "--", 22.0f, kWhite);
  return {&fill, &figure};
}

// The lines glow a little, so they read on dark asphalt, at night and in rain as a camera's do.
constexpr float kLineGlow = 0.8f;

std::shared_ptr<platform::Material> glowing(std::string name, const Color& color) {
  auto surface = plainSurface(std::move(name), color);
  surface->setFloat("_Emission", kLineGlow);
  return surface;
}

GameObject& strip(platform::Scene& scene, GameObject& parent, std::string name,
                  const std::shared_ptr<platform::Material>& surface, float width) {
  // A flat box one unit long, left at the parent's origin: the strips get their places later,
  // through the lists in GuideLines.
  GameObject& object = shapeObject(scene, &parent, std::move(name), MeshRenderer::Shape::Box,
                                   Vec3{width, 0.015f, 1.0f}, Vec3{0.0f}, surface);
  auto* renderer = object.getComponent<MeshRenderer>();
  // The strips are a drawn aid, not things on the road, so they must not throw shadows on it.
  renderer->castShadows = false;
  renderer->lightProbeUsage = MeshRenderer::LightProbeUsage::Off;
  return object;
}

GuideLines& buildGuideLines(platform::Scene& scene) {
  GameObject& holder = scene.createObject("GuideLines");
  auto& lines = holder.addComponent<GuideLines>();
  // One material serves all twenty line strips, while each mark gets its own because their colours
  // differ.
  const auto paint = glowing("GuideLine", kLine);
  for (int i = 0; i < kStripsPerLine; ++i) {
    lines.Left.push_back(&strip(scene, holder, "Left" + std::to_string(i), paint, 0.08f));
    lines.Right.push_back(&strip(scene, holder, "Right" + std::to_string(i), paint, 0.08f));
  }
  // Keeps the order of kMarks, so Marks[0] is the nearest, red one and Marks[2] the farthest,
  // green one.
  for (std::size_t i = 0; i < std::size(kMarks); ++i)
    lines.Marks.push_back(
        &strip(scene, holder, "Mark" + std::to_string(i), glowing("GuideMark", kMarks[i]), 0.1f));
  holder.setActive(false);
  return lines;
}

std::shared_ptr<platform::AudioClip> clip(std::string name, float length) {
  auto made = std::make_shared<platform::AudioClip>();
  made->name = std::move(name);
  made->length = length;
  return made;
}

}  // namespace

ParkingSensors& buildParkingSensors(platform::Scene& scene, GameObject& hud,
                                    GameObject& drivingControls, std::string mode) {
  // The component has an object of its own, apart from the bars' panel under the HUD, so hiding
  // the bars does not switch off the sensors or their sounds.
  GameObject& holder = scene.createObject("ParkingSensors");
  auto& sensors = holder.addComponent<ParkingSensors>();
  sensors.mode = std::move(mode);
  sensors.Controls = &drivingControls;

  GameObject& beep = scene.createObject("SensorBeep", &holder);
  sensors.beep = &beep.addComponent<platform::AudioSource>();
  sensors.beep->clip = clip("parking beep", kBeepSeconds);
  sensors.beep->volume = 0.6f;
  GameObject& tone = scene.createObject("SensorTone", &holder);
  sensors.tone = &tone.addComponent<platform::AudioSource>();
  sensors.tone->clip = clip("parking tone", 1.0f);
  // Looping lets the one-second clip sound for as long as it is needed; the beep, on its own
  // source, is not set to loop here.
  sensors.tone->loop = true;
  sensors.tone->volume = 0.6f;

  platform::Image& panel = block(scene, hud, "SensorBars", kPanelCentre, kPanelSize, kPanel);
  // Sets the rows evenly about the panel's middle: 58 - 25 puts the front row at 33, and adding
  // the gap of 50 puts the rear row at 83.
  const float top = kPanelSize.y * 0.5f - kRowGap * 0.5f;
  const BarRow front = barRow(scene, panel.gameObject(), "Front", "FRONT", top);
  const BarRow rear = barRow(scene, panel.gameObject(), "Rear", "REAR", top + kRowGap);
  sensors.Bars = &panel.gameObject();
  sensors.FrontFill = front.fill;
  sensors.FrontText = front.figure;
  sensors.RearFill = rear.fill;
  sensors.RearText = rear.figure;
  panel.gameObject().setActive(false);

  sensors.guideLines = &buildGuideLines(scene);
  return sensors;
}

void parkingSensorsRow(platform::Scene& scene, GameObject& card, float top) {
  // One line, its title beside its two buttons: the card also holds the map's row.
  label(scene, card, "SensorsTitle", {175.0f, top}, {320.0f, 36.0f}, "Parking sensors", 26.0f,
        kWhite);
  // With centres 120 apart and widths of 120, On spans 330 to 450 and Off 450 to 570, so the two
  // meet without overlapping.
  GameObject& on = faceButton(scene, card, "SensorsOn", {390.0f, top}, {120.0f, 56.0f}, "On",
                              buttonFace(kWhite));
  GameObject& off = faceButton(scene, card, "SensorsOff", {510.0f, top}, {120.0f, 56.0f}, "Off",
                               buttonFace(kWhite));
  auto& choice = card.addComponent<ParkingSensorsChoice>();
  choice.onFace = on.getComponent<platform::Image>();
  choice.offFace = off.getComponent<platform::Image>();
  choice.chosen = kChosen;
  choice.unchosen = kChoice;
  // The string names the operation on the choice component, so it has to match there; the button
  // object merely shares the name.
  bindButton(on, choice, "SensorsOn");
  bindButton(off, choice, "SensorsOff");
}

}  // namespace vondra::scenes
