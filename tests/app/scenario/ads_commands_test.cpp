/*
 * Plays scenario scripts whose `ads` lines steer a scripted ad SDK, and checks what the SDK was
 * asked for and what the game heard back. AdSlots requests the ads when it starts and writes each
 * answer its handlers hear to the engine log, where the script's `expect log` lines look for it.
 * The unit names AdSlots uses must match those the fixture's resolver builds, or the script's
 * tiers would point at units nobody loaded. The session is made on first use, so a test that wants
 * other scenes or units has to call session() with them before run().
 */
#include "app/scenario/ads_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "ads/ads_manager.h"
#include "app/game_session.h"
#include "app/scenario/scenario_runner.h"
#include "platform/ads/ads_sdk.h"
#include "platform/core/engine.h"
#include "scenes/parts/ads_manager_object.h"
#include "support/temp_dir.h"

namespace vondra::app::scenario {
namespace {

namespace fs = std::filesystem;
using Format = platform::ScriptedAdsSdk::Format;
using ::testing::HasSubstr;

using test::TempDir;

// One ad of each kind on units of its own ("units/banner/0" is the banner's high tier), loaded
// when it starts (in the first frame). Its handlers only log, as the game's may on the SDK's
// thread.
class AdSlots : public platform::Component {
  VONDRA_COMPONENT(AdSlots)
 public:
  void onStart() override {
    auto& sdk = engine().service<platform::AdsSdk>();
    // The handlers capture this pointer rather than the component, so a late callback needs the
    // log to be alive but not AdSlots.
    platform::DebugLog* log = &engine().log();
    interstitial_ = sdk.createInterstitial("units/interstitial/0");
    // Handlers are attached before load(), so an answer cannot arrive while nobody listens.
    interstitial_->onAdLoaded = [log] { log->write("interstitial loaded"); };
    interstitial_->onAdClosed = [log] { log->write("interstitial closed"); };
    interstitial_->load({});
    // Tier 1 is what scripts call medium: `ads fill rewarded medium ok` answers this load.
    rewarded_ = sdk.createRewarded("units/rewarded/1");
    rewarded_->onAdFailedToLoad = [log](const platform::AdError& e) {
      log->write("rewarded failed: " + e.toString());
    };
    rewarded_->onUserEarnedReward = [log](const platform::AdReward& r) {
      log->write("reward " + std::to_string(static_cast<int>(r.amount)));
    };
    rewarded_->load({});
    banner_ =
        sdk.createBanner("units/banner/0", platform::AdSize::banner(), platform::AdPosition::Top);
    banner_->load({});
    // Tier 2 is the "normal" tier, the one a rewarded interstitial has. There is no member to keep
    // this ad in; it reaches the game through the callback alone.
    sdk.loadRewardedInterstitial(
        "units/rewardedinterstitial/2", {},
        [log](std::shared_ptr<platform::RewardedInterstitialAd> ad, const platform::AdError*) {
          // A failed load hands over no ad, so there is nothing to show.
          if (!ad) return;
          ad->onAdFailedToPresent = [log](const platform::AdError&) {
            log->write("rewarded interstitial failed to present");
          };
          // Showing from inside the load callback means that the fill line itself triggers the
          // show. A script that wants the show to fail must therefore say `ads present-fail`
          // before the fill.
          ad->show([](const platform::AdReward&) {});
        });
  }
  void onDestroy() override {
    // The pointers are still null when the scene ends before its first frame, as in a script of
    // `scene Lobby` with no `frames` line, because onStart has not run.
    if (interstitial_) interstitial_->destroy();
    if (rewarded_) rewarded_->destroy();
    if (banner_) banner_->destroy();
  }
  // Needs onStart to have run, since the pointer is not checked; scripts play `frames 1` before
  // they call it.
  void ShowInterstitial() { interstitial_->show(); }
  void ShowRewarded() { rewarded_->show(); }

 private:
  std::shared_ptr<platform::InterstitialAd> interstitial_;
  std::shared_ptr<platform::RewardedAd> rewarded_;
  std::shared_ptr<platform::BannerView> banner_;
};

// Registering the two operations by name is what lets a script line such as `call
// AdSlots.ShowInterstitial` find them.
const platform::TypeInfo& AdSlots::staticType() {
  static const platform::TypeInfo t = platform::TypeBuilder<AdSlots>("AdSlots")
                                          .op("ShowInterstitial", &AdSlots::ShowInterstitial)
                                          .op("ShowRewarded", &AdSlots::ShowRewarded)
                                          .build();
  return t;
}

// Gives the middle part of a unit name: Format::MediumRectangle at tier 0 becomes "units/mrect/0"
// in the resolver below. The words for the formats AdSlots loads have to equal those in its unit
// names.
std::string formatWord(Format format) {
  switch (format) {
    case Format::Interstitial:
      return "interstitial";
    case Format::Banner:
      return "banner";
    case Format::MediumRectangle:
      return "mrect";
    case Format::Rewarded:
      return "rewarded";
    case Format::RewardedInterstitial:
      return "rewardedinterstitial";
  }
  // Reached by a value that none of the cases names.
  return "";
}

std::vector<platform::SceneEntry> slotsScene() {
  return {{"Lobby",
           [](platform::Scene& scene) { scene.createObject("Slots").addComponent<AdSlots>(); }}};
}

class AdsScenarioCommands : public ::testing::Test {
 protected:
  GameSession& session(std::vector<platform::SceneEntry> scenes = slotsScene(),
                       bool ownUnits = true) {
    // The arguments count on the first call alone; later calls return the existing session and
    // ignore them.
    if (!session_) {
      SessionConfig config;
      config.dataDir = dir_.path();
      session_ = std::make_unique<GameSession>(config, std::move(scenes));
      // Without this resolver the session has to get its unit names from the game's own ad
      // manager.
      if (ownUnits)
        session_->setAdUnitResolver([](Format format, int tier) {
          return "units/" + formatWord(format) + "/" + std::to_string(tier);
        });
    }
    return *session_;
  }

  int run(const std::string& script) {
    // Clears the errors of an earlier run, so that a test reads those of its latest script. The
    // session is kept from run to run, while the normal output is dropped.
    err_.str({});
    std::ostringstream out;
    ScenarioRunner runner(session(), out, err_);
    return runner.runText(script);
  }

  // Declared before session_ and so destroyed after it: the session still has its data directory
  // while it shuts down.
  TempDir dir_;
  std::unique_ptr<GameSession> session_;
  std::ostringstream err_;
};

TEST_F(AdsScenarioCommands, SteerTheScriptedSdkAndCheckWhatItSaw) {
  // Follows one load of each format. The interstitial was requested at tier 0, so high counts 1
  // and medium 0. The banner is requested but stays invisible until its fill. The rewarded
  // interstitial tries to show itself as soon as it is filled, fails because of the `present-fail`
  // line before it, and so its shown count stays 0.
  const int status = run(R"(ads scripted
scene Lobby
frames 1
expect ads requested interstitial high 1
expect ads requested interstitial medium 0
expect ads requested banner high 1
expect ads visible banner high false
ads fill interstitial high ok
expect log "interstitial loaded"
call AdSlots.ShowInterstitial
expect ads shown interstitial high 1
ads close
expect log "interstitial closed"
ads fill banner high ok
expect ads visible banner high true
ads fill rewarded medium fail
expect log "rewarded failed: No fill"
expect ads requested rewardedinterstitial normal 1
ads present-fail
ads fill rewardedinterstitial normal ok
expect log "rewarded interstitial failed to present"
expect ads shown rewardedinterstitial normal 0
)");
  EXPECT_EQ(status, kScenarioPassed) << err_.str();
  ASSERT_NE(session().scriptedAds(), nullptr);
  // The session's ad SDK is the scripted object itself, and no simulated one exists beside it.
  EXPECT_EQ(&session().ads(), session().scriptedAds());
  EXPECT_EQ(session().simulatedAds(), nullptr);
}

TEST_F(AdsScenarioCommands, RewardReachesTheShownRewardedAd) {
  // The ad must be filled and then shown before `ads reward` has a receiver. The reward's amount
  // is cast to int for the log, which gives "reward 10".
  const int status = run(R"(ads scripted
scene Lobby
frames 1
ads fill rewarded medium ok
call AdSlots.ShowRewarded
expect ads shown rewarded medium 1
ads reward
expect log "reward 10"
ads close
)");
  EXPECT_EQ(status, kScenarioPassed) << err_.str();
}

struct FailureCase {
  const char* name;
  const char* script;
  // A piece of the message, not the whole of it.
  const char* says;
};

class AdsScenarioCommandFailures : public AdsScenarioCommands,
                                   public ::testing::WithParamInterface<FailureCase> {};

TEST_P(AdsScenarioCommandFailures, NameTheProblem) {
  EXPECT_EQ(run(GetParam().script), kScenarioFailed);
  // Looks for a substring, so the rows need not repeat the script line that is printed with the
  // message.
  EXPECT_THAT(err_.str(), HasSubstr(GetParam().says));
}

// The rows with a misspelt word or number need no scene, but those about the SDK's state play a
// frame first so that AdSlots has made its requests. NothingPending asks for tier medium, unit 1,
// while AdSlots loaded interstitial unit 0. CountDiffers finds 1 because the banner was loaded
// once. ScriptedAfterTheGameStarted has no scene line at all: `frames 1` is enough to start the
// game.
INSTANTIATE_TEST_SUITE_P(
    Table, AdsScenarioCommandFailures,
    ::testing::Values(
        FailureCase{"ScriptedAfterScene", "scene Lobby\nads scripted\n",
                    "ads scripted must come before the first scene line"},
        FailureCase{"ScriptedAfterTheGameStarted", "frames 1\nads scripted\n",
                    "ads scripted must come before the first scene line"},
        FailureCase{"NotScripted", "scene Lobby\nads fill banner high ok\n",
                    "put `ads scripted` before the first scene line"},
        FailureCase{"NotScriptedClose", "scene Lobby\nads close\n", "put `ads scripted`"},
        FailureCase{"UnknownFormat", "ads scripted\nads fill video high ok\n",
                    "\"video\" is not an ad format"},
        FailureCase{"UnknownTier", "ads scripted\nexpect ads shown banner top 1\n",
                    "\"top\" is not a tier"},
        FailureCase{"RewardedInterstitialHasOneTier",
                    "ads scripted\nexpect ads requested rewardedinterstitial high 1\n",
                    "its tier is normal"},
        FailureCase{"BadOutcome", "ads scripted\nads fill banner high maybe\n",
                    "\"maybe\" is not ok or fail"},
        FailureCase{"BadCount", "ads scripted\nexpect ads requested banner high -1\n",
                    "\"-1\" is not a whole number"},
        FailureCase{"BadVisibility", "ads scripted\nexpect ads visible banner high yes\n",
                    "\"yes\" is not true or false"},
        FailureCase{"NothingPending",
                    "ads scripted\nscene Lobby\nframes 1\nads fill interstitial medium ok\n",
                    "no load of interstitial medium (unit \"units/interstitial/1\") is pending"},
        FailureCase{"CountDiffers",
                    "ads scripted\nscene Lobby\nframes 1\nexpect ads requested banner high 2\n",
                    "found: 1 for banner high (unit \"units/banner/0\")"},
        FailureCase{"VisibilityDiffers",
                    "ads scripted\nscene Lobby\nframes 1\nexpect ads visible banner high true\n",
                    "found: false for banner high"},
        FailureCase{"NothingOnShow", "ads scripted\nscene Lobby\nframes 1\nads close\n",
                    "no full-screen ad is on show"},
        FailureCase{"NoRewardOnShow", "ads scripted\nscene Lobby\nframes 1\nads reward\n",
                    "no rewarded ad is on show"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a resolver of the test's own, the game's registered ad manager names the units.
TEST_F(AdsScenarioCommands, TiersAreTheUnitsTheGamesAdManagerRequests) {
  // Must come before run(), which would otherwise create the session with the default scenes and
  // resolver.
  session({{"Menu", [](platform::Scene& scene) { scenes::addAdsManager(scene); }}}, false);
  EXPECT_EQ(session().adUnitFor(Format::Interstitial, 0), "");  // no manager yet
  // The high tier is failed on purpose: the manager is expected to move on to medium, and the 20
  // frames give it time to do so.
  const int status = run(R"(ads scripted
scene Menu
frames 1
expect ads requested interstitial high 1
ads fill interstitial high fail
frames 20
expect ads requested interstitial medium 1
)");
  EXPECT_EQ(status, kScenarioPassed) << err_.str();
  // An ASSERT, because the next check goes through this pointer.
  ASSERT_NE(AdsManager::Instance, nullptr);
  // Compares with the manager's own answer instead of a literal, so the test holds whichever unit
  // names the manager uses.
  EXPECT_EQ(session().adUnitFor(Format::Interstitial, 1),
            AdsManager::Instance->unitFor(AdsManager::Format::Interstitial, 1));
}

}  // namespace
}  // namespace vondra::app::scenario
