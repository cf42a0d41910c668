/*
 * Assembles the minimap: a frame in the HUD, a separate camera object that draws into it, icons on
 * top and a row of choice buttons in the options panel. Nothing is updated here; the pieces are
 * handed to a Minimap component on the frame, which runs them from then on. The sizes and the
 * order of the choices given here must agree with what that component expects.
 */
#include "scenes/wayfinding/minimap_build.h"

#include <string>

#include "garage/mpcamera.h"
#include "garage/set_controls.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "scenes/wayfinding/minimap.h"
#include "scenes/wayfinding/minimap_look.h"
#include "scenes/widgets/menu_pictures.h"
#include "scenes/widgets/menu_widgets.h"
#include "scenes/widgets/ui_builder.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::Vec2;

namespace {

// ---- Content a designer may change ----

const Vec2 kCentre{1010.0f, 445.0f};  // right of the car, above the brake, left of the buttons
constexpr float kMapSize = 160.0f;
constexpr int kBorder = 8;
// Seen from 140 m up, 43 degrees shows some 55 m round the car: the next junction or two.
constexpr float kFieldOfView = 43.0f;
const Color kGround{0.16f, 0.19f, 0.17f, 1.0f};
constexpr float kCarIcon = 34.0f;
constexpr float kDestinationIcon = 32.0f;
constexpr float kOpponentIcon = 24.0f;

// Keep these in the order of Minimap::View, since the chosen button is found by index. The
// operations are names registered in Minimap::staticType().
const struct {
  const char* name;
  const char* text;
  const char* operation;
} kChoices[] = {{"MapTurning", "Turning", "HeadingUp"},
                {"MapNorth", "North up", "NorthUp"},
                {"MapOff", "Off", "MapOff"}};

// ---- Building ----

GameObject& icon(platform::Scene& scene, GameObject& map, std::string name, float size,
                 std::shared_ptr<platform::Sprite> picture) {
  platform::Image& image =
      block(scene, map, std::move(name), {0.0f, 0.0f}, {size, size}, Color{1.0f});
  image.sprite = std::move(picture);
  auto* rect = image.gameObject().getComponent<platform::UiRect>();
  // Minimap measures an icon's offset from the frame's centre to the icon's own middle, so both
  // anchor and pivot must be centred.
  rect->anchor = platform::UiRect::Anchor::Center;
  rect->pivot = {0.5f, 0.5f};
  return image.gameObject();
}

// Without an options panel or its card no buttons are made: choiceFaces stays empty and the map
// itself still works.
void addChoiceRow(platform::Scene& scene, const set_controls& options, Minimap& map) {
  GameObject* card =
      options.option_panel != nullptr ? options.option_panel->findChild("Card") : nullptr;
  if (card == nullptr) return;
  label(scene, *card, "MapTitle", {310.0f, 350.0f}, {560.0f, 36.0f}, "Map", 26.0f, Color{1.0f});
  float x = 130.0f;
  for (const auto& choice : kChoices) {
    GameObject& button = faceButton(scene, *card, choice.name, {x, 405.0f}, {160.0f, 60.0f},
                                    choice.text, buttonFace(Color{1.0f}));
    bindButton(button, map, choice.operation);
    map.choiceFaces.push_back(button.getComponent<platform::Image>());
    // Buttons 160 wide in steps of 180 leave 20 between them: x = 130, 310 and 490.
    x += 180.0f;
  }
}

}  // namespace

Minimap& buildMinimap(platform::Scene& scene, GameObject& hud, const set_controls& options,
                      const std::vector<GameObject*>& opponents) {
  // The frame only marks the rectangle: the camera paints it.
  GameObject& frame = scene.createObject("Minimap", &hud);
  auto& place = frame.addComponent<platform::UiRect>();
  place.anchor = platform::UiRect::Anchor::TopLeft;
  place.position = kCentre;
  place.size = {kMapSize, kMapSize};
  GameObject& holder = scene.createObject("MinimapCamera");
  auto& lens = holder.addComponent<platform::Camera>();
  lens.fieldOfView = kFieldOfView;
  // From 140 m up, the near plane cuts off what rises more than about 100 m, and the far plane
  // reaches about 120 m below the ground.
  lens.nearClip = 40.0f;
  lens.farClip = 260.0f;
  lens.background = kGround;
  lens.viewport = &frame;
  auto& overhead = holder.addComponent<mpcamera>();

  auto& map = frame.addComponent<Minimap>();
  map.overhead = &overhead;
  map.lens = &lens;
  map.frame = &frame;
  // Must equal the frame's size above, because icon offsets are scaled by it.
  map.size = {kMapSize, kMapSize};
  // 160 plus 8 on both sides makes 176. The plate and the icons are painted at twice their layout
  // size, here 352 with a border of 16.
  const float plate = kMapSize + 2.0f * kBorder;
  block(scene, frame, "Plate", {kMapSize * 0.5f, kMapSize * 0.5f}, {plate, plate}, Color{1.0f})
      .sprite = minimapPlate(static_cast<int>(plate) * 2, kBorder * 2);
  map.destinationIcon = &icon(scene, frame, "DestinationIcon", kDestinationIcon,
                              minimapDestinationIcon(static_cast<int>(kDestinationIcon) * 2));
  map.opponents = opponents;
  // One picture serves all the opponents. An icon is made for each entry, even a null one, so that
  // the two lists keep the same indices.
  auto rival = minimapOpponentIcon(static_cast<int>(kOpponentIcon) * 2);
  for (std::size_t i = 0; i < opponents.size(); ++i)
    map.opponentIcons.push_back(
        &icon(scene, frame, "OpponentIcon" + std::to_string(i + 1), kOpponentIcon, rival));
  map.playerIcon =
      &icon(scene, frame, "CarIcon", kCarIcon, minimapCarIcon(static_cast<int>(kCarIcon) * 2));
  addChoiceRow(scene, options, map);
  return map;
}

}  // namespace vondra::scenes
