/*
 * Builds the in-level options panel and the button that opens it. Steering and camera choices take
 * effect at the press: the callbacks write straight to the static steering mode or to the follow
 * camera, then recolour their row. Each row's state is shared between its callbacks, so it lives
 * on after the building functions return. Opening and closing go through the set_controls
 * component, which is given the panel, the driving controls and the camera.
 */
#include "scenes/level/level_options_panel.h"

#include <memory>
#include <string>
#include <vector>

#include "garage/set_controls.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/vehicle/steering_input.h"
#include "platform/vehicle/vehicle_camera.h"
#include "scenes/level/parking_sensors_build.h"
#include "scenes/widgets/menu_pictures.h"
#include "scenes/widgets/menu_widgets.h"
#include "scenes/widgets/palette.h"
#include "scenes/widgets/ui_builder.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::SteeringMode;

namespace {

// ---- Content a designer may change ----

struct CameraView {
  // `name` is the object's name in the scene and `text` the caption on the button.
  const char* name;
  const char* text;
  float distance;
  float height;
};
const CameraView kViews[] = {{"NearView", "Near", 5.0f, 2.0f}, {"FarView", "Far", 9.0f, 3.6f}};

const struct {
  // steeringRow finds each button again by `name`, so the names must be unique on the card.
  const char* name;
  const char* text;
  SteeringMode mode;
} kModes[] = {{"Buttons", "Buttons", SteeringMode::Buttons},
              {"Wheel", "Wheel", SteeringMode::SteeringWheel},
              {"Tilt", "Tilt", SteeringMode::Tilt}};

using palette::kBlue;
using palette::kGold;
using palette::kWhite;
const Color kChosen{0.95f, 0.6f, 0.1f, 1.0f};

// ---- Building ----

// Buttons of one choice: the one in force is drawn in the chosen colour.
struct ChoiceRow {
  // Images owned by their buttons, in the order of the option table, so that a table index is also
  // an index here.
  std::vector<platform::Image*> faces;
  // Repaints the whole row, which clears the earlier mark without remembering it: mark(1) on three
  // buttons gives blue, chosen, blue.
  void mark(std::size_t chosen) const {
    for (std::size_t i = 0; i < faces.size(); ++i) faces[i]->color = i == chosen ? kChosen : kBlue;
  }
};

// The steering row; its marks are redrawn each time the panel opens, since the level's
// settings panel can change the steering too.
std::shared_ptr<ChoiceRow> steeringRow(platform::Scene& scene, GameObject& card) {
  label(scene, card, "SteeringTitle", {310.0f, 110.0f}, {560.0f, 36.0f}, "Steering", 26.0f, kWhite);
  // Shared because the button callbacks and the caller both use the row after this function has
  // returned.
  auto row = std::make_shared<ChoiceRow>();
  // Centres at 130, 310 and 490 put the row symmetrically about 310, the middle of the 620 wide
  // card.
  float x = 130.0f;
  for (const auto& mode : kModes) {
    // The face is white so that the colour set by mark() shows as it is.
    GameObject& button = faceButton(scene, card, mode.name, {x, 165.0f}, {160.0f, 60.0f}, mode.text,
                                    buttonFace(kWhite));
    row->faces.push_back(button.getComponent<platform::Image>());
    x += 180.0f;
  }
  for (std::size_t i = 0; i < std::size(kModes); ++i) {
    const SteeringMode mode = kModes[i].mode;
    // Mode and index are copied into the callback, as the loop's variables are gone when the
    // button is pressed.
    card.findChild(kModes[i].name)->getComponent<platform::Button>()->bind([row, mode, i] {
      platform::SteeringInput::setMode(mode);
      row->mark(i);
    });
  }
  return row;
}

// Reads the mode in force instead of the last press here, so a change made elsewhere shows too. If
// no entry matches, the marks stay as they were.
void markSteering(const ChoiceRow& row) {
  for (std::size_t i = 0; i < std::size(kModes); ++i)
    if (platform::SteeringInput::mode == kModes[i].mode) row.mark(i);
}

// The first mark goes to Near without writing to the camera: its own distance and height stand
// until a view is pressed.
void cameraRow(platform::Scene& scene, GameObject& card, GameObject& drivingCamera) {
  label(scene, card, "CameraTitle", {310.0f, 230.0f}, {560.0f, 36.0f}, "Camera", 26.0f, kWhite);
  auto row = std::make_shared<ChoiceRow>();
  // A handle and not a pointer, so a press after the camera object is gone finds null instead of a
  // dead object.
  const platform::Handle<GameObject> camera = drivingCamera.handle();
  float x = 220.0f;
  for (std::size_t i = 0; i < std::size(kViews); ++i) {
    const CameraView& view = kViews[i];
    GameObject& button = faceButton(scene, card, view.name, {x, 285.0f}, {160.0f, 60.0f}, view.text,
                                    buttonFace(kWhite));
    row->faces.push_back(button.getComponent<platform::Image>());
    button.getComponent<platform::Button>()->bind([row, camera, view, i] {
      GameObject* object = camera.get();
      auto* follow = object != nullptr ? object->getComponent<platform::VehicleCamera>() : nullptr;
      // Leaves before the mark moves, so the row does not show a view that was not applied.
      if (follow == nullptr) return;
      follow->distance = view.distance;
      follow->height = view.height;
      row->mark(i);
    });
    x += 180.0f;
  }
  // The near view matches the chase camera's own place the closest.
  row->mark(0);
}

}  // namespace

set_controls& buildLevelOptionsPanel(platform::Scene& scene, GameObject& parent,
                                     GameObject& drivingControls, GameObject& drivingCamera,
                                     platform::Vec2 openButtonAt) {
  // The component sits outside the panel, so hiding the panel does not deactivate the object that
  // has to open it again.
  GameObject& holder = scene.createObject("LevelOptions", &parent);
  auto& options = holder.addComponent<set_controls>();
  options.drv_canvas = &drivingControls;
  options.drv_camera = &drivingCamera;

  GameObject& panel = menuPanel(scene, parent, "OptionPanel", Color{0.02f, 0.04f, 0.08f, 0.72f});
  // Spans y 110 to 710, just inside the 720 high layout. Rows on it are placed from the card's own
  // corner, where x 310 is the middle.
  GameObject& card = block(scene, panel, "Card", {640.0f, 410.0f}, {620.0f, 600.0f},
                           Color{0.09f, 0.12f, 0.18f, 0.95f})
                         .gameObject();
  label(scene, card, "Title", {310.0f, 50.0f}, {580.0f, 60.0f}, "CONTROLS", 42.0f, kGold);
  const std::shared_ptr<ChoiceRow> steering = steeringRow(scene, card);
  markSteering(*steering);
  cameraRow(scene, card, drivingCamera);
  // The map's row (350, 405) is added by the minimap when the scene has one.
  parkingSensorsRow(scene, card, 480.0f);
  bindButton(faceButton(scene, card, "Resume", {310.0f, 555.0f}, {260.0f, 70.0f}, "RESUME",
                        buttonFace(Color{0.15f, 0.65f, 0.25f, 1.0f})),
             options, "close_panel");
  panel.setActive(false);
  options.option_panel = &panel;

  GameObject& open =
      faceButton(scene, drivingControls, "ControlOptions", openButtonAt, {110.0f, 64.0f},
                 "Controls", buttonFace(Color{0.15f, 0.45f, 0.8f, 0.9f}));
  // Refreshes the steering marks at each opening. The callback's share of the row also keeps it
  // alive.
  open.getComponent<platform::Button>()->bind([steering] { markSteering(*steering); });
  bindButton(open, options, "open_panel");
  return options;
}

}  // namespace vondra::scenes
