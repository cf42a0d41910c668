/*
 * Assembles the menu scene in a single pass: camera, light and sky first, then an inactive garage
 * template, the controller with its music, three stacked canvases and the panels on them. The
 * panel builders share one MenuParts and report back by storing what they build in UI_Manager.
 * That makes the order of calls matter: the exits between panels are wired last, from pointers
 * stored by then, and the loading screens come before the level selection, whose START button
 * needs one of them.
 */
#include "scenes/main_menu/main_menu_content.h"

#include <memory>
#include <vector>

#include "menu/ui_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/main_menu/menu_parts.h"
#include "scenes/widgets/menu_pictures.h"
#include "scenes/widgets/menu_widgets.h"
#include "scenes/widgets/ui_builder.h"
#include "state/analytics_reporter.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::Vec3;

namespace {

// ---- Content a designer may change ----

// Levels per mode ("Race" has as many as "Stunt") and the level buttons past level 1.
constexpr LevelCounts kLevels{.wash = 12, .stunt = 8, .parking = 10, .buttons = 14};

constexpr const char* kRateUsLink = "https://www.vondra.game/";
constexpr const char* kMoreGamesLink = "https://www.vondra.game/more-games";
constexpr const char* kPrivacyLink = "https://www.vondra.game/privacy";

// Where the menu copies the garage set; the cars stand on its turntable.
const Vec3 kGaragePosition{29.84f, 1.93f, 86.68f};
// The set's turntable is 0.15 high and stands on y = 0, so its top is at 1.93 + 0.15 = 2.08 here.
// A new height in the garage set needs the same change in this offset, or the cars float or sink.
const Vec3 kTurntableTop = kGaragePosition + Vec3{0.0f, 0.15f, 0.0f};

constexpr float kMenuMusicSeconds = 96.0f;

// ---- Building ----

std::vector<std::shared_ptr<platform::Sprite>> loadingPictures() {
  // The order counts: buildLoadingScreens puts the first picture on the general loading panel and
  // the second on the mode loading screen, then hands the whole list to the manager.
  return {
      loadingPicture({0.35f, 0.6f, 0.95f, 1.0f}, {0.3f, 0.32f, 0.35f, 1.0f},
                     {0.85f, 0.12f, 0.1f, 1.0f}),
      loadingPicture({0.95f, 0.55f, 0.3f, 1.0f}, {0.25f, 0.22f, 0.2f, 1.0f},
                     {0.2f, 0.45f, 0.25f, 1.0f}),
      loadingPicture({0.1f, 0.12f, 0.3f, 1.0f}, {0.15f, 0.15f, 0.18f, 1.0f},
                     {1.0f, 0.45f, 0.05f, 1.0f}),
  };
}

void buildStage(platform::Scene& scene) {
  GameObject& camera = scene.createObject("Main Camera");
  camera.tag = "MainCamera";
  // The camera stands 8.5 back on a floor that reaches 9 from its centre, on the side of the set
  // without a wall. Tilted down 12 degrees it drops about 1.8 over that distance, so it aims some
  // 0.4 above the turntable's centre.
  camera.transform().setPosition(kTurntableTop + Vec3{0.0f, 2.2f, -8.5f});
  camera.transform().setLocalEulerAngles({12.0f, 0.0f, 0.0f});
  auto& lens = camera.addComponent<platform::Camera>();
  lens.fieldOfView = 50.0f;
  lens.background = Color{0.05f, 0.07f, 0.12f, 1.0f};

  GameObject& sun = scene.createObject("Directional Light");
  sun.transform().setLocalEulerAngles({50.0f, -30.0f, 0.0f});
  sun.addComponent<platform::Light>().intensity = 1.1f;

  auto sky = std::make_shared<platform::Material>();
  sky->name = "MenuSky";
  sky->color = Color{0.45f, 0.65f, 0.9f, 1.0f};
  sky->setFloat("_Rotation", 0.0f);
  scene.skybox = std::move(sky);
}

// The "Back" buttons and the test drive lead between panels that are built one after another.
void wirePanelExits(UI_Manager& manager) {
  // Both panels must be stored in the manager by now. The button is found by its object name, so
  // renaming "Back" or "TestDrive" in a panel's builder means renaming it here too.
  const auto exitFrom = [](GameObject* panel, const char* button, GameObject* to) {
    GameObject& pressed = *panel->findChild(button);
    bindShow(pressed, *panel, false);
    bindShow(pressed, *to, true);
  };
  exitFrom(manager.CarsSelection, "Back", manager.MainmenuSelection);
  exitFrom(manager.CarsSelection, "TestDrive", manager.ModeSelection);
  exitFrom(manager.ModeSelection, "Back", manager.CarsSelection);
  exitFrom(manager.LevelSelection, "Back", manager.ModeSelection);
}

}  // namespace

void buildMainMenuContent(platform::Scene& scene) {
  buildStage(scene);

  GameObject& analytics = scene.createObject("Analytics");
  analytics.addComponent<AnalyticsReporter>();

  GameObject& templates = scene.createObject("Templates");
  GameObject& garage = buildGarageTemplate(scene, templates);
  templates.setActive(false);  // templates are copied, never shown themselves

  // The controller, with the menu music on its own object.
  GameObject& controller = scene.createObject("MenuManager");
  auto& music = controller.addComponent<platform::AudioSource>();
  auto clip = std::make_shared<platform::AudioClip>();
  clip->name = "menu music";
  clip->length = kMenuMusicSeconds;
  music.clip = std::move(clip);
  music.loop = true;
  music.playOnAwake = true;
  music.setEnabled(false);  // the engine-start panel's meter starts it
  auto& manager = controller.addComponent<UI_Manager>();
  manager.garage = &garage;
  manager.RateUsLink = kRateUsLink;
  manager.MoreGamesLink = kMoreGamesLink;
  manager.PrivacyLink = kPrivacyLink;

  GameObject& canvas = canvasObject(scene, "Canvas");
  GameObject& overlay = canvasObject(scene, "OverlayCanvas");
  // Sorting orders layer the canvases: the panels lowest, the loading screens over them at 10, the
  // hold-to-start screens over both at 20.
  overlay.getComponent<platform::Canvas>()->sortingOrder = 10;
  GameObject& intro = canvasObject(scene, "IntroCanvas");
  intro.getComponent<platform::Canvas>()->sortingOrder = 20;

  MenuParts parts{scene, manager, music, canvas, overlay, intro};
  buildIntroScreens(parts);
  buildMainPanel(parts);
  buildShowroom(parts, carCatalogue(), kTurntableTop);
  GameObject& modeLoading = buildLoadingScreens(parts, loadingPictures());
  buildModesAndLevels(parts, kLevels, modeLoading);
  buildCoinBar(parts);
  buildQuitPrompt(parts);
  wirePanelExits(manager);
}

}  // namespace vondra::scenes
