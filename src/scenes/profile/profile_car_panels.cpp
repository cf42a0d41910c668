// The car selection with its figures, price, lock and purchase, the not-enough-coins message,
// and the paint garage with its two pickers.

#include <string>

#include "garage/car_modification.h"
#include "garage/car_selection.h"
#include "garage/main_menu.h"
#include "garage/smothlyfollowcam.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/cars/car_figures.h"
#include "scenes/cars/car_paints.h"
#include "scenes/profile/profile_parts.h"
#include "scenes/widgets/menu_pictures.h"
#include "scenes/widgets/menu_widgets.h"
#include "scenes/widgets/palette.h"
#include "scenes/widgets/ui_builder.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::Vec2;

namespace {

using palette::kAccent;
using palette::kGold;
using palette::kGreen;
using palette::kPaleGrey;
using palette::kWhite;
const Color kArrow{0.2f, 0.22f, 0.28f, 0.9f};
// Where the buy and select buttons stand, one in place of the other.
constexpr Vec2 kChooseCentre{640.0f, 640.0f};

void buildNotEnoughCoins(ProfileParts& parts) {
  platform::Scene& scene = parts.scene;
  GameObject& panel =
      menuPanel(scene, parts.overlay, "NotEnoughCoins", Color{0.0f, 0.0f, 0.0f, 0.6f});
  GameObject& box = block(scene, panel, "Box", {640.0f, 360.0f}, {560.0f, 280.0f},
                          Color{0.12f, 0.14f, 0.2f, 1.0f})
                        .gameObject();
  label(scene, box, "Message", {280.0f, 70.0f}, {520.0f, 50.0f}, "Not enough coins", 38.0f, kGold);
  label(scene, box, "Hint", {280.0f, 130.0f}, {520.0f, 40.0f}, "Finish levels to earn coins", 22.0f,
        kWhite);
  bindButton(faceButton(scene, box, "Close", {280.0f, 220.0f}, {200.0f, 56.0f}, "Close",
                        buttonFace(kPaleGrey)),
             parts.selection, "close_not_enough");
  panel.setActive(false);
  parts.selection.not_enogh_panel = &panel;
}

void buildCarSelection(ProfileParts& parts) {
  platform::Scene& scene = parts.scene;
  car_selection& selection = parts.selection;
  GameObject& panel =
      menuPanel(scene, parts.canvas, "PanelCarSelection", Color{0.0f, 0.0f, 0.0f, 0.0f});
  titleSign(scene, panel, "CHOOSE YOUR CAR", kAccent);
  // The arrows flank the buy and select buttons along the foot, clear of the car on the
  // turntable, as in the showroom.
  const auto arrowFace = buttonFace(kArrow);
  const Vec2 arrowSize{90.0f, 80.0f};
  bindButton(faceButton(scene, panel, "Previous", {kChooseCentre.x - 220.0f, kChooseCentre.y},
                        arrowSize, "<", arrowFace),
             selection, "prev_click");
  bindButton(faceButton(scene, panel, "Next", {kChooseCentre.x + 220.0f, kChooseCentre.y},
                        arrowSize, ">", arrowFace),
             selection, "next_click");

  // The car's name over its figures on one plate beside the car, with the showroom's names for
  // the showroom's figures.
  platform::Image& figures =
      block(scene, panel, "Figures", {1090.0f, 360.0f}, {320.0f, 240.0f}, kWhite);
  figures.sprite = plateFace(Color{0.04f, 0.05f, 0.09f, 0.8f});
  GameObject& card = figures.gameObject();
  selection.car_name_text =
      &label(scene, card, "CarName", {160.0f, 34.0f}, {300.0f, 44.0f}, "", 32.0f, kAccent);
  platform::Image** bars[] = {&selection.img_top_speed, &selection.img_boost,
                              &selection.img_handling, &selection.img_brake};
  float y = 86.0f;
  for (std::size_t i = 0; i < std::size(kCarFigures); ++i) {
    *bars[i] = &figureRow(scene, card, carFigureName(kCarFigures[i]), y);
    y += 40.0f;
  }

  // The padlock on the turntable before a car not yet bought, over its price.
  platform::Image& lock = block(scene, panel, "Lock", {640.0f, 480.0f}, {90.0f, 90.0f}, kWhite);
  lock.sprite = padlockIcon();
  selection.lock_ing = &lock.gameObject();
  selection.amount =
      &label(scene, panel, "Amount", {640.0f, 560.0f}, {300.0f, 44.0f}, "", 34.0f, kGold);
  GameObject& buy = faceButton(scene, panel, "Buy", kChooseCentre, {300.0f, 80.0f}, "BUY",
                               buttonFace(Color{0.9f, 0.6f, 0.1f, 1.0f}));
  bindButton(buy, selection, "buy_click");
  selection.buy_btn = &buy;
  GameObject& choose = faceButton(scene, panel, "Select", kChooseCentre, {300.0f, 80.0f}, "SELECT",
                                  buttonFace(kGreen));
  bindButton(choose, selection, "select_click");
  selection.play = &choose;
  bindButton(faceButton(scene, panel, "Back", {110.0f, 650.0f}, {160.0f, 64.0f}, "Back",
                        buttonFace(kPaleGrey)),
             selection, "back_click");
  panel.setActive(false);
  parts.menu.Panel_car_selcetion = &panel;
}

// The paint tools' plates, on the right of the garage.
constexpr float kToolsCentreX = 1080.0f;
constexpr float kToolsWidth = 340.0f;
constexpr float kToolsTop = 104.0f;
constexpr float kToolsHeight = 128.0f;
constexpr float kPickerTop = kToolsTop + kToolsHeight + 10.0f;
// Light enough that the black swatch stands out on it.
const Color kPlate{0.2f, 0.22f, 0.28f, 0.9f};

// A row-by-row grid of colour buttons on a plate of its own under the tools, each storing its
// palette index through `operation`.
GameObject& picker(ProfileParts& parts, GameObject& parent, const std::string& name,
                   const std::vector<Color>& palette, const char* operation) {
  platform::Scene& scene = parts.scene;
  const float rows = static_cast<float>((palette.size() + 3) / 4);
  const float height = rows * 80.0f + 16.0f;
  platform::Image& plate = block(scene, parent, name, {kToolsCentreX, kPickerTop + height * 0.5f},
                                 {kToolsWidth, height}, kWhite);
  plate.sprite = plateFace(kPlate);
  GameObject& box = plate.gameObject();
  const auto swatchFace = buttonFace(kWhite);
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const Vec2 centre{58.0f + static_cast<float>(i % 4) * 75.0f,
                      48.0f + static_cast<float>(i / 4) * 80.0f};
    GameObject& swatch = buttonAt(scene, box, name + std::to_string(i), centre, {62.0f, 62.0f});
    auto& face = swatch.addComponent<platform::Image>();
    face.sprite = swatchFace;
    face.color = palette[i];
    bindButtonWith(swatch, parts.garage, operation, std::to_string(i));
  }
  box.setActive(false);
  return box;
}

void buildPaintGarage(ProfileParts& parts) {
  platform::Scene& scene = parts.scene;
  car_modification& garage = parts.garage;
  GameObject& panel = menuPanel(scene, parts.canvas, "PanelGarage", Color{0.0f, 0.0f, 0.0f, 0.0f});
  titleSign(scene, panel, "PAINT SHOP", kAccent);
  // The hint heads the plate the part buttons stand on; the chosen part's colours open on a
  // plate below it.
  platform::Image& tools =
      block(scene, panel, "Tools", {kToolsCentreX, kToolsTop + kToolsHeight * 0.5f},
            {kToolsWidth, kToolsHeight}, kWhite);
  tools.sprite = plateFace(kPlate);
  label(scene, tools.gameObject(), "Hint", {kToolsWidth * 0.5f, 28.0f},
        {kToolsWidth - 24.0f, 30.0f}, "Pick a part, then a colour", 20.0f, kGold);
  const auto tabFace = buttonFace(Color{0.15f, 0.45f, 0.8f, 1.0f});
  const float tabsY = kToolsTop + 86.0f;
  bindButton(faceButton(scene, panel, "Body", {kToolsCentreX - 85.0f, tabsY}, {150.0f, 60.0f},
                        "Body", tabFace),
             garage, "click_car_clr");
  bindButton(faceButton(scene, panel, "Mirrors", {kToolsCentreX + 85.0f, tabsY}, {150.0f, 60.0f},
                        "Mirrors", tabFace),
             garage, "click_mirror_clr");
  garage.panel_car_color = &picker(parts, panel, "BodyColours", bodyPaints(), "Set_car_colors");
  garage.panel_mirror_color =
      &picker(parts, panel, "MirrorColours", mirrorPaints(), "Set_mirror_colors");

  // The close-up camera glides round the car to show it from every side.
  auto* glide = parts.menu.Car_camera->getComponent<smothlyfollowcam>();
  const auto viewFace = buttonFace(kArrow);
  bindButton(faceButton(scene, panel, "PreviousView", {420.0f, 650.0f}, {200.0f, 64.0f}, "< View",
                        viewFace),
             *glide, "previous");
  bindButton(
      faceButton(scene, panel, "NextView", {660.0f, 650.0f}, {200.0f, 64.0f}, "View >", viewFace),
      *glide, "next");
  bindButton(faceButton(scene, panel, "Back", {110.0f, 650.0f}, {160.0f, 64.0f}, "Back",
                        buttonFace(kPaleGrey)),
             garage, "click_back");
  panel.setActive(false);
  parts.menu.Panel_garage = &panel;
}

}  // namespace

// Each builder stores its panel's pointer in the component that opens it, and leaves the panel
// inactive. The components and parent objects in `parts` must therefore exist beforehand.
void buildCarPanels(ProfileParts& parts) {
  buildCarSelection(parts);
  buildNotEnoughCoins(parts);
  buildPaintGarage(parts);
}

}  // namespace vondra::scenes
