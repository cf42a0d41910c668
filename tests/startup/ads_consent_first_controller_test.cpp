/*
 * Runs the real start-up scene frame by frame, from the first picture load through the consent
 * panels to the main menu. Each test fills a temporary assets folder and the stored settings
 * first, then calls start() and steps the frames, because the controller acts on what it finds
 * once the scene runs. Results are read from the panels, the log, the settings and a scripted ads
 * SDK, so no network or real ad is involved. Delays are checked by counting frames of fixed
 * length, one frame short of the moment and then on it.
 */
#include "startup/ads_consent_first_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ads/ads_manager.h"
#include "platform/ads/scripted_ads_sdk.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/io/asset_folders.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/store/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scenes/startup_scene.h"
#include "startup/game_id.h"
#include "state/stored_keys.h"

namespace vondra {
namespace {

namespace fs = std::filesystem;
using platform::GameObject;

// At this step frame counts stand for times: 180 frames are three seconds and 480 are eight.
constexpr float kFrame = 1.0f / 60.0f;
// The names begin with the game id that start() uses by default. A test with another id would need
// other files.
const char* const kPictures[] = {"VondraUserSplash.jpg", "VondraConsentS1.jpg",
                                 "VondraConsentS2.jpg"};

// The real start-up scene over a streaming-assets folder of the test's own.
class StartupScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name is part of the path, so the tests of this fixture do not share a
    // folder within a run.
    folder =
        fs::temp_directory_path() /
        ("vondra-startup-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short may have left files behind, and a leftover picture would spoil the
    // tests that need it missing.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Settings, ads and the assets folder are put in place before start() loads the scene, so its
    // components find them from their first frame.
    engine.setSettings(settings.get());
    engine.provide<platform::AdsSdk>(ads);
    engine.service<platform::AssetFolders>().streamingAssets = folder;
    // MainMenu has an empty builder. The tests need only its name, to see that the controller
    // moved on to it.
    engine.setBuildList({{"Startup", scenes::buildStartupScene}, {"MainMenu", {}}});
  }
  void TearDown() override { fs::remove_all(folder); }

  // copy_file throws if the source is missing or the copy already exists, so a wrong name fails
  // the test at once instead of looking like a missing picture.
  void shipPicture(const char* name) {
    fs::copy_file(fs::path(VONDRA_ASSETS_DIR) / "StreamingAssets" / name, folder / name);
  }
  void start(const std::string& gameId = "Vondra") {
    // The id is replaced inside the build callback, after the scene's objects exist but before any
    // frame runs, so no component sees the scene's own id first.
    engine.loadSceneNow("Startup", [&](platform::Scene& scene) {
      scenes::buildStartupScene(scene);
      for (const auto& object : scene.objects())
        if (auto* id = object->getComponent<GameId>()) id->gameid = gameId;
    });
    controller = engine.findObjectOfType<AdsConsentFirstController>();
    ASSERT_NE(controller, nullptr);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  // A panel with no Image and one whose Image has no sprite both count as having no picture.
  static bool hasPicture(const GameObject* panel) {
    auto* image = panel->getComponent<platform::Image>();
    return image != nullptr && image->sprite != nullptr;
  }

  fs::path folder;
  // The engine is declared after the log, settings and ads it works with, so it is destroyed
  // before them.
  platform::DebugLog log;
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(log);
  std::shared_ptr<platform::ScriptedAdsSdk> ads = std::make_shared<platform::ScriptedAdsSdk>();
  platform::Engine engine{log};
  AdsConsentFirstController* controller = nullptr;
};

TEST_F(StartupScreen, FirstRunLoadsAllThreePicturesAndShowsTheConsentPanel) {
  for (const char* p : kPictures) shipPicture(p);
  start();
  frames(2);
  EXPECT_EQ(settings->getString(keys::GameId), "Vondra");
  EXPECT_TRUE(controller->consentad_untickpanel->activeSelf());
  EXPECT_FALSE(controller->UserSplash->activeSelf());
  for (const GameObject* panel : {controller->UserSplash, controller->consentad_untickpanel,
                                  controller->consenttad_tickpanel})
    EXPECT_TRUE(hasPicture(panel)) << panel->name;
  const auto& sprite = *controller->consentad_untickpanel->getComponent<platform::Image>()->sprite;
  EXPECT_EQ(sprite.texture()->width(), 1024);  // the picture's own size, not the 512 it began as
  EXPECT_FLOAT_EQ(sprite.pixelsPerUnit(), 128.0f);
  EXPECT_EQ(log.count("filenotfound"), 0u);
  EXPECT_TRUE(controller->imagePath1.ends_with("/VondraConsentS1.jpg"));
  EXPECT_TRUE(controller->imagePath2.ends_with("/VondraConsentS2.jpg"));
}

TEST_F(StartupScreen, MissingPicturesAreLoggedAndTheFlowGoesOn) {
  start();
  frames(2);
  EXPECT_EQ(log.count("filenotfound"), 3u);
  // Without its picture the panel stays as the scene set it: shown, so the player can answer.
  EXPECT_TRUE(controller->consentad_untickpanel->activeSelf());
  EXPECT_FALSE(hasPicture(controller->consentad_untickpanel));
  controller->Okbutton();
  // Pressing OK stores the consent as 1, the value the other tests set by hand to stand for a
  // later run.
  EXPECT_EQ(settings->getInt(keys::ConsentAd), 1);
  // The wait for the menu runs from the OK press, not from scene start: 480 frames after it make
  // eight seconds, and the two frames already run do not count.
  frames(479);
  EXPECT_EQ(engine.activeScene().name(), "Startup");
  frames(1);
  EXPECT_EQ(engine.activeScene().name(), "MainMenu");
}

TEST_F(StartupScreen, ConsentPanelIsShownByItsLoaderOnlyWhileNoConsentIsStored) {
  shipPicture("VondraConsentS1.jpg");
  start();
  // The panel starts out shown, so it is hidden by hand. It can then be visible at the end only if
  // the picture's loader showed it.
  controller->consentad_untickpanel->setActive(false);
  controller->On_consentokMainbutton();  // consent given before the picture arrives
  frames(2);
  EXPECT_FALSE(controller->consentad_untickpanel->activeSelf());
}

TEST_F(StartupScreen, AnUnreadablePictureIsLoggedAndKeepsThePanelAsItWas) {
  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // the scene reads it.
  std::ofstream(folder / "VondraUserSplash.jpg") << "not a picture";
  settings->setInt(keys::ConsentAd, 1);
  start();
  frames(2);
  // One entry although the two consent pictures are missing as well: with consent stored, only the
  // splash is asked for.
  EXPECT_EQ(log.count("filenotfound"), 1u);
  EXPECT_FALSE(hasPicture(controller->UserSplash));
  EXPECT_TRUE(controller->UserSplash->activeSelf());
}

TEST_F(StartupScreen, AGameIdLeadingOutOfTheFolderIsRefused) {
  settings->setInt(keys::ConsentAd, 1);
  start("../");
  frames(2);
  // The refusal is logged with its reason and the picture then also counts as not found, so both
  // messages appear once.
  EXPECT_EQ(log.count("holds a path separator"), 1u);
  EXPECT_EQ(log.count("filenotfound"), 1u);
  EXPECT_FALSE(hasPicture(controller->UserSplash));
}

TEST_F(StartupScreen, LaterRunSkipsTheConsentAndReachesTheMenuEightSecondsAfterStart) {
  for (const char* p : kPictures) shipPicture(p);
  settings->setInt(keys::ConsentAd, 1);
  engine.time().timeScale = 0.0f;  // the scene sets it back to 1 when it starts
  start();
  frames(1);
  EXPECT_FLOAT_EQ(engine.time().timeScale, 1.0f);
  EXPECT_FALSE(controller->consentad_untickpanel->activeSelf());
  EXPECT_FALSE(controller->consenttad_tickpanel->activeSelf());
  EXPECT_TRUE(controller->UserSplash->activeSelf());
  // The first frame starts the scene and the clock. The 479 after it fall one short of eight
  // seconds, and the next reaches the 480th.
  frames(479);
  EXPECT_EQ(engine.activeScene().name(), "Startup");
  frames(1);
  EXPECT_EQ(engine.activeScene().name(), "MainMenu");
}

TEST_F(StartupScreen, TheInterstitialBeforeTheMenuIsAskedForThreeSecondsAfterStart) {
  settings->setInt(keys::ConsentAd, 1);
  start();
  frames(1);
  ASSERT_NE(AdsManager::Instance, nullptr);
  // The unit is asked of the manager instead of being written out, so the ad is filled for the
  // same unit the manager will show.
  const std::string unit =
      AdsManager::Instance->unitFor(AdsManager::Format::Interstitial, AdsManager::High);
  // The ad is ready well before its time, so the zero below shows that the controller waits and
  // not that there was nothing to show.
  ASSERT_TRUE(ads->fill(platform::AdFormat::Interstitial, unit, true));
  frames(179);
  EXPECT_EQ(ads->shows(platform::AdFormat::Interstitial, unit), 0);
  frames(1);
  EXPECT_EQ(ads->shows(platform::AdFormat::Interstitial, unit), 1);
  // The ad comes three seconds in and the menu at eight, so the start-up scene must still be
  // active.
  EXPECT_EQ(engine.activeScene().name(), "Startup");
}

TEST_F(StartupScreen, ButtonsToggleThePanelsAndOpenTheLinks) {
  start();
  frames(1);
  // Presses through the Button itself, whose press() returns false when it does not respond, so a
  // greyed button fails here where calling the controller directly would not.
  auto press = [](GameObject* panel, const char* button) {
    ASSERT_NE(panel->findChild(button), nullptr) << button;
    EXPECT_TRUE(panel->findChild(button)->getComponent<platform::Button>()->press()) << button;
  };
  // OK stays greyed until the box is ticked.
  EXPECT_FALSE(controller->consentad_untickpanel->findChild("OkButton")
                   ->getComponent<platform::Button>()
                   ->press());
  // Ticking swaps one whole panel for the other, which is why the presses that follow look for
  // their buttons on the ticked panel.
  press(controller->consentad_untickpanel, "TickButton");
  EXPECT_TRUE(controller->consenttad_tickpanel->activeSelf());
  EXPECT_FALSE(controller->consentad_untickpanel->activeSelf());
  press(controller->consenttad_tickpanel, "PrivacyButton");
  press(controller->consenttad_tickpanel, "MoreButton");
  const auto& opened = engine.service<platform::Device>().openedUrls;
  // The count is asserted first because the two lines below index the list, which keeps the order
  // of the presses.
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], controller->PrivacyLink);
  EXPECT_EQ(opened[1], controller->DeveloperPageLink);
  press(controller->consenttad_tickpanel, "OkButton");
  EXPECT_TRUE(controller->UserSplash->activeSelf());
  EXPECT_FALSE(controller->consenttad_tickpanel->activeSelf());
  EXPECT_EQ(settings->getInt(keys::ConsentAd), 1);
}

}  // namespace
}  // namespace vondra
