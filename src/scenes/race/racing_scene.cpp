#include "scenes/race/racing_scene.h"

#include <memory>
#include <string>
#include <vector>

#include "garage/set_controls.h"
#include "level/result_panel.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/vehicle/player_driver.h"
#include "race/completescript.h"
#include "race/levelstart.h"
#include "race/race_game_play.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/cars/car_sounds.h"
#include "scenes/cars/drivable_car.h"
#include "scenes/level/level_city.h"
#include "scenes/level/level_options_panel.h"
#include "scenes/level/level_view.h"
#include "scenes/level/parking_sensors_build.h"
#include "scenes/parts/ads_manager_object.h"
#include "scenes/parts/primitive_shapes.h"
#include "scenes/race/boost_switch.h"
#include "scenes/race/race_levels.h"
#include "scenes/race/race_scene_parts.h"
#include "scenes/wayfinding/minimap_build.h"
#include "scenes/wayfinding/way_arrow.h"
#include "state/analytics_reporter.h"
#include "state/stored_keys.h"
#include "state/stored_progress.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::Vec3;
using Shape = platform::MeshRenderer::Shape;

namespace {

// ---- Content a designer may change ----

const Color kSky{0.5f, 0.7f, 0.95f, 1.0f};
constexpr float kSunIntensity = 0.8f;

void buildSkyAndSun(platform::Scene& scene) {
  scene.skybox = skyMaterial("RaceDaySky", kSky);
  addSun(scene, kSunIntensity);
}

void buildCameras(RaceSceneParts& parts) {
  // The boost pulls the chase camera back (RaceGamePlay).
  GameObject& chase = buildChaseCamera(parts.scene, kSky);
  parts.director.DrvCam = &chase;
  parts.countdown.drvCam = &chase;
  // The finish camera: placed at the race's finish when the race is switched on.
  GameObject& finish = parts.scene.createObject("FinishCamera");
  auto& finishLens = finish.addComponent<platform::Camera>();
  finishLens.background = kSky;
  finishLens.farClip = 450.0f;
  finishLens.fieldOfView = 50.0f;
  finish.setActive(false);
  parts.countdown.compCam = &finish;
  parts.finishCamera = &finish;
}

void buildCars(RaceSceneParts& parts) {
  GameObject& holder = parts.scene.createObject("Cars");
  const auto& cars = carCatalogue();
  for (std::size_t index = 0; index < cars.size(); ++index) {
    // In the paint the player chose for it.
    GameObject& built =
        buildDrivableCar(parts.scene, &holder, cars[index], static_cast<int>(index));
    built.getComponent<platform::PlayerDriver>()->controls = parts.director.DRVCanves;
    built.addComponent<completescript>().CompletePanel = parts.director.compeletePanel;
    addWayArrow(built);
    // The director shows the stored one.
    built.setActive(false);
    parts.director.Cars.push_back(&built);
  }
}

// The shown car's engine and tyres. The race has no sound switch of its own: the stored choice
// holds for the whole race, as it does for the music at the go.
void buildCarSound(RaceSceneParts& parts) {
  GameObject& holder = parts.scene.createObject("RaceEngine");
  platform::AudioSource& engine = addEngineLoop(holder, 0.35f);
  engine.mute = !isSoundOn(parts.scene.engine().settings());
  addCarSounds(parts.scene, holder, engine, parts.director.Cars);
}

// Blue-white flames out of the tail while the boost burns; they follow the shown car.
void buildBoostFlames(RaceSceneParts& parts) {
  GameObject& flames = parts.scene.createObject("NitroFlames");
  flames.addComponent<FollowPlayerCar>();
  auto outer = plainSurface("NitroFlame", Color{1.0f, 0.55f, 0.1f, 1.0f});
  auto inner = plainSurface("NitroCore", Color{0.55f, 0.8f, 1.0f, 1.0f});
  for (float side : {-0.45f, 0.45f}) {
    GameObject& flame = shapeObject(parts.scene, &flames, "Flame", Shape::Capsule,
                                    {0.28f, 0.9f, 0.28f}, {side, 0.0f, -0.35f}, outer);
    flame.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});
    flame.getComponent<platform::MeshRenderer>()->castShadows = false;
    GameObject& core = shapeObject(parts.scene, &flame, "Core", Shape::Capsule,
                                   {0.14f, 0.55f, 0.14f}, {0.0f, 0.15f, 0.0f}, inner);
    core.getComponent<platform::MeshRenderer>()->castShadows = false;
  }
  flames.setActive(false);
  parts.director.nosparticles = &flames;
}

// The race's sound: music that starts at the go and stops at the finish (levelstart.script).
void buildRaceSound(RaceSceneParts& parts) {
  GameObject& player = parts.scene.createObject("RaceSound");
  auto& music = player.addComponent<platform::AudioSource>();
  auto clip = std::make_shared<platform::AudioClip>();
  clip->name = "level music 3";
  clip->length = 60.0f;
  music.clip = std::move(clip);
  music.loop = true;
  music.playOnAwake = true;
  music.setEnabled(false);
  parts.countdown.script = &player;
}

// The panels a race ends in open on top: the pause, options and countdown panels close, and the
// driving controls that would open one over them go.
void putResultsOnTop(RaceSceneParts& parts, const set_controls& options) {
  RaceGamePlay& director = parts.director;
  const std::vector<GameObject*> closes = {director.pausedPanel, options.option_panel,
                                           parts.countdown.coundownpanel, director.DRVCanves};
  for (GameObject* result : {director.compeletePanel, director.FailPanel, parts.overPanel})
    result->addComponent<ResultPanel>().closes = closes;
}

}  // namespace

void buildRacingScene(platform::Scene& scene) {
  GameObject& directorObject = scene.createObject("RaceGamePlay");
  auto& director = directorObject.addComponent<RaceGamePlay>();
  // The countdown after the director: its creation comes second, its first frame sets it off.
  GameObject& countdownObject = scene.createObject("levelstart");
  auto& countdown = countdownObject.addComponent<levelstart>();
  RaceSceneParts parts{scene, director, countdown, nullptr, {}, {}, nullptr, nullptr, nullptr};

  buildSkyAndSun(scene);
  director.city = &buildLevelCityTemplate(scene);
  buildRaceInterface(parts);
  buildCameras(parts);
  // The level options (steering, camera distance) over the driving controls, as in the levels.
  const set_controls& options =
      buildLevelOptionsPanel(scene, *parts.ui, *director.DRVCanves, *director.DrvCam);
  buildParkingSensors(scene, *parts.ui, *director.DRVCanves, std::string(keys::ModeRace));
  putResultsOnTop(parts, options);
  buildCars(parts);
  buildCarSound(parts);
  buildBoostFlames(parts);
  buildRaceSound(parts);
  buildRaceShared(parts);
  buildMinimap(scene, *director.DRVCanves, options, parts.opponents);
  GameObject& levels = scene.createObject("Races");
  parts.levels = &levels;
  for (int number = 1; number <= static_cast<int>(raceLevels().size()); ++number)
    buildRaceTrack(parts, number);

  scene.createObject("AnalyticsReporter").addComponent<AnalyticsReporter>();
  addAdsManager(scene);
}

}  // namespace vondra::scenes
