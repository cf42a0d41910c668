// The level scene's interface: the panels a level passes through, laid out in the 1280 x 720
// reference layout clear of the banner strip along the top.

#include <string>

#include "ads/show_banner_ads.h"
#include "ads/show_medium_rectangle.h"
#include "level/coin_label.h"
#include "level/fail_reason_label.h"
#include "level/game_play.h"
#include "level/time_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/city/city_look.h"
#include "scenes/level/level_panels.h"
#include "scenes/level/level_scene.h"
#include "scenes/level/level_scene_parts.h"
#include "scenes/widgets/complete_stars.h"
#include "scenes/widgets/menu_pictures.h"
#include "scenes/widgets/menu_widgets.h"
#include "scenes/widgets/ui_builder.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;

namespace {

using namespace level_colours;

// The panels that call up the medium rectangle keep their card beside it.
void buildCompletePanel(LevelSceneBuild& build) {
  // The card comes back hidden, so filling it here shows nothing until something activates it.
  GamePlay& director = build.director;
  GameObject& panel =
      titledCardBesideAd(build.scene, *build.ui, "LevelComplete", "LEVEL COMPLETE", kGold);
  // The stars under the title, then the words, then how the car stands in its bay.
  addCompleteStars(build.scene, panel, {{kBesideAdX, 288.0f}, 64.0f, true, {kBesideAdX, 382.0f}});
  label(build.scene, panel, "Reward", {kBesideAdX, 345.0f}, {560.0f, 40.0f}, "Well driven!", 28.0f,
        kWhite);
  // The operation is given as text, which the compiler does not check against the director: a
  // rename there has to be repeated here.
  bindButton(colourButton(build.scene, panel, "Next", {kBesideAdX, 472.0f}, {300.0f, 76.0f}, "NEXT",
                          kGreen),
             director, "next");
  bindButton(colourButton(build.scene, panel, "Restart", {kBesideAdX - 140.0f, 566.0f},
                          {220.0f, 60.0f}, "Replay", kGrey),
             director, "Restart");
  bindButton(colourButton(build.scene, panel, "Home", {kBesideAdX + 140.0f, 566.0f},
                          {220.0f, 60.0f}, "Home", kGrey),
             director, "MainMenu");
  panel.addComponent<ShowMediumRectangle>();
  director.levelcomp = &panel;
}

// Unlike the complete and objective panels, this one is stored neither in the director nor in the
// timer. What fixes its place is the build order in buildLevelInterface, as second child of the UI
// root.
void buildFailedPanel(LevelSceneBuild& build) {
  GamePlay& director = build.director;
  GameObject& panel = titledCardBesideAd(build.scene, *build.ui, "LevelFailed", "LEVEL FAILED",
                                         Color{1.0f, 0.4f, 0.3f, 1.0f});
  // The line under the title says why the level failed.
  auto& reason = panel.addComponent<FailReasonLabel>();
  reason.fallback = "Try again!";
  // The label starts with the fallback text, so the line is never blank before a reason is written
  // to it.
  reason.label = &label(build.scene, panel, "Reason", {kBesideAdX, 300.0f}, {560.0f, 50.0f},
                        reason.fallback, 30.0f, kWhite);
  bindButton(colourButton(build.scene, panel, "Restart", {kBesideAdX, 420.0f}, {300.0f, 80.0f},
                          "RETRY", kGreen),
             director, "Restart");
  bindButton(colourButton(build.scene, panel, "Home", {kBesideAdX, 540.0f}, {220.0f, 64.0f}, "Home",
                          kGrey),
             director, "MainMenu");
  panel.addComponent<ShowMediumRectangle>();
}

void buildHud(LevelSceneBuild& build) {
  // Nothing here hides the HUD, whereas the card panels come back inactive from their builders.
  GameObject& hud = stretchedObject(build.scene, build.ui, "HUD");
  build.hud = &hud;
  // Below the banner strip: the time in the middle, coins on the right, pause on the left.
  block(build.scene, hud, "TimeBack", {640.0f, kHudRowY}, {170.0f, 54.0f},
        Color{0.0f, 0.0f, 0.0f, 0.55f});
  // Each plate is made before the text on it, because later siblings are drawn over earlier ones;
  // in the other order the plate would dim the digits.
  build.timer.timeTM =
      &label(build.scene, hud, "Time", {640.0f, kHudRowY}, {160.0f, 50.0f}, "0:00", 34.0f, kWhite);
  block(build.scene, hud, "CoinBack", {1150.0f, kHudRowY}, {190.0f, 54.0f},
        Color{0.0f, 0.0f, 0.0f, 0.55f});
  block(build.scene, hud, "Coin", {1085.0f, kHudRowY}, {38.0f, 38.0f}, kWhite).sprite = coinIcon();
  auto& coins = hud.addComponent<CoinLabel>();
  // Icon and number share one plate without touching: the plate spans x 1055 to 1245, the icon
  // 1066 to 1104 and the number's box 1105 to 1235. A wider number box has to grow to the right.
  coins.label =
      &label(build.scene, hud, "Coins", {1170.0f, kHudRowY}, {130.0f, 50.0f}, "0", 30.0f, kGold);
  auto& banner = hud.addComponent<ShowBannerAds>();
  banner._BannerPosition = BannerPosition::TopCenter;
}

void buildPausePanel(LevelSceneBuild& build) {
  GamePlay& director = build.director;
  GameObject& panel = titledCardBesideAd(build.scene, *build.ui, "Pause", "PAUSED", kWhite);
  bindButton(colourButton(build.scene, panel, "Resume", {kBesideAdX, 330.0f}, {300.0f, 80.0f},
                          "RESUME", kGreen),
             director, "Resume");
  bindButton(colourButton(build.scene, panel, "Restart", {kBesideAdX, 440.0f}, {300.0f, 64.0f},
                          "Restart", kGrey),
             director, "Restart");
  bindButton(colourButton(build.scene, panel, "Home", {kBesideAdX, 530.0f}, {300.0f, 64.0f}, "Home",
                          kGrey),
             director, "MainMenu");
  // The lowest item on the card: it spans y 578 to 622, between Home, which ends at 562, and the
  // card's bottom edge at 630. That is why it is flatter than the other buttons.
  resetCarButton(build.scene, panel, {kBesideAdX, 600.0f});
  panel.addComponent<ShowMediumRectangle>();
}

void buildObjectivePanel(LevelSceneBuild& build) {
  GamePlay& director = build.director;
  GameObject& panel = titledCard(build.scene, *build.ui, "Objective", "YOUR TASK", kGold);
  // addLevelWords hangs one hidden text per level under this holder, so this panel has to be built
  // before the first call of it.
  build.objectives = &stretchedObject(build.scene, &panel, "Texts");
  GameObject& go =
      colourButton(build.scene, panel, "Start", {640.0f, 540.0f}, {300.0f, 80.0f}, "START", kGreen);
  // START carries two operations of the director, one to leave the task and one for the time
  // scale; both bindings are needed on the same button.
  bindButton(go, director, "objective");
  bindButton(go, director, "TimeScale");
  // The level begins with its task on screen; the clock waits for START.
  panel.setActive(true);
  // Director and timer point at the same panel, so hiding it through one is seen by the other. The
  // card builder returns it hidden, hence the explicit activation above.
  director.statement = &panel;
  build.timer.objectivePanel = &panel;
}

void buildLoadingPanel(LevelSceneBuild& build) {
  build.director.loading = &loadingPanel(build.scene, *build.ui);
}

void buildLevelSelection(LevelSceneBuild& build) {
  GamePlay& director = build.director;
  // The title is put together from the mode, so a mode of "PARKING" reads "CHOOSE THE NEXT PARKING
  // LEVEL".
  const LevelSelection made =
      buildLevelSelectionPanel(build.scene, *build.ui, director,
                               {.title = "CHOOSE THE NEXT " + build.design.mode + " LEVEL",
                                .levelCount = build.design.levelCount,
                                .playText = "PLAY",
                                .homeOperation = "MainMenu"});
  // Level 1 is in neither list, so index 0 stands for level 2 in both: with five levels each list
  // holds four entries, for levels 2 to 5.
  director.Levels = made.open;
  director.LockedLevels = made.locked;
  director.nextBtns = made.play;
  director.levelselectionss = made.panel;
}

void buildSettingsPanel(LevelSceneBuild& build) {
  GamePlay& director = build.director;
  GameObject& panel = titledCard(build.scene, *build.ui, "Settings", "SETTINGS", kWhite);
  // `name` becomes the button object's name, `text` is what the player reads and `operation` is
  // what the director runs. The names must stay unique on the panel, as the loop over the looks
  // finds its buttons by them. Columns are 160 apart for buttons 150 wide, which leaves gaps of
  // 10.
  const struct {
    const char* name;
    const char* text;
    const char* operation;
    platform::Vec2 centre;
  } choices[] = {
      {"Day", "Day", "day", {480.0f, 300.0f}},
      {"Night", "Night", "Night", {640.0f, 300.0f}},
      {"Rain", "Rain", "Rain", {800.0f, 300.0f}},
      {"Buttons", "Buttons", "Button", {480.0f, 400.0f}},
      {"Wheel", "Wheel", "Steering", {640.0f, 400.0f}},
      {"Tilt", "Tilt", "Tilt", {800.0f, 400.0f}},
      {"Music", "Next song", "ChangeMusic", {640.0f, 490.0f}},
  };
  for (const auto& choice : choices)
    bindButton(colourButton(build.scene, panel, choice.name, choice.centre, {150.0f, 64.0f},
                            choice.text, kBlue),
               director, choice.operation);
  // The city the director copied shows the same choice: lamps and lit windows at night, rain
  // falling and wet roads in rain.
  const struct {
    const char* name;
    void (CityLook::*look)();
  } looks[] = {
      {"Day", &CityLook::setDay}, {"Night", &CityLook::setNight}, {"Rain", &CityLook::startRain}};
  // Adds a second action to buttons that already exist. A name in this table must also stand in
  // the one above, because the button found is used without a null check.
  for (const auto& look : looks) {
    GameObject* choice = panel.findChild(look.name);
    // The city is looked up at each press, not while building, because the one to change is the
    // director's copy. With no CityLook in the scene only the director's operation has an effect.
    // The member pointer is captured by value since the table is a local that is gone by the time
    // of a press.
    choice->getComponent<platform::Button>()->bind([choice, change = look.look] {
      if (auto* city = choice->engine().findObjectOfType<CityLook>()) (city->*change)();
    });
  }
  GameObject& done =
      colourButton(build.scene, panel, "Close", {640.0f, 580.0f}, {240.0f, 70.0f}, "OK", kGreen);
  // OK does two things: it tells the director, and it hides the panel itself.
  bindButton(done, director, "close");
  bindShow(done, panel, false);
  // Only closing is wired here; the pointer is kept in the build record for whatever opens the
  // panel.
  build.settings = &panel;
}

}  // namespace

// Fills `build.objectives` and `build.helpHolder`, which addLevelWords dereferences, so it has to
// run before any level's words are added.
void buildLevelInterface(LevelSceneBuild& build) {
  GameObject& ui = canvasObject(build.scene, "UI");
  ui.tag = "UI";
  // Set before the builders run, since they all take their parent from it.
  build.ui = &ui;
  // The order of the first four children is what the game's components count on.
  buildCompletePanel(build);
  // LevelComplete, LevelFailed, HUD and Pause must stay children 0 to 3. A new panel belongs after
  // them, never between them or in front.
  buildFailedPanel(build);
  buildHud(build);
  buildPausePanel(build);
  buildObjectivePanel(build);
  buildLoadingPanel(build);
  buildLevelSelection(build);
  buildSettingsPanel(build);
  build.helpHolder = &stretchedObject(build.scene, &ui, "HelpPlaques");
}

// Adds the task text and the help plaque of one level, both hidden, and returns only the task
// text; the plaque is reached through the director's list.
GameObject& addLevelWords(LevelSceneBuild& build, int number, const std::string& objective,
                          const std::string& help) {
  GameObject& text = label(build.scene, *build.objectives, "Level" + std::to_string(number),
                           {640.0f, 380.0f}, {560.0f, 200.0f}, objective, 30.0f, kWhite)
                         .gameObject();
  text.setActive(false);
  // Beside the Help button, level with its top: it covers no control, no other note and neither
  // the car in the middle nor the guidance arrow over it.
  const platform::Vec2 size{340.0f, 100.0f};
  // Works from the button's edges to the plaque's centre: 180 right of the button's right edge
  // (the gap of 10 plus half of 340) and 50 below its top edge. Moving or resizing the Help button
  // therefore takes the plaque along.
  const platform::Vec2 centre{kHelpCentre.x + kHelpSize.x * 0.5f + 10.0f + size.x * 0.5f,
                              kHelpCentre.y - kHelpSize.y * 0.5f + size.y * 0.5f};
  GameObject& plaque = block(build.scene, *build.helpHolder, "Help" + std::to_string(number),
                             centre, size, Color{0.05f, 0.2f, 0.4f, 0.9f})
                           .gameObject();
  // Positions inside the plaque count from its own corner, so half its size, (170, 50), is its
  // middle; the text box is 320 by 90, leaving a margin all round.
  label(build.scene, plaque, "Text", size * 0.5f, size - platform::Vec2{20.0f, 10.0f}, help, 24.0f,
        kWhite);
  plaque.setActive(false);
  // The index follows the order of the calls, not `number`: calling for level 1, then 2, then 3
  // puts level 3's plaque at index 2.
  build.director.HelpPlaques.push_back(&plaque);
  return text;
}

}  // namespace vondra::scenes
