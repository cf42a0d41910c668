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
#include "scenes/main_menu/menu_parts.h"
#include "scenes/main_menu/menu_pictures.h"
#include "scenes/main_menu/menu_widgets.h"
#include "scenes/ui_builder.h"
#include "state/analytics_reporter.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::Vec3;

namespace {

// ---- Content a designer may change ----

// The showroom: car 0 is free, the others take several levels' coins (a wash or race level pays
// 1000, a stunt or parking level 100).
std::vector<ShowroomCar> showroomCars() {
  return {
      {"City Hatch", 0,
       CarLook{.paint = {0.85f, 0.12f, 0.1f, 1.0f},
               .body = {1.7f, 0.6f, 3.8f},
               .cabin = {1.55f, 0.55f, 2.0f},
               .cabinShift = -0.3f,
               .wheelRadius = 0.32f,
               .wheelBase = 2.4f,
               .groundClearance = 0.18f},
       4, 5, 7, 5},
      {"Family Sedan", 1500,
       CarLook{.paint = {0.35f, 0.5f, 0.75f, 1.0f},
               .body = {1.8f, 0.55f, 4.6f},
               .cabin = {1.6f, 0.5f, 2.3f},
               .cabinShift = -0.1f,
               .wheelRadius = 0.33f,
               .wheelBase = 2.8f},
       5, 5, 6, 6},
      {"Work Pickup", 3000,
       CarLook{.paint = {0.95f, 0.75f, 0.1f, 1.0f},
               .body = {1.9f, 0.7f, 5.2f},
               .cabin = {1.75f, 0.65f, 1.8f},
               .cabinShift = 0.6f,
               .wheelRadius = 0.4f,
               .wheelWidth = 0.28f,
               .wheelBase = 3.2f,
               .groundClearance = 0.3f,
               .openBed = true},
       5, 4, 5, 6},
      {"Trail SUV", 5000,
       CarLook{.paint = {0.2f, 0.45f, 0.25f, 1.0f},
               .body = {1.95f, 0.8f, 4.7f},
               .cabin = {1.8f, 0.7f, 2.8f},
               .cabinShift = -0.3f,
               .wheelRadius = 0.42f,
               .wheelWidth = 0.3f,
               .wheelBase = 2.9f,
               .groundClearance = 0.32f},
       6, 6, 6, 7},
      {"Grand Coupe", 8000,
       CarLook{.paint = {0.3f, 0.1f, 0.45f, 1.0f},
               .body = {1.85f, 0.5f, 4.5f},
               .cabin = {1.5f, 0.42f, 1.9f},
               .cabinShift = -0.4f,
               .wheelRadius = 0.34f,
               .wheelBase = 2.7f,
               .groundClearance = 0.14f},
       8, 7, 8, 8},
      {"Street Racer", 12000,
       CarLook{.paint = {1.0f, 0.45f, 0.05f, 1.0f},
               .body = {1.95f, 0.45f, 4.4f},
               .cabin = {1.45f, 0.38f, 1.6f},
               .cabinShift = -0.3f,
               .wheelRadius = 0.35f,
               .wheelWidth = 0.3f,
               .wheelBase = 2.7f,
               .groundClearance = 0.12f,
               .spoiler = true},
       10, 10, 9, 9},
  };
}

// Levels per mode ("Race" has as many as "Stunt") and the level buttons past level 1.
constexpr LevelCounts kLevels{.wash = 12, .stunt = 8, .parking = 10, .buttons = 14};

constexpr const char* kRateUsLink = "https://www.vondra.game/";
constexpr const char* kMoreGamesLink = "https://www.vondra.game/more-games";
constexpr const char* kPrivacyLink = "https://www.vondra.game/privacy";

// Where the menu copies the garage set; the cars stand on its turntable.
const Vec3 kGaragePosition{29.84f, 1.93f, 86.68f};
const Vec3 kTurntableTop = kGaragePosition + Vec3{0.0f, 0.15f, 0.0f};

constexpr float kMenuMusicSeconds = 96.0f;

// ---- Building ----

std::vector<std::shared_ptr<platform::Sprite>> loadingPictures() {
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
  overlay.getComponent<platform::Canvas>()->sortingOrder = 10;
  GameObject& intro = canvasObject(scene, "IntroCanvas");
  intro.getComponent<platform::Canvas>()->sortingOrder = 20;

  MenuParts parts{scene, manager, music, canvas, overlay, intro};
  buildIntroScreens(parts);
  buildMainPanel(parts);
  buildShowroom(parts, showroomCars(), kTurntableTop);
  GameObject& modeLoading = buildLoadingScreens(parts, loadingPictures());
  buildModesAndLevels(parts, kLevels, modeLoading);
  buildCoinBar(parts);
  wirePanelExits(manager);
}

}  // namespace vondra::scenes
