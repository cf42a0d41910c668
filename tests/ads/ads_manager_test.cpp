// The ad manager's set-up: start, the device and network gate, the single registered manager
// across scenes, the sample units while testing, the back key.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads_test_scene.h"
#include "support/case_name.h"

namespace vondra::ads_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

// Checks the manager as a whole: its start-up loads, the memory and network gate in front of
// requests, the choice of ad units, and its life across scenes. The first manager registers itself
// in AdsManager::Instance and moves to the persistent scene; a later one removes itself before
// loading anything. Most tests compare the total number of requests over all formats, where 4
// stands for the four start-up loads. Loads of scenes and removal of objects take effect at the
// end of a frame, so the tests run frames before checking them.
class AdsManagerTest : public AdsScene {};

// Adds up the five formats, so a test can show that nothing at all was requested, or nothing
// beyond what it expects.
int allRequests(const platform::ScriptedAdsSdk& sdk) {
  int total = 0;
  for (Format format : {Format::Interstitial, Format::Banner, Format::MediumRectangle,
                        Format::Rewarded, Format::RewardedInterstitial})
    total += sdk.totalRequests(format);
  return total;
}

TEST_F(AdsManagerTest, StartPreloadsEveryFormatAtTheTopTierAndKeepsTheScreenAwake) {
  start();
  for (Format format :
       {Format::Interstitial, Format::Banner, Format::MediumRectangle, Format::Rewarded}) {
    EXPECT_EQ(requests(format, kHigh), 1) << static_cast<int>(format);
    EXPECT_EQ(requests(format, kMedium), 0) << static_cast<int>(format);
    EXPECT_EQ(requests(format, kNormal), 0) << static_cast<int>(format);
  }
  EXPECT_EQ(sdk->totalRequests(Format::RewardedInterstitial), 0);  // only after every tier fails
  // The start-up banner at the scene's place: a full-width adaptive one along the top, clear of
  // the buttons along the bottom of the first screens.
  ASSERT_NE(manager->HighPricesBanner, nullptr);
  EXPECT_EQ(manager->HighPricesBanner->size(),
            platform::AdSize::landscapeAnchoredAdaptive(platform::AdSize::kFullWidth));
  EXPECT_EQ(manager->HighPricesBanner->position(), platform::AdPosition::Top);
  ASSERT_NE(manager->HighPricesMediumRectangle, nullptr);
  EXPECT_EQ(manager->HighPricesMediumRectangle->size(), platform::AdSize::mediumRectangle());
  EXPECT_EQ(manager->HighPricesMediumRectangle->position(), platform::AdPosition::TopLeft);
  EXPECT_TRUE(device().screenNeverSleeps);
  frames(30);
  EXPECT_EQ(allRequests(*sdk), 4);  // start runs once
}

TEST_F(AdsManagerTest, InitializationLogsEachAdapterInTheOrderGiven) {
  start();
  sdk->completeInitialization({{"first", false}, {"second", true}, {"third", false}});
  const auto lines = log.lines();
  // Checked before the positions: a line that was not logged would otherwise be found at the end
  // and could still pass as coming later.
  EXPECT_THAT(lines, IsSupersetOf({"Adapter: first not ready.", "Adapter: second is initialized.",
                                   "Adapter: third not ready."}));
  // Returns a position in the one copy of the log taken above, so two results can be compared for
  // order.
  const auto at = [&](const char* line) { return std::find(lines.begin(), lines.end(), line); };
  EXPECT_LT(at("Adapter: first not ready."), at("Adapter: second is initialized."));
  EXPECT_LT(at("Adapter: second is initialized."), at("Adapter: third not ready."));
}

// Held for the player's consent (a first run's consent page): nothing reaches the SDK, whatever
// asks, until the answer; then the start-up set-up is made, once.
TEST_F(AdsManagerTest, HeldForConsentItReachesNothingOfTheSdkUntilTheAnswer) {
  start([](AdsManager& held) { held.waitForConsent(); });
  frames(30);
  EXPECT_TRUE(device().screenNeverSleeps);  // no ad of its own
  manager->ShowBannerads("TopRight");
  manager->ShowMediumRectangleads();
  manager->ShowInterstitialAd();
  manager->ShowAllRewardedAd();
  manager->Initializing();
  EXPECT_EQ(allRequests(*sdk), 0);
  sdk->completeInitialization({{"early", true}});
  EXPECT_EQ(log.count("Adapter: early"), 0u);  // the SDK was never initialized
  EXPECT_EQ(log.count("no ads SDK"), 0u);      // and the run does not call it missing

  manager->consentAnswered();
  EXPECT_FALSE(manager->waitingForConsent());
  for (Format format :
       {Format::Interstitial, Format::Banner, Format::MediumRectangle, Format::Rewarded})
    EXPECT_EQ(requests(format, kHigh), 1) << static_cast<int>(format);
  sdk->completeInitialization({{"adapter", true}});
  EXPECT_EQ(log.count("Adapter: adapter is initialized."), 1u);
  // A second answer, or a late hold, changes nothing.
  manager->consentAnswered();
  manager->waitForConsent();
  EXPECT_FALSE(manager->waitingForConsent());
  frames(30);
  EXPECT_EQ(allRequests(*sdk), 4);
}

// An answer before the scene starts leaves the start as it always was.
TEST_F(AdsManagerTest, AnsweredBeforeTheStartTheManagerStartsAsUsual) {
  start([](AdsManager& held) {
    held.waitForConsent();
    held.consentAnswered();
  });
  EXPECT_EQ(requests(Format::Interstitial, kHigh), 1);
  frames(30);
  EXPECT_EQ(allRequests(*sdk), 4);
}

struct GateCase {
  int systemMB;
  int graphicsMB;
  bool online;
  bool passes;
};

class AdsManagerGate : public AdsScene, public ::testing::WithParamInterface<GateCase> {};

TEST_P(AdsManagerGate, WeakDevicesAndOfflineRunsRequestNoAdOfAnyFormat) {
  const GateCase c = GetParam();
  // The device has to be set up before start, because the start-up loads already pass through the
  // gate.
  device().systemMemoryMB = c.systemMB;
  device().graphicsMemoryMB = c.graphicsMB;
  device().online = c.online;
  start();
  EXPECT_EQ(manager->InternetStatus(), c.passes);
  EXPECT_TRUE(device().screenNeverSleeps);  // in every case
  sdk->completeInitialization({{"adapter", true}});
  EXPECT_EQ(log.contains("Adapter: adapter is initialized."), c.passes);  // initialized or not
  EXPECT_EQ(allRequests(*sdk), c.passes ? 4 : 0);
  // Later requests of every kind run the same gate.
  manager->ShowInterstitialAd();
  manager->ShowAllRewardedAd();
  manager->ShowBannerads("TopRight");
  manager->HideMediumRectangleAd();
  manager->RequestAndLoadRewardedInterstitialAd();
  frames(120);
  // When the gate is open, each of the five calls above adds one request to the four from start,
  // since no ad has been filled: 4 + 5 = 9.
  EXPECT_EQ(allRequests(*sdk), c.passes ? 9 : 0);
}

// The limit is 1024 MB for system and graphics memory alike, and 1024 itself passes. In the first
// two rows one value is 1 MB short while the other is ample, so neither can make up for the other.
INSTANTIATE_TEST_SUITE_P(MemoryAndNetwork, AdsManagerGate,
                         ::testing::Values(GateCase{1023, 4096, true, false},
                                           GateCase{4096, 1023, true, false},
                                           GateCase{1024, 1024, true, true},
                                           GateCase{1024, 1024, false, false}),
                         [](const auto& info) {
                           return vondra::test::caseName("system", info.param.systemMB, "graphics",
                                                         info.param.graphicsMB,
                                                         info.param.online ? "online" : "offline");
                         });

TEST_F(AdsManagerTest, TestAdsRequestTheSdkSampleUnitInEveryTier) {
  start([](AdsManager& m) { m.isTestAds = true; });
  const std::string interstitial(platform::AdsSdk::kSampleInterstitialUnit);
  EXPECT_EQ(sdk->requests(Format::Interstitial, interstitial), 1);
  EXPECT_EQ(sdk->requests(Format::Banner, std::string(platform::AdsSdk::kSampleBannerUnit)), 1);
  EXPECT_EQ(sdk->requests(Format::MediumRectangle,
                          std::string(platform::AdsSdk::kSampleMediumRectangleUnit)),
            1);
  EXPECT_EQ(sdk->requests(Format::Rewarded, std::string(platform::AdsSdk::kSampleRewardedUnit)), 1);
  EXPECT_EQ(allRequests(*sdk), 4);  // nothing of the scene's own units
  // A failed high load is followed by the same sample unit in the next tier.
  ASSERT_TRUE(sdk->fill(Format::Interstitial, interstitial, false));
  // One frame for the handover and twelve for the 0.2 second wait before the next tier.
  frames(13);
  // All tiers share one sample unit, so the medium request raises the same count to 2; the slot
  // checked below shows which tier it was.
  EXPECT_EQ(sdk->requests(Format::Interstitial, interstitial), 2);
  ASSERT_NE(manager->MediumPricesinterstitialAd, nullptr);
  EXPECT_EQ(manager->MediumPricesinterstitialAd->adUnit(), interstitial);
  // The rewarded interstitial has no tiers: its unit is returned for normal only, and the other
  // two get an empty name.
  for (int tier : {kHigh, kMedium, kNormal})
    EXPECT_EQ(manager->unitFor(Format::RewardedInterstitial, tier),
              tier == kNormal ? std::string(platform::AdsSdk::kSampleRewardedInterstitialUnit)
                              : std::string());
}

TEST_F(AdsManagerTest, EachTierHasItsOwnUnitWhenNotTesting) {
  start();
  std::vector<std::string> units;
  for (Format format :
       {Format::Interstitial, Format::Banner, Format::MediumRectangle, Format::Rewarded})
    for (int tier : {kHigh, kMedium, kNormal}) units.push_back(manager->unitFor(format, tier));
  units.push_back(manager->unitFor(Format::RewardedInterstitial, kNormal));
  std::vector<std::string> distinct = units;
  // std::unique removes only neighbouring duplicates, so the names must be sorted first.
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  // Four formats with three tiers and one rewarded interstitial give 13 names; a unit used twice
  // would make the distinct list shorter.
  EXPECT_EQ(distinct.size(), units.size());
  for (const std::string& u : units) EXPECT_FALSE(platform::AdsSdk::isSampleUnit(u)) << u;
  // Tiers run from high to normal, so 3 lies outside them and yields an empty name, not a read
  // past the end.
  EXPECT_EQ(manager->unitFor(Format::Interstitial, 3), "");
  EXPECT_EQ(manager->unitFor(Format::RewardedInterstitial, kHigh), "");
}

TEST_F(AdsManagerTest, SurvivesSceneLoadsAndASecondManagerRemovesItself) {
  engine.setBuildList({{"Ads", [](platform::Scene& s) { scenes::addAdsManager(s); }},
                       {"Menu", [](platform::Scene& s) { scenes::addAdsManager(s); }}});
  start();
  AdsManager* first = manager;
  EXPECT_EQ(&first->gameObject().scene(), &engine.persistentScene());
  // Loaded before the scene change, so that the last check can show an ad that was carried over
  // from the old scene.
  fill(Format::Interstitial, kHigh, true);

  engine.loadScene("Menu");
  frames(1);  // the load takes effect at the end of this frame
  EXPECT_EQ(AdsManager::Instance, first);
  frames(1);  // the duplicate goes at the end of the frame after its creation
  std::vector<AdsManager*> managers;
  // Looks through the engine's components and not only at Instance, which would not reveal a
  // second manager left in the scene.
  for (platform::Component* c : engine.components())
    if (auto* m = dynamic_cast<AdsManager*>(c)) managers.push_back(m);
  EXPECT_THAT(managers, ElementsAre(first));
  EXPECT_EQ(AdsManager::Instance, first);
  EXPECT_EQ(engine.find("AdsManager"), &first->gameObject());
  frames(60);
  EXPECT_EQ(allRequests(*sdk), 4);  // the duplicate never started
  // The registered manager keeps serving the new scene.
  AdsManager::Instance->ShowInterstitialAd();
  EXPECT_EQ(shows(Format::Interstitial, kHigh), 1);
}

TEST_F(AdsManagerTest, ARunStartedInTheMenuHasItsOwnManager) {
  engine.setBuildList({{"Menu", [](platform::Scene& s) { scenes::addAdsManager(s); }}});
  engine.loadSceneNow(0);
  ASSERT_NE(AdsManager::Instance, nullptr);
  // This test does not call start, so the fixture's pointer is set by hand.
  manager = AdsManager::Instance;
  // The manager makes its start-up loads in the first frame, not while the scene is being loaded.
  frames(1);
  EXPECT_EQ(requests(Format::Interstitial, kHigh), 1);
}

TEST_F(AdsManagerTest, InstanceIsClearedWhenTheManagersObjectIsDisabled) {
  start();
  manager->gameObject().setActive(false);
  EXPECT_EQ(AdsManager::Instance, nullptr);
  // Enabling the object again does not register the manager, so code that uses Instance has to
  // cope with null from here on.
  manager->gameObject().setActive(true);
  EXPECT_EQ(AdsManager::Instance, nullptr);  // not registered again
}

TEST_F(AdsManagerTest, InstanceIsClearedWhenTheManagersObjectIsDestroyedAndItsAdsGoWithIt) {
  start();
  fill(Format::Banner, kHigh, true);
  ASSERT_TRUE(visible(Format::Banner, kHigh));
  // Fetched while the manager still exists; the last check then asks the SDK directly by this
  // name.
  const std::string bannerUnit = unit(Format::Banner, kHigh);
  engine.destroy(manager->gameObject());
  EXPECT_EQ(AdsManager::Instance, manager);  // destruction waits for the end of the frame
  frames(1);
  EXPECT_EQ(AdsManager::Instance, nullptr);
  EXPECT_FALSE(sdk->visible(Format::Banner, bannerUnit));
}

// The back key quits from any scene: the manager lives across them.
TEST_F(AdsManagerTest, BackKeyQuitsInEveryScene) {
  // The second scene deliberately has no manager of its own, so only the one kept across scenes
  // can react to the key there.
  engine.setBuildList({{"Ads", [](platform::Scene& s) { scenes::addAdsManager(s); }},
                       {"Level", [](platform::Scene& s) { s.createObject("Road"); }}});
  start();
  frames(5);
  EXPECT_FALSE(device().quitRequested);
  engine.input().press(platform::Key::Back);
  frames(1);
  EXPECT_TRUE(device().quitRequested);

  // Cleared so that the final check can pass only through a key press in the new scene.
  device().quitRequested = false;
  engine.loadScene("Level");
  frames(1);
  ASSERT_EQ(engine.activeScene().name(), "Level");
  // Another key first, to show that it is the back key that quits and not just any press.
  engine.input().press(platform::Key::Enter);
  frames(1);
  EXPECT_FALSE(device().quitRequested);
  engine.input().press(platform::Key::Back);
  frames(1);
  EXPECT_TRUE(device().quitRequested);
}

TEST_F(AdsManagerTest, WithoutAnSdkTheRunGoesOnAndSaysSoOnce) {
  // A second engine that is given the settings but no ads SDK; the fixture's own engine takes no
  // part in this test.
  platform::Engine bare{log};
  bare.setSettings(settings.get());
  bare.loadSceneNow("Ads", [](platform::Scene& s) { scenes::addAdsManager(s); });
  ASSERT_NE(AdsManager::Instance, nullptr);
  for (int i = 0; i < 3; ++i) bare.frame(kFrame);
  AdsManager::Instance->ShowInterstitialAd();
  // The start-up loads and the show call above all run without an SDK, yet the message may appear
  // only once.
  EXPECT_EQ(log.count("no ads SDK"), 1u);
  EXPECT_TRUE(bare.service<platform::Device>().screenNeverSleeps);
}

}  // namespace
}  // namespace vondra::ads_test
