/*
 * Holds the building blocks that the level's panels and driving controls are made from. The card,
 * loading and level selection panels all start from one shaded full-screen panel, get their
 * contents, and are returned hidden for the caller to fill and show. Buttons reach the director
 * through operations named by text, except the car reset, which looks the car up when pressed.
 * Objects belong to the scene; the pointers handed back or stored in components only refer to
 * them.
 */
#include "scenes/level/level_panels.h"

#include "ads/beside_medium_rectangle.h"
#include "ads/big_banner.h"
#include "ads/laoding_ad.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/driving_controls.h"
#include "scenes/level/steering_wheel_face.h"
#include "scenes/widgets/button_stars.h"
#include "scenes/widgets/menu_pictures.h"
#include "scenes/widgets/menu_widgets.h"
#include "scenes/widgets/palette.h"
#include "scenes/widgets/ui_builder.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;

namespace {

using namespace level_colours;

const Color kPedal{0.12f, 0.14f, 0.18f, 0.75f};

// Where the level button in `slot` (level 1 in slot 0) stands: rows of four across the card's
// place beside the medium rectangle.
platform::Vec2 levelButtonCentre(int slot) {
  constexpr int kColumns = 4;
  const float column = static_cast<float>(slot % kColumns);
  const float row = static_cast<float>(slot / kColumns);
  // Subtracting 1.5 centres four columns: they stand at -225, -75, 75 and 225 from the middle.
  // Level 6 is slot 5, so column 1 and row 1, which gives x 75 left of the middle and y 415.
  return {kBesideAdX + (column - 1.5f) * 150.0f, 300.0f + row * 115.0f};
}

}  // namespace

GameObject& colourButton(platform::Scene& scene, GameObject& parent, std::string name,
                         platform::Vec2 centre, platform::Vec2 size, std::string text,
                         const Color& face) {
  return faceButton(scene, parent, std::move(name), centre, size, std::move(text),
                    buttonFace(face));
}

namespace {

using palette::kCard;

// A full-screen panel over the level, whose shade takes the clicks on it: the level's own
// buttons it dims behind it cannot be pressed through it.
GameObject& shadedPanel(platform::Scene& scene, GameObject& parent, std::string name,
                        const Color& shade) {
  GameObject& panel = menuPanel(scene, parent, std::move(name), shade);
  // The image has to be a click target for the shade to stop presses; without this they would
  // reach the buttons behind.
  panel.getComponent<platform::Image>()->raycastTarget = true;
  return panel;
}

GameObject& cardPanel(platform::Scene& scene, GameObject& parent, std::string name,
                      std::string title, const Color& titleColor, float centreX, bool besideAd) {
  GameObject& panel = shadedPanel(scene, parent, std::move(name), kShade);
  // Its top just below the HUD row, whose coins a card beside the medium rectangle reaches.
  block(scene, panel, "Card", {centreX, 406.0f}, {620.0f, 448.0f}, kCard);
  // A hidden twin with the same place and size as Card. It is made before the title, so that when
  // shown it covers the card but not the words.
  if (besideAd)
    block(scene, panel, "SideCard", {centreX, 406.0f}, {620.0f, 448.0f}, kCard)
        .gameObject()
        .setActive(false);
  label(scene, panel, "Title", {centreX, 215.0f}, {580.0f, 70.0f}, std::move(title), 44.0f,
        titleColor);
  // Added once both cards and the title exist, and only for cards that share the screen with the
  // medium rectangle.
  if (besideAd)
    panel.addComponent<BesideMediumRectangle>().arrangement =
        BesideMediumRectangle::Arrangement::Card;
  // Hidden from the start; a panel that should open with the level, like the objective, has to be
  // activated by its builder.
  panel.setActive(false);
  return panel;
}

}  // namespace

GameObject& titledCard(platform::Scene& scene, GameObject& parent, std::string name,
                       std::string title, const Color& titleColor, float centreX) {
  return cardPanel(scene, parent, std::move(name), std::move(title), titleColor, centreX, false);
}

GameObject& titledCardBesideAd(platform::Scene& scene, GameObject& parent, std::string name,
                               std::string title, const Color& titleColor) {
  return cardPanel(scene, parent, std::move(name), std::move(title), titleColor, kBesideAdX, true);
}

GameObject& loadingPanel(platform::Scene& scene, GameObject& parent) {
  // The shade has full alpha, so nothing of the level shows through while loading.
  GameObject& panel = shadedPanel(scene, parent, "Loading", Color{0.03f, 0.05f, 0.09f, 1.0f});
  label(scene, panel, "Text", {kBesideAdX, 360.0f}, {600.0f, 60.0f}, "Loading...", 40.0f, kWhite);
  panel.addComponent<LaodingAd>();
  panel.addComponent<BesideMediumRectangle>().arrangement =
      BesideMediumRectangle::Arrangement::Foot;
  panel.setActive(false);
  return panel;
}

LevelSelection buildLevelSelectionPanel(platform::Scene& scene, GameObject& parent,
                                        platform::Component& director,
                                        const LevelSelectionLayout& layout) {
  LevelSelection made;
  GameObject& panel = shadedPanel(scene, parent, "LevelSelection", kShade);
  // The title where the cards have theirs, below the HUD row the panel shades.
  label(scene, panel, "Title", {kBesideAdX, 215.0f}, {620.0f, 60.0f}, layout.title, 38.0f, kGold);
  // Both faces are made once and shared by all the buttons in the loop.
  const auto openFace = buttonFace(kBlue);
  const auto lockedFace = buttonFace(Color{0.2f, 0.2f, 0.22f, 1.0f});
  // Twelve levels fit: the third row is centred at y 530 and ends at 580, above Play, whose top is
  // 605. A thirteenth would start a row at y 645, on top of Play and Home.
  for (int number = 1; number <= layout.levelCount; ++number) {
    const platform::Vec2 centre = levelButtonCentre(number - 1);
    GameObject& open = faceButton(scene, panel, std::to_string(number), centre, {110.0f, 100.0f},
                                  std::to_string(number), openFace);
    // The binding passes no number; what tells these buttons apart is their name and text, "1",
    // "2" and so on.
    bindButton(open, director, "SaveSelectedLevel");
    addLevelButtonStars(scene, open, number, "", {55.0f, 82.0f}, 22.0f);
    // Level 1 is always open: no lock, and no entry in the lists the locks refresh.
    if (number == 1) continue;
    // Made after the open button and at the same centre and size, so it covers that button fully
    // whenever it is shown. It starts hidden, which leaves the level looking open until the locks
    // are refreshed.
    GameObject& locked = faceButton(scene, panel, "Locked" + std::to_string(number), centre,
                                    {110.0f, 100.0f}, "", lockedFace);
    block(scene, locked, "Padlock", {55.0f, 50.0f}, {48.0f, 48.0f}, kWhite).sprite = padlockIcon();
    locked.setActive(false);
    // Pushed in pairs to keep the lists in step: entry i of both belongs to level i + 2.
    made.open.push_back(&open);
    made.locked.push_back(&locked);
  }
  GameObject& play = colourButton(scene, panel, "Play", {kBesideAdX - 160.0f, 645.0f},
                                  {300.0f, 80.0f}, layout.playText, kGreen);
  bindButton(play, director, "nextlevel");
  // Starts hidden; the caller gets it through `made.play` to show it when a level can be played.
  play.setActive(false);
  made.play = &play;
  // The caller names this operation, as what Home means depends on the director that is passed in.
  bindButton(colourButton(scene, panel, "Home", {kBesideAdX + 170.0f, 645.0f}, {200.0f, 64.0f},
                          "Home", kGrey),
             director, layout.homeOperation);
  panel.addComponent<bigbanner>();
  panel.addComponent<BesideMediumRectangle>().arrangement =
      BesideMediumRectangle::Arrangement::Tiles;
  panel.setActive(false);
  made.panel = &panel;
  return made;
}

GameObject& resetCarButton(platform::Scene& scene, GameObject& panel, platform::Vec2 centre) {
  GameObject& reset =
      colourButton(scene, panel, "ResetCar", centre, {300.0f, 44.0f}, "Reset car", kGrey);
  // The callback keeps the engine and not the car, so the button can be built before there is a
  // car and still finds the current one at each press. With no object tagged "Player", or none
  // with a CarController, a press does nothing.
  platform::Engine* engine = &scene.engine();
  reset.getComponent<platform::Button>()->bind([engine] {
    if (GameObject* car = engine->findWithTag("Player"))
      if (auto* controller = car->getComponent<platform::CarController>())
        controller->resetToRoad();
  });
  return reset;
}

platform::DrivingControls& addDrivingButtons(platform::Scene& scene, GameObject& canvas) {
  auto& controls = canvas.addComponent<platform::DrivingControls>();
  // The pedals and arrows differ in height but all end at y 685: 590 + 95 here, 620 + 65 for the
  // brake and 610 + 75 for the arrows. Change a height and its centre together to keep that line.
  controls.accelerate =
      &colourButton(scene, canvas, "Accelerate", {1180.0f, 590.0f}, {150.0f, 190.0f}, "GO", kPedal);
  controls.brake =
      &colourButton(scene, canvas, "Brake", {995.0f, 620.0f}, {170.0f, 130.0f}, "BRAKE", kPedal);
  controls.left =
      &colourButton(scene, canvas, "Left", {100.0f, 610.0f}, {150.0f, 150.0f}, "<", kPedal);
  controls.right =
      &colourButton(scene, canvas, "Right", {270.0f, 610.0f}, {150.0f, 150.0f}, ">", kPedal);
  // Right of the side buttons' column (Skip ends at x 135), so neither covers the other.
  GameObject& wheel = buttonAt(scene, canvas, "SteeringWheel", {255.0f, 590.0f}, {230.0f, 230.0f});
  dressSteeringWheel(scene, wheel, {230.0f, 230.0f});
  // The wheel spans x 140 to 370 and overlaps both arrows (25 to 175 and 195 to 345), so only one
  // of the two ways to steer may be visible at a time. The arrows are the ones shown at first.
  wheel.setActive(false);
  controls.steeringWheel = &wheel;
  return controls;
}

}  // namespace vondra::scenes
