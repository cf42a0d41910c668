// A small menu scene for the UI_Manager tests: the controller with its music, the panels it
// steps through, four cars with prices 0, 1000, 3000 and 5000, fourteen level buttons, three
// loading pictures, the analytics reporter and the game's ad manager over the scripted ads SDK.
// Driven frame by frame at 60 fps.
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
#include "menu/ui_manager.h"
#include "platform/ads/scripted_ads_sdk.h"
#include "platform/analytics/local_analytics.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/store/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scenes/parts/ads_manager_object.h"
#include "state/analytics_reporter.h"

namespace vondra::menu_test {

using platform::GameObject;
constexpr float kFrame = 1.0f / 60.0f;

// What the scene holds; a test changes it before start().
struct MenuLayout {
  // One entry per car: its length also sets how many cars and spec panels are built.
  std::vector<int> prices{0, 1000, 3000, 5000};
  // Counts the buttons after level 1, which is always built separately; 14 gives the names "2" to
  // "15".
  int levelButtons = 14;
  // Separate from levelButtons, so a test can give the two lists different lengths.
  int lockedLevelButtons = 14;
  int wash = 12;
  int stunt = 8;
  int parking = 10;
  int screens = 3;
  int loadingPictures = 3;
  // When false, the scene is built without the ad manager object.
  bool adsManager = true;
};

// A test adjusts layout, calls start(), then drives the scene with frames() and presses. The
// layout is read only while the scene is being built, so later changes do nothing until the next
// start().
class MenuFixture : public ::testing::Test {
 protected:
  MenuFixture() {
    // Ad work another test left queued must not run here.
    std::lock_guard<std::mutex> lock(AdsEventExecutor::adEventsQueueLock);
    // List and flag are reset together so that the flag keeps telling the truth about the list.
    AdsEventExecutor::adEventsQueue.clear();
    AdsEventExecutor::adEventsQueueEmpty = true;
  }
  // The services must be in place before start(), because the scene's components are created
  // there. The build list supplies scene names with empty second members; the menu's content comes
  // from the builder that start() passes.
  void SetUp() override {
    engine.setSettings(settings.get());
    engine.provide<platform::AnalyticsService>(analytics);
    engine.provide<platform::AdsSdk>(sdk);
    engine.setBuildList({{"Startup", {}},
                         {"MainMenu", {}},
                         {"VondraWash", {}},
                         {"VondraStunt", {}},
                         {"VondraParking", {}},
                         {"RacingScene", {}}});
  }

  // Builds the scene and runs its first frame, in which the controller starts.
  void start() {
    // The builder runs inside this call, so manager is already set when it returns, before any
    // frame has run.
    engine.loadSceneNow("MainMenu", [this](platform::Scene& scene) { build(scene); });
    ASSERT_NE(manager, nullptr);
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }

  // Takes parents into account, so an active object under a hidden panel is not shown. Null counts
  // as not shown.
  static bool shown(const GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
  }
  std::string selectLabel() const {
    return manager->SelectButton->findChild("Text")->getComponent<platform::Text>()->text;
  }
  // The shown entries of a list, by index.
  static std::vector<int> shownEntries(const std::vector<GameObject*>& list) {
    // Looks at each entry's own flag and ignores its parents, so level buttons can be checked
    // while LevelSelection is hidden. With the first and third entries on, the result is {0, 2}.
    std::vector<int> indices;
    for (std::size_t i = 0; i < list.size(); ++i)
      if (list[i]->activeSelf()) indices.push_back(static_cast<int>(i));
    return indices;
  }
  bool recorded(const std::string& text) const {
    return analytics->recorded("Mode_started_" + text);
  }
  // Every ShowInterstitialAd either shows the loaded ad or requests a new one.
  int interstitialAsks() const {
    return sdk->totalRequests(platform::AdFormat::Interstitial) +
           sdk->totalShows(platform::AdFormat::Interstitial);
  }
  // Presses the level button named `name` on the shown level selection, as the player would.
  void pressLevel(const std::string& name) {
    manager->LevelSelection->setActive(true);
    // Level 1 is not in Levels, so the search starts from its own pointer; the loop leaves that
    // alone because the names there begin at "2". An unknown name leaves null and fails below.
    GameObject* button = name == "1" ? levelOne : nullptr;
    for (GameObject* b : manager->Levels)
      if (b->name == name) button = b;
    ASSERT_NE(button, nullptr) << "no level button " << name;
    ASSERT_TRUE(button->getComponent<platform::Button>()->press()) << "level " << name;
  }

  MenuLayout layout;
  platform::DebugLog log;
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(log);
  std::shared_ptr<platform::ScriptedAdsSdk> sdk = std::make_shared<platform::ScriptedAdsSdk>();
  std::shared_ptr<platform::LocalAnalytics> analytics =
      std::make_shared<platform::LocalAnalytics>(std::filesystem::path{});
  platform::Engine engine{log};

  // These three are set by build() and point into the scene, so each start() replaces them and
  // they are valid only while that scene lives.
  UI_Manager* manager = nullptr;
  platform::AudioSource* music = nullptr;
  GameObject* levelOne = nullptr;

 private:
  static std::shared_ptr<platform::Sprite> picture() {
    auto texture = platform::Texture::create(4, 4, platform::Texture::Format::RGB24, false);
    return platform::Sprite::create(texture, {0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 0.5f}, 100.0f);
  }
  // Only the object's own flag is cleared. Children added under it keep theirs set and appear as
  // soon as the parent is switched on.
  static GameObject& hidden(platform::Scene& scene, std::string name,
                            GameObject* parent = nullptr) {
    GameObject& object = scene.createObject(std::move(name), parent);
    object.setActive(false);
    return object;
  }
  // The operation is bound by name, so it has to match one that the target knows.
  static GameObject& button(platform::Scene& scene, std::string name, GameObject* parent,
                            UI_Manager& target, const char* operation) {
    GameObject& object = scene.createObject(std::move(name), parent);
    object.addComponent<platform::Button>().bind(target, operation);
    return object;
  }

  void build(platform::Scene& scene) {
    if (layout.adsManager) scenes::addAdsManager(scene);
    scene.createObject("Analytics").addComponent<AnalyticsReporter>();
    auto sky = std::make_shared<platform::Material>();
    sky->setFloat("_Rotation", 0.0f);
    scene.skybox = sky;

    // Garage is active itself but sits under a hidden parent, so it stays out of sight as a
    // template.
    GameObject& templates = hidden(scene, "Templates");
    GameObject& garage = scene.createObject("Garage", &templates);

    GameObject& controller = scene.createObject("Menu");
    music = &controller.addComponent<platform::AudioSource>();
    music->clip = std::make_shared<platform::AudioClip>();
    music->playOnAwake = true;
    music->loop = true;
    // The source starts disabled although looping and play on awake are set; enabling it is left
    // to the code under test.
    music->setEnabled(false);
    UI_Manager& m = controller.addComponent<UI_Manager>();
    manager = &m;
    m.garage = &garage;
    m.RateUsLink = "https://rate.example/";
    m.MoreGamesLink = "https://more.example/";
    m.PrivacyLink = "https://privacy.example/";

    m.score = &scene.createObject("Coins").addComponent<platform::Text>();
    for (int i = 0; i < layout.loadingPictures; ++i) m.loadingImages.push_back(picture());
    GameObject& loading = hidden(scene, "LoadingPanel");
    loading.addComponent<platform::Image>();
    m.Loading_Panel = &loading;
    // Only the first screen starts shown, so a test can see the controller move on from it.
    for (int i = 0; i < layout.screens; ++i) {
      GameObject& screen = scene.createObject("Screen" + std::to_string(i));
      screen.setActive(i == 0);
      m.screens.push_back(&screen);
    }
    m.MainmenuSelection = &hidden(scene, "MainMenu");
    GameObject& cars = hidden(scene, "CarsSelection");
    scene.createObject("Next", &cars);
    scene.createObject("Previous", &cars);
    m.CarsSelection = &cars;
    m.LevelSelection = &hidden(scene, "LevelSelection");
    m.ModeSelection = &hidden(scene, "ModeSelection");
    GameObject& lock = hidden(scene, "LockIcon");
    m.LockIcon = &lock;
    // The price text is a child of the lock icon, so it is visible only while the lock is.
    m.carcost = &scene.createObject("Price", &lock).addComponent<platform::Text>();
    GameObject& select = scene.createObject("SelectButton", &cars);
    select.addComponent<platform::Image>();
    select.addComponent<platform::Button>().bind(m, "SaveSelectedVehicleAndAds");
    // selectLabel() finds this child by the name "Text" and does not check for null, so the name
    // must stay.
    scene.createObject("Text", &select).addComponent<platform::Text>();
    m.SelectButton = &select;
    // Car, spec and price belong together by index. All cars start hidden, so one that is shown
    // was switched on by the controller; of the specs, the first starts shown.
    for (std::size_t i = 0; i < layout.prices.size(); ++i) {
      m.Cars.push_back(&hidden(scene, "Car" + std::to_string(i)));
      GameObject& spec = scene.createObject("Spec" + std::to_string(i));
      spec.setActive(i == 0);
      m.spec.push_back(&spec);
    }
    m.carPrice = layout.prices;
    m.Selectb = picture();
    m.wachadd = picture();

    GameObject& grid = scene.createObject("Grid", m.LevelSelection);
    // Kept out of Levels, so index j there stands for level j + 2. All level buttons share one
    // operation and differ by name.
    levelOne = &button(scene, "1", &grid, m, "SaveSelectedLevel");
    for (int j = 0; j < layout.levelButtons; ++j)
      m.Levels.push_back(&button(scene, std::to_string(j + 2), &grid, m, "SaveSelectedLevel"));
    // Uses the same offset as the buttons: LockedLevels[0] is "Locked2" and goes with button "2".
    for (int j = 0; j < layout.lockedLevelButtons; ++j)
      m.LockedLevels.push_back(&scene.createObject("Locked" + std::to_string(j + 2), &grid));
    m.totalWashLevel = layout.wash;
    m.totalStuntLevel = layout.stunt;
    m.totalSimulatorLevel = layout.parking;

    m.simpleLoading = &hidden(scene, "SimpleLoading");
    GameObject& engineStart = scene.createObject("EngineStart");
    m.engineStart = &engineStart;
    // Loops over the addresses of the three fields, so each receives its own object. Their
    // animators start disabled, as the music does.
    for (GameObject** meter : {&m.neddle1, &m.niddel2, &m.meterbtns}) {
      GameObject& object = scene.createObject("Meter", &engineStart);
      object.addComponent<platform::Animator>().setEnabled(false);
      *meter = &object;
    }
    m.scorePannel = &hidden(scene, "NotEnoughCoins");
    // Hidden twice, by its own flag and by its parent panel; both must be switched on before it is
    // shown.
    m.nextbtn = &hidden(scene, "Start", m.LevelSelection);
  }
};

}  // namespace vondra::menu_test
