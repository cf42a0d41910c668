// The real "MainMenu" scene: what a fresh store shows, what the scene holds, and the road from
// the hold-to-start screen to a level scene.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <tuple>

#include "ads/ads_event_executor.h"
#include "ads/ads_manager.h"
#include "ads/show_banner_ads.h"
#include "ads/show_interstitial_ad.h"
#include "ads/show_rewarded_ad.h"
#include "menu/ui_manager.h"
#include "platform/ads/scripted_ads_sdk.h"
#include "platform/analytics/local_analytics.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/store/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/build_list.h"
#include "state/analytics_reporter.h"
#include "state/stored_keys.h"

namespace vondra {
namespace {

using platform::GameObject;
constexpr float kFrame = 1.0f / 60.0f;
// Position of the menu in scenes::buildList(). start() loads by this index, so the scene comes
// from the real list's own entry; moving that entry makes start() load another scene.
constexpr int kMenuIndex = 1;

// Runs the scene from the real build list over an in-memory store and scripted ads, so a test
// steers it by presses and counted frames. A test may write to the store before start() to pose as
// a player who has been here before.
class MainMenuScene : public ::testing::Test {
 protected:
  MainMenuScene() {
    // The ad event queue is static and outlives a single test, so work left by an earlier one
    // would otherwise run in this engine's frames. The list and its empty flag change together
    // under the lock, as one must not contradict the other.
    std::lock_guard<std::mutex> lock(AdsEventExecutor::adEventsQueueLock);
    AdsEventExecutor::adEventsQueue.clear();
    AdsEventExecutor::adEventsQueueEmpty = true;
  }
  // Store, services and build list are handed to the engine before start() loads the scene, so
  // components find them from their first call on.
  void SetUp() override {
    engine.setSettings(settings.get());
    engine.provide<platform::AnalyticsService>(analytics);
    engine.provide<platform::AdsSdk>(sdk);
    engine.setBuildList(scenes::buildList());
  }
  // May be called more than once in a test: each call loads the scene again in the same engine and
  // store, and manager is looked up afresh because the previous pointer belonged to the replaced
  // scene. The one frame at the end lets the controller start before anything is checked.
  void start() {
    engine.loadSceneNow(kMenuIndex);
    manager = engine.findObjectOfType<UI_Manager>();
    ASSERT_NE(manager, nullptr);
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  // Frames until `object` is shown, at most `limit`; how many it took, or -1.
  int framesUntilShown(const GameObject* object, int limit) {
    // The check comes after the frame, so an object that is already shown gives 1 and never 0.
    // Callers can therefore test for a result above 0.
    for (int i = 1; i <= limit; ++i) {
      frames(1);
      if (object->activeInHierarchy()) return i;
    }
    return -1;
  }
  // A missing path is reported with its name and null is returned. EXPECT is needed here because
  // the ASSERT macros work only in functions that return void.
  GameObject* at(const std::string& path) const {
    GameObject* object = engine.activeScene().findPath(path);
    EXPECT_NE(object, nullptr) << path;
    return object;
  }
  void press(GameObject* object) {
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->getComponent<platform::Button>()->press()) << object->name;
  }
  // An ask either shows a loaded ad or requests a new one, so the sum rises by one in both cases.
  // Tests compare it with a value taken just before the press, which keeps earlier requests out of
  // the count.
  int interstitialAsks() const {
    return sdk->totalRequests(platform::AdFormat::Interstitial) +
           sdk->totalShows(platform::AdFormat::Interstitial);
  }

  // Declaration order matters: settings and engine are both built with log, and the engine holds
  // the plain pointer from settings.get(). Members are destroyed in reverse, so the engine goes
  // before the store and the log it uses.
  platform::DebugLog log;
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(log);
  std::shared_ptr<platform::ScriptedAdsSdk> sdk = std::make_shared<platform::ScriptedAdsSdk>();
  std::shared_ptr<platform::LocalAnalytics> analytics =
      std::make_shared<platform::LocalAnalytics>(std::filesystem::path{});
  platform::Engine engine{log};
  // Owned by the scene, so it must not be used once another scene has replaced the menu.
  UI_Manager* manager = nullptr;
};

TEST_F(MainMenuScene, AFreshStoreStartsOnTheHoldScreenWithSoundAndOnlyTheFreeCar) {
  start();
  EXPECT_EQ(settings->getString(keys::Audio), "On");
  EXPECT_EQ(settings->getString(keys::Start), "On");
  EXPECT_TRUE(at("IntroCanvas/HoldToStart")->activeInHierarchy());
  EXPECT_EQ(manager->score->text, "0");
  EXPECT_TRUE(manager->Cars[0]->activeSelf());
  for (std::size_t i = 1; i < manager->Cars.size(); ++i)
    EXPECT_FALSE(manager->Cars[i]->activeSelf());
  EXPECT_EQ(manager->SelectButton->findChild("Text")->getComponent<platform::Text>()->text,
            "Select");
  EXPECT_FALSE(manager->LockIcon->activeSelf());
  // Each mode method is called directly on the controller, and after each one all entries of
  // Levels must be off. Level 1 is not in that list, which is why it is looked up by path and
  // checked separately below.
  for (void (UI_Manager::*mode)() : {&UI_Manager::WashMode, &UI_Manager::StuntMode,
                                     &UI_Manager::parkMode, &UI_Manager::racingMode}) {
    std::invoke(mode, *manager);
    for (GameObject* open : manager->Levels) EXPECT_FALSE(open->activeSelf()) << open->name;
  }
  GameObject* levelOne = manager->LevelSelection->findChild("Grid/1");
  ASSERT_NE(levelOne, nullptr);
  EXPECT_TRUE(levelOne->activeSelf());
}

TEST_F(MainMenuScene, HoldsTheShowroomTheLevelsAndTheirSettings) {
  start();
  // These sizes are asserted before the loops because prices, specs and cars are matched by index.
  ASSERT_GE(manager->Cars.size(), 6u);
  ASSERT_EQ(manager->carPrice.size(), manager->Cars.size());
  ASSERT_EQ(manager->spec.size(), manager->Cars.size());
  EXPECT_EQ(manager->carPrice[0], 0);
  // Prices must rise strictly from the free first car; two equal neighbours fail.
  for (std::size_t i = 1; i < manager->carPrice.size(); ++i)
    EXPECT_GT(manager->carPrice[i], manager->carPrice[i - 1]) << i;
  EXPECT_GE(manager->carPrice.back(), 5000);  // several levels of coins
  // A set drops duplicates, so its size equals the number of cars only when no two bodies share
  // the same red, green and blue. Alpha is not compared.
  std::set<std::tuple<float, float, float>> paints;
  for (GameObject* car : manager->Cars) {
    for (const char* part : {"Body", "Glass", "Bumpers", "HeadLampL", "TailLampR", "MirrorL",
                             "WheelFL/Tyre", "WheelFR/Rim", "WheelRL/Tyre", "WheelRR/Tyre"}) {
      GameObject* piece = car->findChild(part);
      ASSERT_NE(piece, nullptr) << car->name << " has no " << part;
      EXPECT_NE(piece->getComponent<platform::MeshRenderer>(), nullptr) << car->name << part;
    }
    const platform::Color paint =
        car->findChild("Body")->getComponent<platform::MeshRenderer>()->material->color;
    paints.insert({paint.r, paint.g, paint.b});
  }
  EXPECT_EQ(paints.size(), manager->Cars.size());

  EXPECT_EQ(manager->Levels.size(), 14u);
  EXPECT_EQ(manager->LockedLevels.size(), 14u);
  EXPECT_EQ(manager->totalWashLevel, 12);
  EXPECT_EQ(manager->totalStuntLevel, 8);
  EXPECT_EQ(manager->totalSimulatorLevel, 10);
  // Levels begins at the second level: index 0 is named "2" and index 13 is named "15".
  for (std::size_t j = 0; j < manager->Levels.size(); ++j)
    EXPECT_EQ(manager->Levels[j]->name, std::to_string(j + 2));
  EXPECT_GE(manager->loadingImages.size(), 2u);
  EXPECT_EQ(manager->screens.size(), 2u);

  ASSERT_NE(engine.activeScene().skybox, nullptr);
  EXPECT_TRUE(engine.activeScene().skybox->hasFloat("_Rotation"));
  auto* music = manager->getComponent<platform::AudioSource>();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->clip->name, "menu music");
  EXPECT_TRUE(music->loop);
  EXPECT_NE(AnalyticsReporter::instance, nullptr);
  GameObject* garage = engine.find("Garage");
  ASSERT_NE(garage, nullptr);
  EXPECT_FLOAT_EQ(garage->transform().position().z, 86.68f);
}

TEST_F(MainMenuScene, EveryButtonIsBoundAndTheFreeCoinsAskForACoinsReward) {
  start();
  int buttons = 0;
  for (const auto& object : engine.activeScene().objects())
    if (auto* button = object->getComponent<platform::Button>()) {
      ++buttons;
      EXPECT_GT(button->bindingCount(), 0u) << object->name;
    }
  // Guards the loop above, which would pass without checking anything if the scene held no
  // buttons.
  EXPECT_GT(buttons, 40);

  for (GameObject* panel : {manager->MainmenuSelection, manager->scorePannel}) {
    auto* hook = panel->getComponent<ShowRewardedAd>();
    ASSERT_NE(hook, nullptr) << panel->name;
    GameObject* freeCoins = nullptr;
    for (auto* button : panel->getComponentsInChildren<platform::Button>(true))
      if (button->gameObject().name == "FreeCoins") freeCoins = &button->gameObject();
    ASSERT_NE(freeCoins, nullptr) << panel->name;
    // The target must be the hook on this same panel; a button wired to the other panel's hook
    // fails.
    const auto& binding = freeCoins->getComponent<platform::Button>()->bindings().at(0);
    EXPECT_EQ(binding.target.get(), hook);
    EXPECT_EQ(binding.operation, "ShowAd");
    EXPECT_EQ(binding.argument, "coins");
  }
  EXPECT_NE(manager->scorePannel->findChild("Box/Close"), nullptr);
  EXPECT_NE(manager->MainmenuSelection->getComponent<ShowBannerAds>(), nullptr);
  EXPECT_NE(at("OverlayCanvas/ModeLoading")->getComponent<Show_InterstitialAd>(), nullptr);
}

TEST_F(MainMenuScene, TheRoadFromTheHoldScreenToAStuntLevel) {
  start();
  press(at("IntroCanvas/HoldToStart/HoldButton"));
  // The limit of 1200 frames is 20 seconds at 60 frames per second; running out gives -1 and ends
  // the test here.
  ASSERT_GT(framesUntilShown(manager->engineStart, 1200), 0);
  press(manager->engineStart->findChild("MeterButtons/StartEngine"));
  frames(420);
  ASSERT_TRUE(manager->MainmenuSelection->activeInHierarchy());
  EXPECT_FALSE(manager->getComponent<platform::AudioSource>()->mute);
  EXPECT_TRUE(manager->getComponent<platform::AudioSource>()->isPlaying());

  // Taken again before each of the two ad steps, so each must add exactly one ask within its 150
  // frames, or 2.5 seconds.
  int asks = interstitialAsks();
  press(manager->MainmenuSelection->findChild("Play"));
  frames(150);
  ASSERT_TRUE(manager->CarsSelection->activeInHierarchy());
  EXPECT_EQ(interstitialAsks(), asks + 1);

  // No frame runs between this press and the next check, so the mode panel has to open within the
  // press itself.
  press(manager->SelectButton);
  ASSERT_TRUE(manager->ModeSelection->activeInHierarchy());
  press(manager->ModeSelection->findChild("StuntMode"));
  EXPECT_EQ(settings->getString(keys::Mode), "Stunt");
  asks = interstitialAsks();
  press(manager->ModeSelection->findChild("Start"));
  frames(150);
  ASSERT_TRUE(manager->LevelSelection->activeInHierarchy());
  EXPECT_EQ(interstitialAsks(), asks + 1);

  press(manager->LevelSelection->findChild("Grid/1"));
  EXPECT_EQ(settings->getString(keys::Level), "1");
  press(manager->nextbtn);
  EXPECT_TRUE(at("OverlayCanvas/ModeLoading")->activeInHierarchy());
  // Pins the hand-over to a single frame: after 333 frames the menu is still active, and frame
  // 334, about 5.57 seconds after the press, must bring in the stunt scene.
  frames(333);
  EXPECT_EQ(engine.activeScene().name(), "MainMenu");
  frames(1);
  EXPECT_EQ(engine.activeScene().name(), "VondraStunt");
}

TEST_F(MainMenuScene, AReturnFromALevelSkipsTheHoldScreenOnce) {
  // Written before start(), since the controller reads it while starting. That start must put
  // "Yes" back, so the second start() over the same store shows the hold screen again.
  settings->setString(keys::Hold, "no");
  start();
  EXPECT_FALSE(at("IntroCanvas/HoldToStart")->activeInHierarchy());
  EXPECT_TRUE(at("IntroCanvas/StartLoading")->activeInHierarchy());
  EXPECT_EQ(settings->getString(keys::Hold), "Yes");
  start();
  EXPECT_TRUE(at("IntroCanvas/HoldToStart")->activeInHierarchy());
}

}  // namespace
}  // namespace vondra
