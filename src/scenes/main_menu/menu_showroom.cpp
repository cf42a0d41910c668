// The showroom: the car models on the turntable, the panel that browses, buys and picks them,
// and the message shown when the coins do not reach a car's price.

#include <algorithm>
#include <string>

#include "ads/show_rewarded_ad.h"
#include "menu/ui_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/cars/car_figures.h"
#include "scenes/cars/car_model.h"
#include "scenes/main_menu/menu_parts.h"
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
using palette::kWhite;
// The cars turn their front three-quarters to the camera.
constexpr float kCarYaw = 155.0f;
// The arrows and the price pocket are placed from this centre and the size below, so moving the
// button takes them along.
constexpr Vec2 kSelectCentre{640.0f, 640.0f};
// The same 300 x 80 as the picture buyFace draws, so that face is shown unstretched.
constexpr Vec2 kSelectSize{300.0f, 80.0f};

GameObject& carStatsPanel(platform::Scene& scene, GameObject& parent, const ShowroomCar& car,
                          int index) {
  platform::Image& box = block(scene, parent, "Spec" + std::to_string(index), {1090.0f, 390.0f},
                               {320.0f, 300.0f}, kWhite);
  box.sprite = plateFace(Color{0.04f, 0.05f, 0.09f, 0.8f});
  GameObject& panel = box.gameObject();
  label(scene, panel, "Name", {160.0f, 32.0f}, {300.0f, 44.0f}, car.name, 32.0f, kAccent);
  label(scene, panel, "Price", {160.0f, 72.0f}, {300.0f, 30.0f},
        car.price == 0 ? std::string("Free") : std::to_string(car.price) + " coins", 22.0f, kGold);
  float y = 120.0f;
  for (const CarFigure figure : kCarFigures) {
    figureRow(scene, panel, carFigureName(figure), y)
        .setFillAmount(static_cast<float>(std::clamp(carFigure(car, figure), 0, 10)) / 10.0f);
    y += 44.0f;
  }
  return panel;
}

// Builds the message hidden, under the overlay rather than the showroom panel, so it does not
// depend on that panel being active.
void buildNotEnoughCoins(MenuParts& parts) {
  platform::Scene& scene = parts.scene;
  GameObject& panel =
      menuPanel(scene, parts.overlay, "NotEnoughCoins", Color{0.0f, 0.0f, 0.0f, 0.6f});
  platform::Image& box = block(scene, panel, "Box", {640.0f, 360.0f}, {560.0f, 320.0f},
                               Color{0.12f, 0.14f, 0.2f, 1.0f});
  label(scene, box.gameObject(), "Message", {280.0f, 70.0f}, {520.0f, 50.0f}, "Not enough coins",
        38.0f, kGold);
  label(scene, box.gameObject(), "Hint", {280.0f, 130.0f}, {520.0f, 40.0f},
        "Finish levels or watch an ad for coins", 22.0f, kWhite);
  // The ad component lives on the message panel itself. It must exist before the button is bound,
  // since the binding needs a reference to it.
  auto& reward = panel.addComponent<ShowRewardedAd>();
  GameObject& freeCoins =
      freeCoinsButton(scene, box.gameObject(), {280.0f, 210.0f}, {280.0f, 64.0f});
  bindButtonWith(freeCoins, reward, "ShowAd", "coins");
  GameObject& close =
      faceButton(scene, box.gameObject(), "Close", {280.0f, 280.0f}, {200.0f, 50.0f}, "Close",
                 buttonFace(Color{0.4f, 0.4f, 0.45f, 1.0f}));
  // Hides the whole panel, with the dark backdrop and the box together.
  bindShow(close, panel, false);
  panel.setActive(false);
  parts.manager.scorePannel = &panel;
}

}  // namespace

// Fills the manager's lists and pointers as it builds. Cars, carPrice and spec each get one entry
// per car in the order of `cars`, so one index must mean the same car in all three; add, skip or
// reorder in all of them alike. An empty `cars` leaves them without new entries.
void buildShowroom(MenuParts& parts, const std::vector<ShowroomCar>& cars,
                   platform::Vec3 turntable) {
  platform::Scene& scene = parts.scene;
  UI_Manager& manager = parts.manager;

  GameObject& showroom = scene.createObject("Showroom");
  // The models are children of this object, so its place and turn on the turntable apply to every
  // one of them.
  showroom.transform().setPosition(turntable);
  showroom.transform().setLocalEulerAngles({0.0f, kCarYaw, 0.0f});
  for (std::size_t i = 0; i < cars.size(); ++i) {
    GameObject& model = buildCarModel(scene, &showroom, "Car" + std::to_string(i), cars[i].look,
                                      static_cast<int>(i));
    model.setActive(false);  // the menu shows the stored car when it starts
    manager.Cars.push_back(&model);
    manager.carPrice.push_back(cars[i].price);
  }

  // Fully transparent, so the panel groups the controls while the car behind it stays visible.
  GameObject& panel =
      menuPanel(scene, parts.canvas, "CarsSelection", Color{0.0f, 0.0f, 0.0f, 0.0f});
  titleSign(scene, panel, "Showroom", kAccent);
  // The arrows flank the select button, clear of the car on the turntable.
  const auto arrowFace = buttonFace(Color{0.2f, 0.22f, 0.28f, 0.95f});
  // Half of this width leaves a gap of 25 pixels to the select button: 220 - 45 - 150.
  const Vec2 arrowSize{90.0f, 80.0f};
  bindButton(faceButton(scene, panel, "Previous", {kSelectCentre.x - 220.0f, kSelectCentre.y},
                        arrowSize, "<", arrowFace),
             manager, "Previous");
  bindButton(faceButton(scene, panel, "Next", {kSelectCentre.x + 220.0f, kSelectCentre.y},
                        arrowSize, ">", arrowFace),
             manager, "Next");

  // A child of the panel, so the stats disappear with it.
  GameObject& specs = scene.createObject("Specs", &panel);
  for (std::size_t i = 0; i < cars.size(); ++i) {
    GameObject& spec = carStatsPanel(scene, specs, cars[i], static_cast<int>(i));
    // Only the first car's stats start active, since the panels overlap.
    spec.setActive(i == 0);
    manager.spec.push_back(&spec);
  }

  // The manager holds both faces of the one button; it starts with the "Select" face used below.
  manager.Selectb = buttonFace(Color{0.15f, 0.65f, 0.25f, 1.0f});
  manager.wachadd = buyFace();
  GameObject& select = faceButton(scene, panel, "SelectButton", kSelectCentre, kSelectSize,
                                  "Select", manager.Selectb);
  // The operation is named by text, so the compiler does not notice when a method is renamed.
  bindButton(select, manager, "SaveSelectedVehicleAndAds");
  manager.SelectButton = &select;

  // The lock on a dark badge of its own on the turntable before a car not yet bought; its
  // price stands in the pocket of the "Buy" face, with a coin, where the player presses.
  const Vec2 lockCentre{640.0f, 488.0f};
  const Vec2 lockSize{72.0f, 72.0f};
  // The parent of the padlock, the coin and the price, so one setActive shows or hides all three,
  // although the last two lie over the select button.
  platform::Image& lock = block(scene, panel, "LockIcon", lockCentre, lockSize, kWhite);
  lock.sprite = badgeFace();
  block(scene, lock.gameObject(), "Padlock", lockSize * 0.5f, lockSize * 0.72f, kWhite).sprite =
      padlockIcon();
  // The pocket of the face: x 124..286 and y 14..66 of its 300 x 80.
  const Vec2 lockCorner = lockCentre - lockSize * 0.5f;
  const Vec2 faceCorner = kSelectCentre - kSelectSize * 0.5f;
  // Scales the pocket from the picture's pixels to the button's size, so it still fits if
  // kSelectSize changes. At the present size it spans (614, 614) to (776, 666).
  const Vec2 pocketMin = faceCorner + Vec2{124.0f, 14.0f} * (kSelectSize / Vec2{300.0f, 80.0f});
  const Vec2 pocketMax = faceCorner + Vec2{286.0f, 66.0f} * (kSelectSize / Vec2{300.0f, 80.0f});
  // 72% of the pocket's height, here 37.4 of 52.
  const float coin = (pocketMax.y - pocketMin.y) * 0.72f;
  block(scene, lock.gameObject(), "Coin",
        Vec2{pocketMin.x + coin * 0.5f + 8.0f, (pocketMin.y + pocketMax.y) * 0.5f} - lockCorner,
        {coin, coin}, kWhite)
      .sprite = coinIcon();
  // The coin's 8 pixel margin, the coin and 6 pixels of gap. The digits get what is left up to 8
  // pixels before the pocket's right edge, about 102 pixels.
  const float digitsLeft = pocketMin.x + coin + 14.0f;
  platform::Text& price =
      label(scene, lock.gameObject(), "Price",
            Vec2{(digitsLeft + pocketMax.x - 8.0f) * 0.5f, (pocketMin.y + pocketMax.y) * 0.5f} -
                lockCorner,
            {pocketMax.x - 8.0f - digitsLeft, pocketMax.y - pocketMin.y - 6.0f}, "", 30.0f, kGold);
  // Hidden, and the price left empty, until the manager has a car to show them for.
  lock.gameObject().setActive(false);
  manager.LockIcon = &lock.gameObject();
  manager.carcost = &price;

  // A test drive: the browsed car, owned or not, with all the time in the world.
  GameObject& testDrive = faceButton(scene, panel, "TestDrive", {190.0f, 640.0f}, {240.0f, 70.0f},
                                     "Test drive", buttonFace(Color{0.2f, 0.45f, 0.8f, 1.0f}));
  bindButton(testDrive, manager, "Trial");
  bindButton(testDrive, manager, "setcar");

  // Where the test drive and "Back" lead is wired once every panel exists.
  faceButton(scene, panel, "Back", kBackCentre, kBackSize, "Back",
             buttonFace(Color{0.4f, 0.4f, 0.45f, 1.0f}));
  // Switched off only after its children are built and stored in the manager.
  panel.setActive(false);
  manager.CarsSelection = &panel;
  buildNotEnoughCoins(parts);
}

}  // namespace vondra::scenes
