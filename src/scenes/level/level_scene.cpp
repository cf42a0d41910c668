/*
 * Builds a playable level scene around one GamePlay director, with the steps handing their results
 * on through the director and a shared LevelSceneBuild. The controls and the interface come first,
 * because the cars, the levels and the result panels read the panels and canvases left there. The
 * cars follow, then the levels, whose shared part counts on the cars being present. The result
 * panels are wired after the levels, once the help plaques exist. Cars and level contents are
 * built switched off, and the director shows the ones in play.
 */
#include "scenes/level/level_scene.h"

#include <memory>
#include <string>
#include <vector>

#include "garage/set_controls.h"
#include "level/game_play.h"
#include "level/level_fail.h"
#include "level/level_failed.h"
#include "level/result_panel.h"
#include "level/shown_with_level.h"
#include "level/time_controller.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/vehicle/player_driver.h"
#include "platform/vehicle/vehicle_camera.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/cars/car_sounds.h"
#include "scenes/cars/drivable_car.h"
#include "scenes/level/level_city.h"
#include "scenes/level/level_options_panel.h"
#include "scenes/level/level_scene_parts.h"
#include "scenes/level/level_view.h"
#include "scenes/level/parking_sensors_build.h"
#include "scenes/level/rain_carry_over.h"
#include "scenes/parts/ads_manager_object.h"
#include "scenes/wayfinding/minimap_build.h"
#include "scenes/wayfinding/way_arrow.h"
#include "scenes/widgets/menu_widgets.h"
#include "state/analytics_reporter.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::Vec3;

namespace {

// ---- Content a designer may change ----

const Color kDaySky{0.5f, 0.7f, 0.95f, 1.0f};
const Color kNightSky{0.03f, 0.05f, 0.12f, 1.0f};
constexpr float kSunIntensity = 0.8f;  // what `day` sets again
constexpr int kMusicTracks = 5;
constexpr float kMusicSeconds = 60.0f;

// ---- Building ----

void buildSkyAndSun(LevelSceneBuild& build) {
  GamePlay& director = build.director;
  // Both skies are made once and kept on the director, so a change between day and night needs no
  // new material; the scene starts under the day one.
  director.Day = skyMaterial("LevelDaySky", kDaySky);
  director.night = skyMaterial("LevelNightSky", kNightSky);
  build.scene.skybox = director.Day;
  director.Dlight = &addSun(build.scene, kSunIntensity);
}

// Returns the chase camera alone, which the options panel is built with; the high one can be
// reached through its tag.
GameObject& buildCameras(LevelSceneBuild& build) {
  GameObject& main = buildChaseCamera(build.scene, kDaySky);
  // The second follow camera the settings panel holds still: a high view of the car, not drawn
  // unless a scene turns its camera on.
  GameObject& high = build.scene.createObject("DRVCAMERA");
  high.tag = "DRVCAMERA";
  auto& highLens = high.addComponent<platform::Camera>();
  // The lens alone is off: the object stays active with its follow component, so enabling the lens
  // is enough to draw this view.
  highLens.setEnabled(false);
  auto& highFollow = high.addComponent<platform::VehicleCamera>();
  highFollow.distance = 14.0f;
  highFollow.height = 9.0f;
  return main;
}

// Reads director.Controls and director.DrvCanvas as they stand, so both must be set before this
// runs.
void buildCars(LevelSceneBuild& build, GameObject& failedPanel) {
  GamePlay& director = build.director;
  GameObject& holder = build.scene.createObject("Cars");
  const auto& cars = carCatalogue();
  for (std::size_t i = 0; i < cars.size(); ++i) {
    // The car is given its catalogue index, and the push at the end of the loop keeps the same
    // order, so director.Cars[i] is the car of cars[i].
    GameObject& car = buildDrivableCar(build.scene, &holder, cars[i], static_cast<int>(i));
    car.getComponent<platform::PlayerDriver>()->controls = director.DrvCanvas;
    auto& hazard = car.addComponent<LevelFail>();
    hazard.Failed = &failedPanel;
    hazard.Controls = director.Controls;
    car.addComponent<LevelFailed>().levelFailed = &failedPanel;
    addWayArrow(car);
    // The director shows the stored one.
    car.setActive(false);
    director.Cars.push_back(&car);
  }
}

void buildMusic(LevelSceneBuild& build) {
  GamePlay& director = build.director;
  GameObject& player = build.scene.createObject("Music");
  auto& music = player.addComponent<platform::AudioSource>();
  // Counting from 1 serves the names: tracks 1 to 5 land at indexes 0 to 4 of the director's list.
  for (int track = 1; track <= kMusicTracks; ++track) {
    auto clip = std::make_shared<platform::AudioClip>();
    clip->name = "level music " + std::to_string(track);
    clip->length = kMusicSeconds;
    director.bgAudioClips.push_back(std::move(clip));
  }
  // front() needs a clip in the list, so kMusicTracks must stay at 1 or more.
  music.clip = director.bgAudioClips.front();
  music.loop = true;
  music.playOnAwake = true;
  director.bgAudioSource = &music;
}

void buildLevels(LevelSceneBuild& build, GameObject& completePanel, GameObject& failedPanel) {
  GamePlay& director = build.director;
  const LevelSceneDesign& design = build.design;
  GameObject& holder = build.scene.createObject("Levels");
  LevelSceneParts parts{build.scene,        director,           holder, completePanel, failedPanel,
                        *director.Controls, *director.DrvCanvas};
  // Calling an empty std::function throws, so a mode with nothing to share is skipped. This runs
  // before the loop so that the level builders can use what it made.
  if (design.buildShared) design.buildShared(parts);
  // Levels count from 1 but are stored from 0: level 3's content is PlayLevels[2] and its start
  // LevelCarPositions[2].
  for (int number = 1; number <= design.levelCount; ++number) {
    LevelContent level = design.buildLevel(parts, number);
    GameObject& words = addLevelWords(build, number, level.objective, level.help);
    if (level.content != nullptr) {
      // The objective text follows the content on and off, so it needs a content object to hang
      // on.
      level.content->addComponent<ShownWithLevel>().shown.push_back(&words);
      level.content->setActive(false);
    }
    // Pushed even when null, so that a level without content still takes its place and the later
    // ones keep their index.
    director.PlayLevels.push_back(level.content);
    director.LevelCarPositions.push_back(level.start);
  }
}

// The complete and failed panels open on top: whatever panel is up then closes, and so do the
// controls that would open one over them.
void putResultsOnTop(LevelSceneBuild& build, const set_controls& options) {
  GamePlay& director = build.director;
  // A snapshot of pointers, with the pause panel as child 3: a plaque added after this call would
  // not be closed. Neither result panel is in the list.
  std::vector<GameObject*> closes = {director.statement,   build.ui->child(3), build.settings,
                                     options.option_panel, director.Controls,  director.DrvCanvas};
  closes.insert(closes.end(), director.HelpPlaques.begin(), director.HelpPlaques.end());
  for (int result : {0, 1}) build.ui->child(result)->addComponent<ResultPanel>().closes = closes;
}

}  // namespace

void buildGamePlayScene(platform::Scene& scene, const LevelSceneDesign& design) {
  GameObject& directorObject = scene.createObject("GamePlay");
  auto& director = directorObject.addComponent<GamePlay>();
  // The director's own sound: the engine running.
  auto& engineSound = directorObject.addComponent<platform::AudioSource>();
  auto engineClip = std::make_shared<platform::AudioClip>();
  engineClip->name = "engine";
  engineSound.clip = std::move(engineClip);
  engineSound.loop = true;
  engineSound.playOnAwake = true;
  engineSound.volume = 0.35f;

  GameObject& timerObject = scene.createObject("TimeController");
  timerObject.addComponent<platform::AudioSource>();
  auto& timer = timerObject.addComponent<TimeController>();
  // For Parking, whose limits run from 45 to 60 seconds, the loop below raises timeToCompleteLevel
  // to at least 60.
  timer.timeToCompleteLevels = design.timeLimits;
  // A level the table does not know gets the longest limit of the mode.
  for (int limit : design.timeLimits)
    timer.timeToCompleteLevel = std::max(timer.timeToCompleteLevel, static_cast<float>(limit));

  // Holds references to the locals above and null pointers for the rest, which the next two calls
  // have to fill before anything below dereferences them.
  LevelSceneBuild build{scene, design, director, timer};
  buildLevelControls(build);
  buildLevelInterface(build);
  bindShow(*build.settingsButton, *build.settings, true);
  GameObject& completePanel = *build.ui->child(0);
  GameObject& failedPanel = *build.ui->child(1);

  buildSkyAndSun(build);
  director.city = &buildLevelCityTemplate(scene);
  buildCars(build, failedPanel);
  addCarSounds(scene, directorObject, engineSound, director.Cars);
  GameObject& chaseCamera = buildCameras(build);
  // A reference to the component in the scene, not a copy: the result panels and the minimap are
  // wired to this same one further down.
  const set_controls& options =
      buildLevelOptionsPanel(scene, *build.ui, *director.DrvCanvas, chaseCamera);
  buildParkingSensors(scene, *build.hud, *director.DrvCanvas, design.mode);
  buildMusic(build);
  // A decoration the director takes away in the levels that start without the control panel.
  director.plane = &buildSkyPlane(scene);
  buildLevels(build, completePanel, failedPanel);
  putResultsOnTop(build, options);
  buildMinimap(scene, *director.DrvCanvas, options);

  directorObject.addComponent<RainCarryOver>();
  scene.createObject("AnalyticsReporter").addComponent<AnalyticsReporter>();
  addAdsManager(scene);
}

}  // namespace vondra::scenes
