// The menu's loading overlays.

#include "ads/show_interstitial_ad.h"
#include "loading/filler.h"
#include "loading/loading_wait2.h"
#include "menu/ui_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/main_menu/menu_parts.h"
#include "scenes/widgets/menu_widgets.h"
#include "scenes/widgets/palette.h"
#include "scenes/widgets/ui_builder.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;

namespace {

using palette::kAccent;
using palette::kWhite;
const Color kDark{0.03f, 0.04f, 0.08f, 1.0f};

// A bar that fills over and over while the screen waits.
void spinner(platform::Scene& scene, GameObject& screen, float y) {
  platform::Image& bar = loadingBar(scene, screen, {640.0f, y}, {500.0f, 16.0f}, kAccent);
  bar.gameObject().addComponent<Filler>();
}

}  // namespace

GameObject& buildLoadingScreens(MenuParts& parts,
                                std::vector<std::shared_ptr<platform::Sprite>> loadingPictures) {
  platform::Scene& scene = parts.scene;
  UI_Manager& manager = parts.manager;

  GameObject& simple = menuPanel(scene, parts.overlay, "SimpleLoading", kDark);
  label(scene, simple, "Text", {640.0f, 360.0f}, {600.0f, 60.0f}, "Loading...", 40.0f, kWhite);
  spinner(scene, simple, 640.0f);
  simple.setActive(false);
  manager.simpleLoading = &simple;

  GameObject& pictured = menuPanel(scene, parts.overlay, "LoadingPanel", kWhite);
  if (!loadingPictures.empty())
    pictured.getComponent<platform::Image>()->sprite = loadingPictures.front();
  // The words and the bar on a dark band of their own, so the picture does not swallow them,
  // below the car's wheels (which reach 612).
  block(scene, pictured, "Band", {640.0f, 668.0f}, {1280.0f, 104.0f},
        Color{0.0f, 0.0f, 0.0f, 0.55f});
  label(scene, pictured, "Text", {640.0f, 645.0f}, {600.0f, 50.0f}, "Loading...", 36.0f, kWhite);
  spinner(scene, pictured, 690.0f);
  pictured.setActive(false);
  manager.Loading_Panel = &pictured;

  // Before a "Stunt" or "Parking" level: a bar that opens the level scene when full, with an
  // interstitial as it appears.
  GameObject& modeLoading = menuPanel(scene, parts.overlay, "ModeLoading", kDark);
  if (loadingPictures.size() > 1) {
    // The picture in its own colours, not tinted by the dark the screen has without one.
    auto* picture = modeLoading.getComponent<platform::Image>();
    picture->sprite = loadingPictures[1];
    picture->color = kWhite;
  }
  block(scene, modeLoading, "Band", {640.0f, 610.0f}, {1280.0f, 220.0f},
        Color{0.0f, 0.0f, 0.0f, 0.55f});
  label(scene, modeLoading, "Text", {640.0f, 540.0f}, {600.0f, 50.0f}, "Loading level...", 36.0f,
        kWhite);
  auto& bar = modeLoading.addComponent<LoadingWait2>();
  bar.full = &loadingBar(scene, modeLoading, {640.0f, 620.0f}, {700.0f, 28.0f}, kAccent);
  bar.percentage = &percentFigure(scene, modeLoading, {640.0f, 670.0f}, 28.0f, kWhite);
  modeLoading.addComponent<Show_InterstitialAd>().ShowLoading = true;
  modeLoading.setActive(false);

  manager.loadingImages = std::move(loadingPictures);
  return modeLoading;
}

}  // namespace vondra::scenes
