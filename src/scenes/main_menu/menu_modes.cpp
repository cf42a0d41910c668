// Mode selection, the controls choice and the level selection.

#include <string>

#include "ads/show_banner_ads.h"
#include "menu/ui_manager.h"
#include "platform/core/engine.h"
#include "platform/store/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "scenes/main_menu/level_mode_title.h"
#include "scenes/main_menu/menu_parts.h"
#include "scenes/widgets/button_stars.h"
#include "scenes/widgets/menu_pictures.h"
#include "scenes/widgets/menu_widgets.h"
#include "scenes/widgets/palette.h"
#include "scenes/widgets/ui_builder.h"
#include "state/stored_keys.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::Vec2;

namespace {

using palette::kAccent;
using palette::kWhite;

// A press on a card calls its mode's operation on the manager and then shows START; nothing in
// this function hides START again. The panel is both stored in the manager and returned, the
// latter for the manager's list of screens.
GameObject& buildModeSelection(MenuParts& parts) {
  platform::Scene& scene = parts.scene;
  UI_Manager& manager = parts.manager;
  GameObject& panel =
      menuPanel(scene, parts.canvas, "ModeSelection", Color{0.03f, 0.05f, 0.1f, 0.85f});
  titleSign(scene, panel, "Choose a mode", kAccent);

  GameObject& start = faceButton(scene, panel, "Start", {640.0f, 640.0f}, {300.0f, 80.0f}, "START",
                                 buttonFace(Color{0.15f, 0.65f, 0.25f, 1.0f}));
  bindButton(start, manager, "modeselected");

  // `operation` is the name bindButton looks for on the manager. It does not follow the object
  // names ("parkMode", "racingMode"), so it has to be copied exactly.
  const struct {
    const char* name;
    const char* title;
    const char* blurb;
    const char* operation;
    ModeLook look;
  } modes[] = {
      {"WashMode", "Car Wash", "Mud, wash, fuel, tyres", "WashMode", modeLook(keys::ModeWash)},
      {"StuntMode", "Stunt", "Tracks, gates and coins", "StuntMode", modeLook(keys::ModeStunt)},
      {"ParkingMode", "Parking", "Park clean in the bay", "parkMode", modeLook(keys::ModeParking)},
      {"RaceMode", "Race", "Beat the others", "racingMode", modeLook(keys::ModeRace)},
  };
  const Vec2 card{250.0f, 280.0f};
  // Centres run 205, 495, 785, 1075, so the row spans 80 to 1200 and sits in the middle of the
  // 1280 wide canvas with gaps of 40. A fifth card would be centred at 1365, off the screen.
  float x = 205.0f;
  for (const auto& mode : modes) {
    GameObject& button = faceButton(scene, panel, mode.name, {x, 400.0f}, card, mode.title,
                                    plateFace(mode.look.color));
    // The title across the top of the card, its picture under it, the blurb at the foot.
    auto& caption = *button.findChild("Text")->getComponent<platform::UiRect>();
    // Positions now count from the card's top left corner. Down the 280 high card the title takes
    // 18 to 74, the icon 84 to 188 and the blurb 200 to 256, so none of them overlap.
    caption.anchor = platform::UiRect::Anchor::TopLeft;
    caption.position = {card.x * 0.5f, 46.0f};
    caption.size = {card.x - 30.0f, 56.0f};
    block(scene, button, "Icon", {card.x * 0.5f, 136.0f}, {104.0f, 104.0f}, kWhite).sprite =
        modeIcon(mode.look.icon);
    label(scene, button, "Blurb", {card.x * 0.5f, 228.0f}, {card.x - 24.0f, 56.0f}, mode.blurb,
          20.0f, kWhite);
    bindButton(button, manager, mode.operation);
    // Start is offered once a mode is chosen.
    bindShow(button, start, true);
    x += 290.0f;
  }
  start.setActive(false);

  GameObject& controls = faceButton(scene, panel, "Controls", {1120.0f, 640.0f}, {220.0f, 64.0f},
                                    "Controls", buttonFace(Color{0.25f, 0.3f, 0.38f, 1.0f}));
  // The controls page is the entry after this panel; step from here, whatever came before.
  bindButton(controls, manager, "resetCounter");
  bindButton(controls, manager, "ShowNextToLoading");
  // No action is bound here: wirePanelExits finds this button by the name "Back" once the panels
  // it leads between exist.
  faceButton(scene, panel, "Back", kBackCentre, kBackSize, "Back",
             buttonFace(Color{0.4f, 0.4f, 0.45f, 1.0f}));
  panel.setActive(false);
  manager.ModeSelection = &panel;
  return panel;
}

// Choosing a way to steer calls its operation on the manager and nothing more is bound to it;
// leaving is up to "Done", which steps back through the manager's list of screens. The panel has
// no manager field of its own, so the caller needs the returned reference to put it in that list.
GameObject& buildControlsPanel(MenuParts& parts) {
  platform::Scene& scene = parts.scene;
  UI_Manager& manager = parts.manager;
  GameObject& panel =
      menuPanel(scene, parts.canvas, "ControlsPanel", Color{0.03f, 0.05f, 0.1f, 0.9f});
  titleSign(scene, panel, "How do you steer?", kAccent);
  const auto face = buttonFace(Color{0.2f, 0.45f, 0.8f, 1.0f});
  const struct {
    const char* name;
    const char* text;
    const char* operation;
    float x;
    ControlIcon icon;
  } choices[] = {{"Tilt", "Tilt the phone", "Tilt", 320.0f, ControlIcon::Tilt},
                 {"Buttons", "Arrow buttons", "Button", 640.0f, ControlIcon::Arrows},
                 {"Steering", "Steering wheel", "Steering", 960.0f, ControlIcon::Wheel}};
  const Vec2 size{280.0f, 200.0f};
  for (const auto& choice : choices) {
    GameObject& button =
        faceButton(scene, panel, choice.name, {choice.x, 390.0f}, size, choice.text, face);
    auto& caption = *button.findChild("Text")->getComponent<platform::UiRect>();
    caption.anchor = platform::UiRect::Anchor::TopLeft;
    // The caption covers 135 to 185 and the icon above it 22 to 134, so a larger icon or a higher
    // caption makes them touch.
    caption.position = {size.x * 0.5f, 160.0f};
    caption.size = {size.x - 30.0f, 50.0f};
    button.findChild("Text")->getComponent<platform::Text>()->fontSize = 32.0f;
    block(scene, button, "Icon", {size.x * 0.5f, 78.0f}, {112.0f, 112.0f}, kWhite).sprite =
        controlIcon(choice.icon);
    bindButton(button, manager, choice.operation);
  }
  bindButton(faceButton(scene, panel, "Done", {640.0f, 620.0f}, {240.0f, 70.0f}, "Done",
                        buttonFace(Color{0.15f, 0.65f, 0.25f, 1.0f})),
             manager, "ShowPrevPanel");
  panel.setActive(false);
  return panel;
}

// Level 1 gets a single open button. Each later level gets two pictures in the same place, an open
// button that starts hidden and a locked one that starts visible, so a level looks locked until
// the two are switched.
void buildLevelSelection(MenuParts& parts, const LevelCounts& levels, GameObject& modeLoading) {
  platform::Scene& scene = parts.scene;
  UI_Manager& manager = parts.manager;
  GameObject& panel =
      menuPanel(scene, parts.canvas, "LevelSelection", Color{0.03f, 0.05f, 0.1f, 0.85f});
  // The sign names the chosen mode, in its colours, each time the panel opens.
  platform::Text& title = titleSign(scene, panel, "Choose a level", kAccent);
  auto& named = panel.addComponent<LevelModeTitle>();
  named.title = &title;
  // titleSign returns the text, not the board, so the board to paint is reached as the text's
  // parent.
  named.sign = title.gameObject().parent()->getComponent<platform::Image>();

  manager.totalWashLevel = levels.wash;
  manager.totalStuntLevel = levels.stunt;
  manager.totalSimulatorLevel = levels.parking;

  GameObject& grid = scene.createObject("Grid", &panel);
  constexpr int kColumns = 5;
  const Vec2 cell{170.0f, 125.0f};
  const Vec2 origin{300.0f, 290.0f};
  const auto openFace = buttonFace(modeLook("").color);
  const auto lockedFace = buttonFace(Color{0.3f, 0.3f, 0.32f, 1.0f});
  const auto padlock = padlockIcon();
  // Levels fill rows of five from the top left. Level 7 is slot 6, column 1 of row 1, centred at
  // 470, 415; level 15 is slot 14, at 980, 540. A sixteenth would begin a fourth row at y = 665,
  // level with START.
  const auto centreOf = [&](int level) {
    const int slot = level - 1;
    return Vec2{origin.x + static_cast<float>(slot % kColumns) * cell.x,
                origin.y + static_cast<float>(slot / kColumns) * cell.y};
  };
  const Vec2 buttonSize{140.0f, 105.0f};
  // Buttons are named with their level number: that name is what a press stores.
  GameObject& first = faceButton(scene, grid, "1", centreOf(1), buttonSize, "1", openFace);
  bindButton(first, manager, "SaveSelectedLevel");
  named.faces.push_back(first.getComponent<platform::Image>());
  // The stars of the chosen mode's level along each open button's foot.
  const Vec2 starsAt{buttonSize.x * 0.5f, buttonSize.y - 18.0f};
  addLevelButtonStars(scene, first, 1, "", starsAt, 26.0f);
  for (int j = 0; j < levels.buttons; ++j) {
    // Level 1 is already built, so j = 0 is level 2, and 14 passes end at level 15.
    const int level = j + 2;
    const std::string number = std::to_string(level);
    GameObject& open =
        faceButton(scene, grid, number, centreOf(level), buttonSize, number, openFace);
    bindButton(open, manager, "SaveSelectedLevel");
    named.faces.push_back(open.getComponent<platform::Image>());
    addLevelButtonStars(scene, open, level, "", starsAt, 26.0f);
    open.setActive(false);
    // Levels and LockedLevels are filled in step: index i in both is level i + 2. Keep one entry
    // in each for every pass, or the pairs no longer match.
    manager.Levels.push_back(&open);

    // This is a picture with no action bound to it, so a locked level cannot be stored as the
    // selected one from here.
    platform::Image& locked =
        block(scene, grid, "Locked" + number, centreOf(level), buttonSize, kWhite);
    locked.sprite = lockedFace;
    platform::Image& icon =
        block(scene, locked.gameObject(), "Padlock", {70.0f, 42.0f}, {48.0f, 48.0f}, kWhite);
    icon.sprite = padlock;
    label(scene, locked.gameObject(), "Number", {70.0f, 84.0f}, {120.0f, 26.0f}, number, 22.0f,
          Color{0.7f, 0.7f, 0.7f, 1.0f});
    manager.LockedLevels.push_back(&locked.gameObject());
  }

  GameObject& start = faceButton(scene, panel, "Start", {1130.0f, 650.0f}, {240.0f, 76.0f}, "START",
                                 buttonFace(Color{0.15f, 0.65f, 0.25f, 1.0f}));
  bindButton(start, manager, "nextscne");
  // The "Stunt" and "Parking" scenes open through the mode loading screen; "Wash" and "Race"
  // are loaded by nextscne itself.
  GameObject* loadingScreen = &modeLoading;
  // The mode is read at the press, not while the menu is built, because the player chooses it
  // later on the mode panel. The loading screen is captured as a pointer and must live as long as
  // this button.
  start.getComponent<platform::Button>()->bind([loadingScreen] {
    const std::string mode = loadingScreen->engine().settings().getString(keys::Mode, "");
    if (mode == keys::ModeStunt || mode == keys::ModeParking) loadingScreen->setActive(true);
  });
  start.setActive(false);
  // Unlike START on the mode panel, no button here is bound to show this one, so revealing it is
  // left to the manager.
  manager.nextbtn = &start;

  faceButton(scene, panel, "Back", kBackCentre, kBackSize, "Back",
             buttonFace(Color{0.4f, 0.4f, 0.45f, 1.0f}));
  auto& banner = panel.addComponent<ShowBannerAds>();
  banner._BannerPosition = BannerPosition::TopCenter;
  banner.HideAds = true;
  panel.setActive(false);
  manager.LevelSelection = &panel;
}

}  // namespace

void buildModesAndLevels(MenuParts& parts, const LevelCounts& levels, GameObject& modeLoading) {
  GameObject& modes = buildModeSelection(parts);
  GameObject& controls = buildControlsPanel(parts);
  // The order is what the stepping buttons rely on: "Controls" resets the counter and goes forward
  // from the mode panel to the controls page, and "Done" goes back. An entry put between or before
  // them changes where both lead.
  parts.manager.screens = {&modes, &controls};
  buildLevelSelection(parts, levels, modeLoading);
}

}  // namespace vondra::scenes
