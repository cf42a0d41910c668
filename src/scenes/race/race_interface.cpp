// The racing scene's interface in the 1280 x 720 reference layout, clear of the banner strip
// along the top: the driving controls with pause and boost, the countdown signs, and the
// panels a race ends in.

#include <algorithm>
#include <string>

#include "ads/show_banner_ads.h"
#include "ads/show_medium_rectangle.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "race/levelstart.h"
#include "race/race_game_play.h"
#include "scenes/level/level_panels.h"
#include "scenes/race/boost_switch.h"
#include "scenes/race/race_levels.h"
#include "scenes/race/race_scene_parts.h"
#include "scenes/widgets/complete_stars.h"
#include "scenes/widgets/menu_pictures.h"
#include "scenes/widgets/menu_widgets.h"
#include "scenes/widgets/ui_builder.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;

namespace {

using namespace level_colours;

const Color kBoost{0.95f, 0.45f, 0.05f, 0.9f};

// The clip carries just a name and a length; no samples are loaded here.
std::shared_ptr<platform::AudioClip> clip(std::string name, float length) {
  auto made = std::make_shared<platform::AudioClip>();
  made->name = std::move(name);
  made->length = length;
  return made;
}

// Along the HUD row below the banner strip, with the driving controls: the race time in the
// middle, the place on the right; under the time, once the opponents are home, the grace left.
void buildRaceHud(RaceSceneParts& parts, GameObject& canvas) {
  // Darker than the level HUD: the race runs under banners and gantries of its own colours.
  const Color back{0.0f, 0.0f, 0.0f, 0.75f};
  // The HUD hangs under the driving controls' canvas, so it is hidden before the go and whenever
  // that canvas is switched off. It is stretched over its parent, which lets the positions below
  // be given in the 1280 x 720 layout.
  GameObject& hud = stretchedObject(parts.scene, &canvas, "HUD");
  block(parts.scene, hud, "TimeBack", {640.0f, kHudRowY}, {170.0f, 54.0f}, back);
  parts.hudTime =
      &label(parts.scene, hud, "Time", {640.0f, kHudRowY}, {160.0f, 50.0f}, "0:00", 34.0f, kWhite);
  block(parts.scene, hud, "PlaceBack", {1140.0f, kHudRowY}, {210.0f, 54.0f}, back);
  parts.hudPlace = &label(parts.scene, hud, "Place", {1140.0f, kHudRowY}, {200.0f, 50.0f},
                          "1st of 4", 32.0f, kGold);
  // Sits 62 units below the row's centre: the row's blocks reach 27 down and this one 25 up, which
  // leaves a gap of 10. Its text is placed from the block's own corner, so {210, 25} is the middle
  // of 420 x 50.
  GameObject& notice = block(parts.scene, hud, "Grace", {640.0f, kHudRowY + 62.0f}, {420.0f, 50.0f},
                             Color{0.6f, 0.1f, 0.05f, 0.8f})
                           .gameObject();
  parts.hudNoticeText = &label(parts.scene, notice, "Text", {210.0f, 25.0f}, {400.0f, 44.0f},
                               "Finish within 0:20!", 28.0f, kWhite);
  notice.setActive(false);
  parts.hudNotice = &notice;
}

// Builds the canvas the player drives with: speed lines, driving buttons, pause, boost and the
// race HUD. The buttons call their targets by operation name, so a renamed operation on the
// director or the boost switch must be renamed in these strings too.
void buildDrivingControls(RaceSceneParts& parts) {
  RaceGamePlay& director = parts.director;
  GameObject& canvas = canvasObject(parts.scene, "DrvCanvas");
  canvas.tag = "DrvCanvas";
  // Speed lines over the edges of the view while the boost burns.
  GameObject& lines = menuPanel(parts.scene, canvas, "SpeedLines", Color{0.0f});
  for (int i = 0; i < 14; ++i) {
    const float y = 90.0f + static_cast<float>(i % 7) * 85.0f;
    const float x = i < 7 ? 60.0f + static_cast<float>(i % 3) * 18.0f
                          : 1220.0f - static_cast<float>(i % 3) * 18.0f;
    block(parts.scene, lines, "Line" + std::to_string(i), {x, y}, {110.0f, 5.0f},
          Color{1.0f, 1.0f, 1.0f, 0.35f});
  }
  // Hidden until the boost burns; the director keeps the pointer as its speedParticles, so these
  // plain blocks stand where it expects an effect object.
  lines.setActive(false);
  director.speedParticles = &lines;

  addDrivingButtons(parts.scene, canvas);

  bindButton(
      colourButton(parts.scene, canvas, "Pause", {70.0f, kHudRowY}, {84.0f, 64.0f}, "II", kBlue),
      director, "pause");
  // The boost burns while the button is held down.
  GameObject& boost = colourButton(parts.scene, canvas, "Boost", {1180.0f, 400.0f},
                                   {150.0f, 110.0f}, "NITRO", kBoost);
  // A thin bar along the foot of the button: centred at y 100 and 8 high, it spans 96 to 104 of
  // the button's 110.
  GameObject& lit = block(parts.scene, boost, "Lit", {75.0f, 100.0f}, {130.0f, 8.0f},
                          Color{1.0f, 0.95f, 0.3f, 1.0f})
                        .gameObject();
  lit.setActive(false);
  auto& burner = boost.addComponent<BoostSwitch>();
  burner.director = &director;
  burner.lit = &lit;
  auto& boostButton = *boost.getComponent<platform::Button>();
  // Press and release are bound separately, because a single click operation could not tell how
  // long the button is held. Both go to the switch on the button itself, which needs its director
  // and lit bar set first.
  boostButton.bindPointerDown(burner, "hold");
  boostButton.bindPointerUp(burner, "letGo");

  buildRaceHud(parts, canvas);

  // Driving starts at the go.
  canvas.setActive(false);
  // The director and the countdown share this one canvas, so whichever of them switches it acts on
  // the controls and the HUD together.
  director.DRVCanves = &canvas;
  parts.countdown.DRVCanves = &canvas;
}

// Builds the panel with the hint and the four signs and hands them to the countdown. The hint is
// not switched off on its own, so it shows for as long as the panel does, while the signs start
// hidden and wait to be shown one by one.
void buildCountdown(RaceSceneParts& parts, GameObject& ui) {
  levelstart& countdown = parts.countdown;
  GameObject& panel = menuPanel(parts.scene, ui, "Countdown", Color{0.0f});
  // On a dark plate: bare white words run into the white lines of the road under them.
  GameObject& hint = block(parts.scene, panel, "Hint", {640.0f, 650.0f}, {620.0f, 56.0f},
                           Color{0.0f, 0.0f, 0.0f, 0.6f})
                         .gameObject();
  label(parts.scene, hint, "Text", {310.0f, 28.0f}, {600.0f, 50.0f},
        "Get ready: the race starts at GO", 30.0f, kWhite);
  const struct {
    const char* name;
    const char* text;
    Color color;
    const char* sound;
  } signs[] = {
      {"Three", "3", {0.9f, 0.2f, 0.15f, 0.9f}, "countdown beep"},
      {"Two", "2", {0.95f, 0.55f, 0.1f, 0.9f}, "countdown beep"},
      {"One", "1", {0.95f, 0.8f, 0.1f, 0.9f}, "countdown beep"},
      {"Go", "GO!", {0.15f, 0.7f, 0.25f, 0.9f}, "checkpoint"},
  };
  // Filled in the order of the table above and read by position below: reordering the rows would
  // give the countdown the wrong sign at each step.
  GameObject* made[4] = {};
  for (int i = 0; i < 4; ++i) {
    // Over the road ahead, clear of the car.
    GameObject& sign =
        block(parts.scene, panel, signs[i].name, {640.0f, 250.0f}, {170.0f, 170.0f}, signs[i].color)
            .gameObject();
    // The plain block gets the same kind of face as the buttons, made for its own colour, so the
    // signs match the rest of the interface.
    sign.getComponent<platform::Image>()->sprite = buttonFace(signs[i].color);
    label(parts.scene, sign, "Text", {85.0f, 85.0f}, {160.0f, 150.0f}, signs[i].text, 96.0f,
          kWhite);
    // Each sign sounds as it appears.
    auto& sound = sign.addComponent<platform::AudioSource>();
    // The first three signs share a short beep of 0.3; index 3, the go, gets a different sound of
    // 0.8.
    sound.clip = clip(signs[i].sound, i < 3 ? 0.3f : 0.8f);
    // Set while the source is being prepared, so that showing the sign is enough to start the
    // sound and the countdown needs no audio code of its own.
    sound.playOnAwake = true;
    sign.setActive(false);
    made[i] = &sign;
  }
  countdown.three = made[0];
  countdown.two = made[1];
  countdown.one = made[2];
  countdown.go = made[3];
  countdown.coundownpanel = &panel;
}

// The panels a race ends or pauses in call up the medium rectangle: their card keeps beside it.

// Side by side along the foot of a card: the race again and the way home.
void addRestartAndHome(RaceSceneParts& parts, GameObject& panel, const std::string& restartText) {
  // The centres lie 280 apart and each button is 220 wide, which leaves 60 between them. Both are
  // centred on kBesideAdX so that they stay within the card beside the ad.
  bindButton(colourButton(parts.scene, panel, "Restart", {kBesideAdX - 140.0f, 550.0f},
                          {220.0f, 64.0f}, restartText, kGrey),
             parts.director, "restartLevel");
  bindButton(colourButton(parts.scene, panel, "Home", {kBesideAdX + 140.0f, 550.0f},
                          {220.0f, 64.0f}, "Home", kGrey),
             parts.director, "home");
}

void buildCompletePanel(RaceSceneParts& parts, GameObject& ui) {
  RaceGamePlay& director = parts.director;
  GameObject& panel = titledCardBesideAd(parts.scene, ui, "RaceComplete", "RACE COMPLETE", kGold);
  addCompleteStars(parts.scene, panel, {{kBesideAdX, 284.0f}, 60.0f, false});
  // The text is a start value; the label is kept in the parts so that the finish line's standings
  // can write the full place into it.
  parts.placeLabel = &label(parts.scene, panel, "Place", {kBesideAdX, 345.0f}, {560.0f, 50.0f},
                            "You finished", 32.0f, kWhite);
  // Fixed text, not read from the reward paid: a change to the coins has to be made here as well.
  label(parts.scene, panel, "Reward", {kBesideAdX, 392.0f}, {560.0f, 40.0f}, "+1000 coins", 28.0f,
        kGold);
  bindButton(colourButton(parts.scene, panel, "Next", {kBesideAdX, 462.0f}, {300.0f, 72.0f}, "NEXT",
                          kGreen),
             director, "next");
  // NEXT ends at y 498 and this row begins at 518, so a taller button or a lower NEXT soon closes
  // the gap of 20.
  addRestartAndHome(parts, panel, "Race again");
  panel.addComponent<ShowMediumRectangle>();
  director.compeletePanel = &panel;
}

// Offers a retry and the way home, with no place or reward, as the race was not finished. The
// reason is fixed text that names leaving the track, so another cause of failure would need its
// own wording.
void buildFailPanel(RaceSceneParts& parts, GameObject& ui) {
  RaceGamePlay& director = parts.director;
  GameObject& panel = titledCardBesideAd(parts.scene, ui, "RaceFailed", "RACE FAILED",
                                         Color{1.0f, 0.4f, 0.3f, 1.0f});
  label(parts.scene, panel, "Reason", {kBesideAdX, 300.0f}, {560.0f, 50.0f}, "You left the track!",
        30.0f, kWhite);
  bindButton(colourButton(parts.scene, panel, "Restart", {kBesideAdX, 420.0f}, {300.0f, 80.0f},
                          "RETRY", kGreen),
             director, "restartLevel");
  bindButton(colourButton(parts.scene, panel, "Home", {kBesideAdX, 540.0f}, {220.0f, 64.0f}, "Home",
                          kGrey),
             director, "home");
  panel.addComponent<ShowMediumRectangle>();
  director.FailPanel = &panel;
}

// The race ended before the player crossed the line: the place, no coins, the way to race again.
void buildOverPanel(RaceSceneParts& parts, GameObject& ui) {
  GameObject& panel = titledCardBesideAd(parts.scene, ui, "RaceOver", "RACE OVER", kWhite);
  // Start text that shows the longest form expected; the place line is rewritten when the race
  // ends without the player.
  parts.overPlace = &label(parts.scene, panel, "Place", {kBesideAdX, 290.0f}, {560.0f, 50.0f},
                           "You finished 4th of 4", 32.0f, kWhite);
  label(parts.scene, panel, "Reward", {kBesideAdX, 345.0f}, {560.0f, 40.0f},
        "The others were home first: no coins", 26.0f, Color{0.75f, 0.78f, 0.85f, 1.0f});
  bindButton(colourButton(parts.scene, panel, "Retry", {kBesideAdX, 440.0f}, {300.0f, 80.0f},
                          "RACE AGAIN", kGreen),
             parts.director, "restartLevel");
  bindButton(colourButton(parts.scene, panel, "Home", {kBesideAdX, 550.0f}, {220.0f, 64.0f}, "Home",
                          kGrey),
             parts.director, "home");
  panel.addComponent<ShowMediumRectangle>();
  // Kept in the parts and not given to the director, unlike the other end panels: the race cutoff
  // on the finish line is what shows it.
  parts.overPanel = &panel;
}

void buildPausePanel(RaceSceneParts& parts, GameObject& ui) {
  RaceGamePlay& director = parts.director;
  GameObject& panel = titledCardBesideAd(parts.scene, ui, "Paused", "PAUSED", kWhite);
  bindButton(colourButton(parts.scene, panel, "Resume", {kBesideAdX, 300.0f}, {300.0f, 76.0f},
                          "RESUME", kGreen),
             director, "resume");
  // The steering choice.
  const struct {
    const char* name;
    const char* text;
    const char* operation;
    float x;
  } steering[] = {{"Buttons", "Buttons", "Button", kBesideAdX - 160.0f},
                  {"Wheel", "Wheel", "Steering", kBesideAdX},
                  {"Tilt", "Tilt", "Tilt", kBesideAdX + 160.0f}};
  for (const auto& choice : steering)
    bindButton(colourButton(parts.scene, panel, choice.name, {choice.x, 395.0f}, {150.0f, 60.0f},
                            choice.text, kBlue),
               director, choice.operation);
  resetCarButton(parts.scene, panel, {kBesideAdX, 470.0f});
  addRestartAndHome(parts, panel, "Restart");
  panel.addComponent<ShowMediumRectangle>();
  director.pausedPanel = &panel;
}

void buildLoadingPanel(RaceSceneParts& parts, GameObject& ui) {
  parts.director.loadingPanel = &loadingPanel(parts.scene, ui);
}

void buildLevelSelection(RaceSceneParts& parts, GameObject& ui) {
  RaceGamePlay& director = parts.director;
  // Taken from the race table, so a race added there gets its entry in the panel without a change
  // here.
  const int count = static_cast<int>(raceLevels().size());
  const LevelSelection made = buildLevelSelectionPanel(parts.scene, ui, director,
                                                       {.title = "CHOOSE THE NEXT RACE",
                                                        .levelCount = count,
                                                        .playText = "RACE",
                                                        .homeOperation = "home"});
  // The director receives the open, locked and play entries as separate lists made by the same
  // call; they belong together and should be replaced together.
  director.Levels = made.open;
  director.LockedLevels = made.locked;
  director.nextBtns = made.play;
  director.levelSelection = made.panel;
}

}  // namespace

// Fills the interface fields of the parts, the director and the countdown, which must all exist
// beforehand. The driving canvas comes first, then a second canvas for the panels and the banner,
// so that panels can stay up while the driving controls are hidden. Code that reads the HUD texts,
// the place labels or the race-over panel from the parts has to run after this.
void buildRaceInterface(RaceSceneParts& parts) {
  buildDrivingControls(parts);
  GameObject& ui = canvasObject(parts.scene, "RaceUI");
  parts.ui = &ui;
  ui.addComponent<ShowBannerAds>()._BannerPosition = BannerPosition::TopCenter;
  buildCountdown(parts, ui);
  buildCompletePanel(parts, ui);
  buildFailPanel(parts, ui);
  buildOverPanel(parts, ui);
  buildPausePanel(parts, ui);
  buildLoadingPanel(parts, ui);
  buildLevelSelection(parts, ui);
}

}  // namespace vondra::scenes
