// A small "RacingScene" for the race tests: the director with its panels, level buttons, boost
// effects and follow camera; a few cars (each a "Player" root with its rigid body, car
// controller and finish script, a "body" and a "bus" collider), tracks and start markers; the
// start countdown with its signs, opponents, cameras and race sound; a finish trigger tagged
// "complete" and a fail zone; the analytics reporter and the game's ad manager over the
// scripted ads SDK. The scene is in the build list, so a reload rebuilds it. Driven frame by
// frame at 60 fps.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ads/ads_event_executor.h"
#include "ads/ads_manager.h"
#include "level/level_outcome.h"
#include "level/level_run.h"
#include "platform/ads/scripted_ads_sdk.h"
#include "platform/analytics/local_analytics.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_dispatcher.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/settings.h"
#include "platform/ui/button.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/steering_input.h"
#include "platform/vehicle/vehicle_camera.h"
#include "race/completescript.h"
#include "race/levelfail_panel.h"
#include "race/levelstart.h"
#include "race/race_game_play.h"
#include "scenes/parts/ads_manager_object.h"
#include "state/analytics_reporter.h"
#include "state/stored_keys.h"

namespace vondra::race_test {

using platform::GameObject;
// Runs race tests on an engine with in-memory settings, scripted ads, local analytics and a small
// racing scene. The constructor clears class-wide state and SetUp() hands the services over; a
// test then sets layout and stored values before start() loads the scene and runs one frame.
// build() makes the cars and panels first, because addDirector() and addCountdown() take pointers
// to them. Each load runs build() again with new objects, so pointers kept from an earlier load
// are stale. Contacts go straight to the dispatcher, without driving a car to the line.
constexpr float kFrame = 1.0f / 60.0f;
// The racing scene's index in the list SetUp() gives the engine: five entries, 0 to 4, stand
// before it.
constexpr int kRacingScene = 5;

// What the scene holds; a test changes it before start().
struct RaceLayout {
  int levels = 4;
  int cars = 3;
  int levelButtons = 3;  // levels 2 to 4
  int lockedLevelButtons = 3;
  bool director = true;
  bool countdown = true;
  bool adsManager = true;
};

class RaceFixture : public ::testing::Test {
 protected:
  RaceFixture() {
    // Ad work another test left queued must not run here.
    std::lock_guard<std::mutex> lock(AdsEventExecutor::adEventsQueueLock);
    // The queue and its empty flag are reset under one lock, so the flag agrees with the cleared
    // queue.
    AdsEventExecutor::adEventsQueue.clear();
    AdsEventExecutor::adEventsQueueEmpty = true;
    // Class-wide values another test may have left set.
    LevelRun::resetForNewLevel();
    // With layout.director or layout.countdown off, no component of the scene sets its instance,
    // and a value from another test would show through.
    RaceGamePlay::instance = nullptr;
    levelstart::instance = nullptr;
    platform::SteeringInput::mode = platform::SteeringMode::Buttons;
  }
  void SetUp() override {
    engine.setSettings(settings.get());
    engine.provide<platform::AnalyticsService>(analytics);
    engine.provide<platform::AdsSdk>(sdk);
    // The builder captures the fixture and reads layout when a scene loads, not here, so a change
    // made before a reload counts too.
    const auto racing = [this](platform::Scene& scene) { build(scene); };
    const auto empty = [](platform::Scene&) {};
    engine.setBuildList({{"Startup", empty},
                         {"MainMenu", empty},
                         {"VondraWash", empty},
                         {"VondraStunt", empty},
                         {"VondraParking", empty},
                         {"RacingScene", racing}});
  }

  // Builds the racing scene and runs its first frame, in which the countdown starts.
  void start() {
    engine.loadSceneNow(kRacingScene);
    // The director has shown its car by the end of the load, before any frame. Without a director
    // all cars stay hidden and player is null.
    player = shownCar();
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  // Adding 0.5 makes the cast round to the nearest frame instead of cutting off: 3.1 s is 186
  // frames even if the product lands just below 186.
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
  void store(std::string_view key, std::string_view value) {
    settings->setString(key, std::string(value));
  }

  platform::ContactDispatcher& contacts() { return engine.service<platform::ContactDispatcher>(); }
  // The shown car's collider tagged `tag` ("body" or "bus") entering the finish.
  void cross(const char* tag = "body") { contacts().enter(*finish, collider(tag)); }
  void fall() { contacts().enter(*failZone, collider("body")); }
  platform::Collider& collider(const char* tag) {
    // Needs a shown car; with no director in the layout there is none, so cross() and fall() are
    // for scenes that have one.
    GameObject* car = player != nullptr ? player : shownCar();
    // Tags are lower case, object names capitalised; a tag other than "body" picks the Bus part.
    GameObject* part = car->findChild(std::string(tag) == "body" ? "Body" : "Bus");
    return *part->getComponent<platform::Collider>();
  }
  GameObject* shownCar() const {
    for (GameObject* car : cars)
      if (car->activeSelf()) return car;
    return nullptr;
  }

  // A null pointer counts as not shown, and so does an object that is on under a parent that is
  // off.
  static bool shown(const GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
  }
  bool recorded(const std::string& text) const {
    return analytics->recorded("Mode_started_" + text);
  }
  // Every ShowInterstitialAd either shows the loaded ad or requests a new one.
  int interstitialAsks() const {
    return sdk->totalRequests(platform::AdFormat::Interstitial) +
           sdk->totalShows(platform::AdFormat::Interstitial);
  }
  float timeScale() { return engine.time().timeScale; }
  int coins() const { return settings->getInt(keys::Score, 0); }
  // Indices come out in ascending order, so a match with a single index also proves that no other
  // entry is on.
  static std::vector<int> shownEntries(const std::vector<GameObject*>& list) {
    std::vector<int> indices;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i]->activeSelf()) indices.push_back(static_cast<int>(i));
    return indices;
  }

  RaceLayout layout;
  platform::DebugLog log;
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(log);
  std::shared_ptr<platform::ScriptedAdsSdk> sdk = std::make_shared<platform::ScriptedAdsSdk>();
  std::shared_ptr<platform::LocalAnalytics> analytics =
      std::make_shared<platform::LocalAnalytics>(std::filesystem::path{});
  // Declared after log, settings, sdk and analytics, so it is destroyed before them; it was given
  // log and a raw settings pointer.
  platform::Engine engine{log};

  // Set by each build (a reload builds anew).
  RaceGamePlay* director = nullptr;
  levelstart* countdown = nullptr;
  GameObject* controls = nullptr;
  GameObject* completePanel = nullptr;
  GameObject* failPanel = nullptr;
  GameObject* selection = nullptr;
  platform::VehicleCamera* follow = nullptr;
  platform::AudioSource* raceSound = nullptr;
  std::vector<GameObject*> cars;
  GameObject* player = nullptr;  // the car the director showed
  std::vector<GameObject*> markers;
  std::vector<GameObject*> tracks;
  platform::Collider* finish = nullptr;
  platform::Collider* failZone = nullptr;
  int builds = 0;

 private:
  // Only this object's own switch is turned off; children made under it stay on and appear as soon
  // as it is shown.
  static GameObject& hidden(platform::Scene& scene, std::string name,
                            GameObject* parent = nullptr) {
    GameObject& object = scene.createObject(std::move(name), parent);
    object.setActive(false);
    return object;
  }
  static platform::Collider& trigger(GameObject& object) {
    auto& collider = object.addComponent<platform::Collider>();
    collider.isTrigger = true;
    return collider;
  }

  void addCars(platform::Scene& scene) {
    cars.clear();
    for (int i = 0; i < layout.cars; ++i) {
      GameObject& car = hidden(scene, "Car" + std::to_string(i));
      car.tag = "Player";
      car.addComponent<platform::Rigidbody>();
      car.addComponent<platform::CarController>();
      car.addComponent<completescript>();
      GameObject& body = scene.createObject("Body", &car);
      body.tag = "body";
      body.addComponent<platform::Collider>();
      GameObject& bus = scene.createObject("Bus", &car);
      bus.tag = "bus";
      bus.addComponent<platform::Collider>();
      cars.push_back(&car);
    }
    markers.clear();
    tracks.clear();
    for (int i = 0; i < layout.levels; ++i) {
      const std::string n = std::to_string(i + 1);
      tracks.push_back(&hidden(scene, "Track" + n));
      GameObject& marker = scene.createObject("Start" + n);
      // Markers stand 20 apart with headings 45 degrees apart, so a car put at the wrong one is
      // noticed: i = 1 gives Start2 at x = 40, turned 45 degrees.
      marker.transform().localPosition = {20.0f * static_cast<float>(i + 1), 0.5f, 3.0f};
      marker.transform().localRotation = platform::eulerDegrees(0.0f, 45.0f * i, 0.0f);
      markers.push_back(&marker);
    }
  }

  void addDirector(platform::Scene& scene, GameObject& city) {
    GameObject& object = scene.createObject("RaceGamePlay");
    RaceGamePlay& r = object.addComponent<RaceGamePlay>();
    director = &r;
    r.city = &city;
    // Needs the lists addCars() filled in this build; PlayLevels and LevelCarPositions share an
    // index, level n at n - 1.
    r.Cars = cars;
    r.PlayLevels = tracks;
    r.LevelCarPositions = markers;
    r.DRVCanves = controls;
    r.pausedPanel = &hidden(scene, "PausePanel");
    r.compeletePanel = completePanel;
    r.FailPanel = failPanel;
    r.loadingPanel = &hidden(scene, "Loading");
    GameObject& camera = scene.createObject("DrvCam");
    follow = &camera.addComponent<platform::VehicleCamera>();
    r.DrvCam = &camera;
    r.nosparticles = &hidden(scene, "Nos");
    r.speedParticles = &hidden(scene, "SpeedLines");

    selection = &hidden(scene, "LevelSelection");
    r.levelSelection = selection;
    // Button 1 stays out of Levels, which begins at level 2: Levels[j] is the button named j + 2.
    GameObject& one = scene.createObject("1", selection);
    one.addComponent<platform::Button>().bind(r, "SaveSelectedLevel");
    for (int j = 0; j < layout.levelButtons; ++j) {
      GameObject& button = scene.createObject(std::to_string(j + 2), selection);
      button.addComponent<platform::Button>().bind(r, "SaveSelectedLevel");
      r.Levels.push_back(&button);
    }
    for (int j = 0; j < layout.lockedLevelButtons; ++j)
      r.LockedLevels.push_back(&scene.createObject("Locked" + std::to_string(j + 2), selection));
    GameObject& back = scene.createObject("Back", selection);
    back.addComponent<platform::Button>().bind(r, "SaveSelectedLevel");
    r.nextBtns = &hidden(scene, "NextButtons", selection);
  }

  void addCountdown(platform::Scene& scene) {
    GameObject& object = scene.createObject("LevelStart");
    levelstart& l = object.addComponent<levelstart>();
    countdown = &l;
    l.coundownpanel = &scene.createObject("CountdownPanel");
    // The signs hang under the panel, so hiding the panel takes them all off the screen.
    l.three = &hidden(scene, "3", l.coundownpanel);
    l.two = &hidden(scene, "2", l.coundownpanel);
    l.one = &hidden(scene, "1", l.coundownpanel);
    l.go = &hidden(scene, "Go", l.coundownpanel);
    l.dummycars = &hidden(scene, "DummyCars");
    l.Aicar = &hidden(scene, "Opponents");
    l.DRVCanves = controls;
    GameObject& music = scene.createObject("RaceMusic");
    raceSound = &music.addComponent<platform::AudioSource>();
    raceSound->clip = std::make_shared<platform::AudioClip>();
    raceSound->loop = true;
    raceSound->playOnAwake = true;
    // Switched off here so that playOnAwake cannot start the music before the countdown's
    // hand-over enables the source.
    raceSound->setEnabled(false);
    l.script = &music;
    l.drvCam = &scene.createObject("DriveCamera");
    l.compCam = &hidden(scene, "FinishCamera");
  }

  void build(platform::Scene& scene) {
    ++builds;
    // Cleared first because a layout without them skips the calls that set them, which would leave
    // pointers into the old scene.
    director = nullptr;
    countdown = nullptr;
    if (layout.adsManager) scenes::addAdsManager(scene);
    scene.createObject("Analytics").addComponent<AnalyticsReporter>();
    GameObject& templates = hidden(scene, "Templates");
    // The city itself is on and hidden only by its parent, so the director's copy of it outside
    // Templates is visible.
    GameObject& city = scene.createObject("City", &templates);
    scene.createObject("Road", &city);

    controls = &hidden(scene, "DrvCanves");
    completePanel = &hidden(scene, "CompletePanel");
    failPanel = &hidden(scene, "FailPanel");
    addCars(scene);
    if (layout.director) addDirector(scene, city);
    if (layout.countdown) addCountdown(scene);

    GameObject& line = scene.createObject("Finish");
    line.tag = "complete";
    finish = &trigger(line);
    GameObject& water = scene.createObject("Water");
    failZone = &trigger(water);
    // Sits on the same object as the failZone trigger that fall() reports the car entering.
    water.addComponent<LevelfailPanel>();
  }
};

}  // namespace vondra::race_test
