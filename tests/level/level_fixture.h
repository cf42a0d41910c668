// A small level scene for the GamePlay and outcome tests: the director with its music and own
// audio source, the interface root tagged "UI" (complete, failed, HUD, pause), the two cameras,
// the driving controls, the level's panels, a few levels with start markers and help plaques,
// a few cars, the in-scene level selection, the analytics reporter and the game's ad manager
// over the scripted ads SDK. The scene is in the build list (Wash, Stunt and Parking share the
// builder), so a reload rebuilds it. Driven frame by frame at 60 fps.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ads/ads_event_executor.h"
#include "ads/ads_manager.h"
#include "level/game_play.h"
#include "level/level_fail.h"
#include "level/level_outcome.h"
#include "level/level_run.h"
#include "level/time_controller.h"
#include "menu/ui_manager.h"
#include "platform/ads/scripted_ads_sdk.h"
#include "platform/analytics/local_analytics.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/store/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/vehicle/steering_input.h"
#include "platform/vehicle/vehicle_camera.h"
#include "scenes/parts/ads_manager_object.h"
#include "state/analytics_reporter.h"

namespace vondra::level_test {

using platform::GameObject;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWashScene = 2;
constexpr int kStuntScene = 3;
constexpr int kParkingScene = 4;

// What the scene holds; a test changes it before start().
struct LevelLayout {
  int levels = 6;
  int cars = 3;
  int levelButtons = 5;  // levels 2 to 6
  int lockedLevelButtons = 5;
  int musicClips = 5;
  bool uiRoot = true;
  bool mainCamera = true;
  bool drvCamera = true;
  bool adsManager = true;
};

// Class-wide values other tests may have left set.
inline void resetClassWide() {
  GamePlay::env = false;
  LevelRun::resetForNewLevel();
  UI_Manager::Trialbool = false;
  platform::SteeringInput::mode = platform::SteeringMode::Buttons;
}

class LevelFixture : public ::testing::Test {
 protected:
  LevelFixture() {
    // Ad work another test left queued must not run here.
    std::lock_guard<std::mutex> lock(AdsEventExecutor::adEventsQueueLock);
    AdsEventExecutor::adEventsQueue.clear();
    AdsEventExecutor::adEventsQueueEmpty = true;
    resetClassWide();
  }
  void SetUp() override {
    engine.setSettings(settings.get());
    engine.provide<platform::AnalyticsService>(analytics);
    engine.provide<platform::AdsSdk>(sdk);
    const auto level = [this](platform::Scene& scene) { build(scene); };
    engine.setBuildList({{"Startup", {}},
                         {"MainMenu", {}},
                         {"VondraWash", level},
                         {"VondraStunt", level},
                         {"VondraParking", level}});
  }

  // Builds the scene at `buildIndex` and runs its first frame, in which the director starts.
  void start(int buildIndex = kWashScene) {
    engine.loadSceneNow(buildIndex);
    ASSERT_NE(director, nullptr);
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  void store(std::string_view key, std::string_view value) {
    settings->setString(key, std::string(value));
  }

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
  // The shown entries of a list, by index.
  static std::vector<int> shownEntries(const std::vector<GameObject*>& list) {
    std::vector<int> indices;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i]->activeSelf()) indices.push_back(static_cast<int>(i));
    return indices;
  }

  LevelLayout layout;
  // More of the scene, added after the director (the level's zones and the car).
  std::function<void(platform::Scene&, GamePlay&)> extend;
  platform::DebugLog log;
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(log);
  std::shared_ptr<platform::ScriptedAdsSdk> sdk = std::make_shared<platform::ScriptedAdsSdk>();
  std::shared_ptr<platform::LocalAnalytics> analytics =
      std::make_shared<platform::LocalAnalytics>(std::filesystem::path{});
  platform::Engine engine{log};

  // Set by each build (a reload builds anew).
  GamePlay* director = nullptr;
  platform::AudioSource* ownAudio = nullptr;
  GameObject* ui = nullptr;
  platform::VehicleCamera* follow = nullptr;
  platform::VehicleCamera* drvCamera = nullptr;
  std::shared_ptr<platform::Material> daySky;
  std::shared_ptr<platform::Material> nightSky;
  std::vector<std::shared_ptr<platform::AudioClip>> clips;
  int builds = 0;

 private:
  static std::shared_ptr<platform::Sprite> picture() {
    auto texture = platform::Texture::create(4, 4, platform::Texture::Format::RGB24, false);
    return platform::Sprite::create(texture, {0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 0.5f}, 100.0f);
  }
  static GameObject& hidden(platform::Scene& scene, std::string name,
                            GameObject* parent = nullptr) {
    GameObject& object = scene.createObject(std::move(name), parent);
    object.setActive(false);
    return object;
  }

  void build(platform::Scene& scene) {
    ++builds;
    if (layout.adsManager) scenes::addAdsManager(scene);
    scene.createObject("Analytics").addComponent<AnalyticsReporter>();

    GameObject& templates = hidden(scene, "Templates");
    GameObject& city = scene.createObject("City", &templates);
    scene.createObject("Road", &city);

    ui = nullptr;
    if (layout.uiRoot) {
      GameObject& root = scene.createObject("Canvas");
      root.tag = "UI";
      for (const char* panel : {"LevelComplete", "LevelFailed", "Hud", "PausePanel"})
        hidden(scene, panel, &root);
      root.child(2)->setActive(true);
      ui = &root;
    }
    follow = nullptr;
    if (layout.mainCamera) {
      GameObject& camera = scene.createObject("Main Camera");
      camera.tag = "MainCamera";
      camera.addComponent<platform::Camera>();
      follow = &camera.addComponent<platform::VehicleCamera>();
      follow->setEnabled(false);  // StartWait switches it on
    }
    drvCamera = nullptr;
    if (layout.drvCamera) {
      GameObject& camera = scene.createObject("Driver Camera");
      camera.tag = "DRVCAMERA";
      drvCamera = &camera.addComponent<platform::VehicleCamera>();
    }

    GameObject& controller = scene.createObject("GamePlay");
    ownAudio = &controller.addComponent<platform::AudioSource>();
    GamePlay& g = controller.addComponent<GamePlay>();
    director = &g;
    g.city = &city;
    GameObject& drv = hidden(scene, "DrvCanvas");
    drv.tag = "DrvCanvas";
    g.DrvCanvas = &drv;
    g.Controls = &hidden(scene, "Controls");
    g.statement = &scene.createObject("Statement");
    g.loading = &hidden(scene, "Loading");
    g.levelcomp = ui != nullptr ? ui->child(0) : &hidden(scene, "LevelComplete");
    g.message = &scene.createObject("Message");
    GameObject& engineButton = scene.createObject("EngineButton", g.Controls);
    engineButton.addComponent<platform::Image>();
    g.start = &engineButton;
    g.stop = picture();
    g.run = picture();
    g.plane = &scene.createObject("Plane");
    g.lockbtn = &scene.createObject("Lock", g.Controls);
    g.unlockbtn = &hidden(scene, "Unlock", g.Controls);
    g.seatLock = &hidden(scene, "SeatLock");
    g.seatunlock = &hidden(scene, "SeatUnlock");

    GameObject& selection = hidden(scene, "LevelSelection");
    g.levelselectionss = &selection;
    GameObject& one = scene.createObject("1", &selection);
    one.addComponent<platform::Button>().bind(g, "SaveSelectedLevel");
    for (int j = 0; j < layout.levelButtons; ++j) {
      GameObject& button = scene.createObject(std::to_string(j + 2), &selection);
      button.addComponent<platform::Button>().bind(g, "SaveSelectedLevel");
      g.Levels.push_back(&button);
    }
    for (int j = 0; j < layout.lockedLevelButtons; ++j)
      g.LockedLevels.push_back(&scene.createObject("Locked" + std::to_string(j + 2), &selection));
    GameObject& back = scene.createObject("Back", &selection);
    back.addComponent<platform::Button>().bind(g, "SaveSelectedLevel");
    g.nextBtns = &hidden(scene, "NextButton", &selection);

    for (int i = 0; i < layout.levels; ++i) {
      const std::string n = std::to_string(i + 1);
      g.PlayLevels.push_back(&hidden(scene, "Level" + n));
      GameObject& marker = scene.createObject("Start" + n);
      marker.transform().localPosition = {10.0f * static_cast<float>(i + 1), 0.5f, -4.0f};
      marker.transform().localRotation = platform::eulerDegrees(0.0f, 30.0f * i, 0.0f);
      g.LevelCarPositions.push_back(&marker);
      g.HelpPlaques.push_back(&hidden(scene, "Help" + n));
    }
    for (int i = 0; i < layout.cars; ++i)
      g.Cars.push_back(&hidden(scene, "Car" + std::to_string(i)));

    daySky = std::make_shared<platform::Material>();
    nightSky = std::make_shared<platform::Material>();
    g.Day = daySky;
    g.night = nightSky;
    g.Dlight = &scene.createObject("Sun").addComponent<platform::Light>();
    g.bgAudioSource = &scene.createObject("Music").addComponent<platform::AudioSource>();
    clips.clear();
    for (int i = 0; i < layout.musicClips; ++i)
      clips.push_back(std::make_shared<platform::AudioClip>());
    g.bgAudioClips = clips;
    if (extend) extend(scene, g);
  }
};

}  // namespace vondra::level_test
