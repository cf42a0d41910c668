/*
 * Checks which ads SDK a GameSession hands to its engine. The fixture makes a fresh temporary data
 * directory for every test, and the tests compare the address of the engine's AdsSdk service with
 * what simulatedAds() and scriptedAds() return. The simulated SDK is there from construction; the
 * scripted one can take its place until launch() and is refused after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "app/game_session.h"
#include "platform/ads/ads_sdk.h"

namespace vondra::app {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ::testing::HasSubstr;

class AdsSession : public ::testing::Test {
 protected:
  AdsSession() {
    std::string pattern = (fs::temp_directory_path() / "vondra-ads-session-XXXXXX").string();
    // mkdtemp rewrites the six X characters in place, so it needs a writable string, which then
    // holds the name of the directory made.
    if (!mkdtemp(pattern.data()))
      throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
    dir_ = pattern;
  }
  ~AdsSession() override {
    // The error_code overload reports a failed removal without throwing; an exception leaving a
    // destructor would end the test program.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  SessionConfig config() const {
    SessionConfig c;
    c.dataDir = dir_;
    return c;
  }
  static std::vector<platform::SceneEntry> oneScene() {
    return {{"Only", [](platform::Scene& scene) { scene.createObject("Thing"); }}};
  }

  fs::path dir_;
};

TEST_F(AdsSession, GivesTheGameTheSimulatedSdkWithTheRunnersSettings) {
  SessionConfig c = config();
  c.simulatedAds.fillRate = 0.3;
  c.simulatedAds.latency = 15ms;
  GameSession session(c, oneScene());
  ASSERT_NE(session.simulatedAds(), nullptr);
  EXPECT_EQ(&session.engine().service<platform::AdsSdk>(), session.simulatedAds());
  EXPECT_DOUBLE_EQ(session.simulatedAds()->options().fillRate, 0.3);
  EXPECT_EQ(session.simulatedAds()->options().latency, 15ms);
  EXPECT_EQ(session.scriptedAds(), nullptr);
}

TEST_F(AdsSession, SwitchesToTheScriptedSdkOnlyBeforeLaunch) {
  GameSession session(config(), oneScene());
  std::string error;
  platform::ScriptedAdsSdk* scripted = session.useScriptedAds(&error);
  ASSERT_NE(scripted, nullptr) << error;
  EXPECT_EQ(&session.engine().service<platform::AdsSdk>(), scripted);
  EXPECT_EQ(session.simulatedAds(), nullptr);
  EXPECT_EQ(session.useScriptedAds(&error), scripted);  // asking again changes nothing

  ASSERT_TRUE(session.launch("Only", &error)) << error;
  SessionConfig otherConfig = config();
  // The first session is still alive, so the second gets a data directory of its own.
  otherConfig.dataDir = dir_ / "other";
  GameSession other(otherConfig, oneScene());
  ASSERT_TRUE(other.launch("Only", &error)) << error;
  EXPECT_EQ(other.useScriptedAds(&error), nullptr);
  EXPECT_THAT(error, HasSubstr("before the game is launched"));
  // The refused switch leaves the simulated SDK registered.
  EXPECT_EQ(&other.engine().service<platform::AdsSdk>(), other.simulatedAds());
}

}  // namespace
}  // namespace vondra::app
