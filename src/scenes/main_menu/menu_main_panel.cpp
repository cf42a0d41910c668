// The main panel: Play, the sound switch, coins for an ad, the links and quitting.

#include "ads/show_banner_ads.h"
#include "ads/show_rewarded_ad.h"
#include "loading/audio_controller.h"
#include "menu/ui_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_rect.h"
#include "scenes/main_menu/menu_parts.h"
#include "scenes/widgets/menu_pictures.h"
#include "scenes/widgets/menu_widgets.h"
#include "scenes/widgets/palette.h"
#include "scenes/widgets/ui_builder.h"
#include "state/scene_names.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;

namespace {
using palette::kAccent;
using palette::kGold;
using palette::kWhite;
}  // namespace

void buildMainPanel(MenuParts& parts) {
  platform::Scene& scene = parts.scene;
  UI_Manager& manager = parts.manager;
  GameObject& panel = menuPanel(scene, parts.canvas, "MainMenu", Color{0.0f, 0.0f, 0.0f, 0.25f});
  // The game's name on the sign board, below the strip a banner takes.
  titleSign(scene, panel, "VONDRA", kAccent).fontSize = 52.0f;

  GameObject& play = faceButton(scene, panel, "Play", {640.0f, 560.0f}, {320.0f, 90.0f}, "PLAY",
                                buttonFace(Color{0.15f, 0.65f, 0.25f, 1.0f}));
  bindButton(play, manager, "Play");

  // The player's profile, car selection and paint garage live in a scene of their own.
  GameObject& profile = faceButton(scene, panel, "Profile", {160.0f, 560.0f}, {240.0f, 70.0f},
                                   "Profile", buttonFace(Color{0.2f, 0.45f, 0.8f, 1.0f}));
  platform::Engine* engine = &scene.engine();
  profile.getComponent<platform::Button>()->bind(
      [engine] { engine->loadScene(scene_names::kProfile); });

  const auto grey = buttonFace(Color{0.25f, 0.3f, 0.38f, 1.0f});
  const struct {
    const char* name;
    const char* text;
    const char* operation;
    platform::Vec2 centre;
  } links[] = {{"RateUs", "Rate us", "RateUs", {140.0f, 660.0f}},
               {"MoreGames", "More games", "More", {340.0f, 660.0f}},
               {"Privacy", "Privacy", "Mprivacy", {940.0f, 660.0f}},
               {"Exit", "Exit", "Exit", {1140.0f, 660.0f}}};
  for (const auto& link : links)
    bindButton(faceButton(scene, panel, link.name, link.centre, {180.0f, 56.0f}, link.text, grey),
               manager, link.operation);

  // The sound switch mutes the menu music and remembers the choice.
  GameObject& sound =
      block(scene, panel, "SoundSwitch", {80.0f, 160.0f}, {72.0f, 72.0f}, kWhite).gameObject();
  auto& toggle = sound.addComponent<platform::Toggle>();
  auto& switcher = sound.addComponent<AudioController>();
  switcher.On = speakerIcon(true);
  switcher.Off = speakerIcon(false);
  switcher.audio = &parts.music;
  toggle.bind(switcher, "AudioControl");

  // Coins for watching an ad.
  auto& reward = panel.addComponent<ShowRewardedAd>();
  GameObject& freeCoins = freeCoinsButton(scene, panel, {1120.0f, 560.0f}, {240.0f, 70.0f});
  bindButtonWith(freeCoins, reward, "ShowAd", "coins");

  auto& banner = panel.addComponent<ShowBannerAds>();
  banner._BannerPosition = BannerPosition::TopCenter;
  banner.HideAds = true;

  panel.setActive(false);
  manager.MainmenuSelection = &panel;
}

// The coin balance, in the corner over every panel.
void buildCoinBar(MenuParts& parts) {
  // Below the banner strip, level with the panels' title signs.
  parts.manager.score = &coinBar(parts.scene, parts.canvas, {1150.0f, 160.0f}, {210.0f, 56.0f});
}

}  // namespace vondra::scenes
