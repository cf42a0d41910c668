// The settings with the sound switch, the level selection and the loading bar to the menu.

#include <string>

#include "garage/main_menu.h"
#include "platform/audio/audio_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/profile/profile_parts.h"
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

using palette::kBlue;
using palette::kCard;
using palette::kGold;
using palette::kGreen;
using palette::kMenuShade;
using palette::kPaleGrey;
using palette::kWhite;

// Positions on the card count from its own top left corner, not the screen's. The card is 560 wide
// and centred at 640, so its left edge is at 360 and the speaker at x 150 shows at 510. Each sound
// button shares the x of the speaker above it.
void buildSettings(ProfileParts& parts) {
  platform::Scene& scene = parts.scene;
  main_menu& menu = parts.menu;
  GameObject& panel = menuPanel(scene, parts.overlay, "SettingPanel", kMenuShade);
  GameObject& card =
      block(scene, panel, "Card", {640.0f, 360.0f}, {560.0f, 380.0f}, kCard).gameObject();
  label(scene, card, "Title", {280.0f, 50.0f}, {500.0f, 56.0f}, "SETTINGS", 40.0f, kGold);
  label(scene, card, "Sound", {280.0f, 120.0f}, {500.0f, 36.0f}, "Sound", 26.0f, kWhite);
  platform::Image& on = block(scene, card, "SpeakerOn", {150.0f, 200.0f}, {64.0f, 64.0f}, kWhite);
  on.sprite = speakerIcon(true);
  platform::Image& off = block(scene, card, "SpeakerOff", {410.0f, 200.0f}, {64.0f, 64.0f}, kWhite);
  off.sprite = speakerIcon(false);
  GameObject& soundOn = faceButton(scene, card, "SoundOn", {150.0f, 270.0f}, {190.0f, 60.0f},
                                   "Sound on", buttonFace(kBlue));
  bindButton(soundOn, menu, "click_audio");
  GameObject& mute =
      faceButton(scene, card, "Mute", {410.0f, 270.0f}, {190.0f, 60.0f}, "Mute", buttonFace(kBlue));
  bindButton(mute, menu, "click_Mute");
  // The speaker of the choice in force is lit, the other dimmed.
  const auto light = [&on, &off](bool soundIsOn) {
    on.color = soundIsOn ? Color{1.0f} : Color{1.0f, 1.0f, 1.0f, 0.3f};
    off.color = soundIsOn ? Color{1.0f, 1.0f, 1.0f, 0.3f} : Color{1.0f};
  };
  // Each sound button carries two actions: the menu operation bound by name above, and this one,
  // which only relights the speakers. The handlers hold copies of `light`, whose captures refer to
  // the Image components and not to locals, so they outlast this function but not the images.
  soundOn.getComponent<platform::Button>()->bind([light] { light(true); });
  mute.getComponent<platform::Button>()->bind([light] { light(false); });
  // The volume is read once, while the panel is built; after that `light` runs only on a press.
  // Any volume above zero counts as on, so 0.2 lights the left speaker and 0 the right.
  const float volume = scene.engine().service<platform::AudioSettings>().volume;
  light(volume > 0.0f);
  bindButton(faceButton(scene, card, "Close", {280.0f, 340.0f}, {200.0f, 56.0f}, "Close",
                        buttonFace(kGreen)),
             menu, "close_setting");
  panel.setActive(false);
  menu.Setting_panel = &panel;
}

void buildLevelSelection(ProfileParts& parts, int levelCount) {
  platform::Scene& scene = parts.scene;
  main_menu& menu = parts.menu;
  GameObject& panel = menuPanel(scene, parts.canvas, "PanelLevelSelection", kMenuShade);
  // Titled below the banner strip, the levels in rows of six under the title.
  label(scene, panel, "Title", {640.0f, kHudRowY}, {800.0f, 60.0f}, "CHOOSE A LEVEL", 42.0f, kGold);
  const auto face = buttonFace(kBlue);
  for (int number = 1; number <= levelCount; ++number) {
    // Slots count from 0 so that the division gives rows and columns. Level 8 has slot 7, column 1
    // and row 1, which puts it at x 290 + 140 = 430 and y kHudRowY + 110 + 150. `slot / 6` must
    // stay a whole-number division, cast afterwards, or the buttons of one row would step
    // downwards.
    const int slot = number - 1;
    const Vec2 centre{290.0f + static_cast<float>(slot % 6) * 140.0f,
                      kHudRowY + 110.0f + static_cast<float>(slot / 6) * 150.0f};
    GameObject& button = faceButton(scene, panel, std::to_string(number), centre, {110.0f, 110.0f},
                                    std::to_string(number), face);
    // The operation receives the level's own number as text, counting from 1, not the slot.
    bindButtonWith(button, menu, "SaveSelectedLevel", std::to_string(number));
    // Its levels are the "Wash" levels (their unlock keys open these buttons).
    addLevelButtonStars(scene, button, number, std::string(keys::ModeWash), {55.0f, 90.0f}, 24.0f);
    // Pushed in rising order, so with a list that starts empty level n sits at index n - 1;
    // changing the loop's order would change which level an entry stands for.
    menu.level_buttons.push_back(button.getComponent<platform::Button>());
  }
  label(scene, panel, "Hint", {640.0f, 530.0f}, {800.0f, 34.0f},
        "Finish a level to open the next one", 22.0f, kWhite);
  bindButton(faceButton(scene, panel, "Back", {90.0f, kHudRowY}, {140.0f, 56.0f}, "Back",
                        buttonFace(kPaleGrey)),
             menu, "Level_selection_back");
  panel.setActive(false);
  menu.Panel_level_selection = &panel;
}

void buildLoading(ProfileParts& parts) {
  platform::Scene& scene = parts.scene;
  main_menu& menu = parts.menu;
  // The shade has full alpha, so nothing shows through it, and the overlay canvas sorts above the
  // one holding the level selection.
  GameObject& panel =
      menuPanel(scene, parts.overlay, "PanelLoading", Color{0.03f, 0.05f, 0.09f, 1.0f});
  block(scene, panel, "Picture", {640.0f, 300.0f}, {640.0f, 360.0f}, kWhite).sprite =
      loadingPicture({0.35f, 0.6f, 0.95f, 1.0f}, {0.3f, 0.32f, 0.35f, 1.0f},
                     {0.85f, 0.12f, 0.1f, 1.0f});
  label(scene, panel, "Text", {640.0f, 540.0f}, {600.0f, 50.0f}, "LOADING", 36.0f, kWhite);
  menu.Loading_filler = &loadingBar(scene, panel, {640.0f, 600.0f}, {640.0f, 30.0f}, kGold);
  menu.Loading_percentage =
      &label(scene, panel, "Percentage", {640.0f, 650.0f}, {200.0f, 40.0f}, "0", 28.0f, kGold);
  panel.setActive(false);
  menu.Panel_loading = &panel;
}

}  // namespace

// Each builder leaves its panel inactive and stores a pointer to it in main_menu. Only the level
// selection depends on `levelCount`.
void buildLevelPanels(ProfileParts& parts, int levelCount) {
  buildSettings(parts);
  buildLevelSelection(parts, levelCount);
  buildLoading(parts);
}

}  // namespace vondra::scenes
