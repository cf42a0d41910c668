/*
 * Runs whole game sessions on temporary data directories and checks what they leave in files, echo
 * streams, notices and the engine's clock. A test fills a SessionConfig, builds a GameSession from
 * it and a list of scenes, and where a scene is needed launches one by name or index before
 * running frames. Files written by a session are read after it has been destroyed, and a second
 * session on the same directory stands for the next start of the game. The last test drives
 * runGameLoop with a component that quits from inside a frame.
 */
#include "app/game_session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "app/program/runner.h"
#include "platform/analytics/analytics_service.h"
#include "platform/analytics/local_analytics.h"
#include "platform/device/device.h"
#include "platform/io/asset_folders.h"
#include "platform/store/settings.h"
#include "support/temp_dir.h"

namespace vondra::app {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

using test::TempDir;

// A file that cannot be opened gives an empty string, so a missing log shows up as a failed match
// in the caller.
std::string readAll(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<platform::SceneEntry> oneScene() {
  return {{"Only", [](platform::Scene& scene) { scene.createObject("Thing"); }}};
}

TEST(GameSession, GivesTheGameItsServicesOnTheDataDirectory) {
  TempDir dir;
  {
    // The session lives in this inner block so that it is gone before the files are read below;
    // the checks then see what it left on disk, not what it held in memory.
    SessionConfig config;
    config.dataDir = dir.path();
    config.streamingAssets = "/opt/vondra/StreamingAssets";
    GameSession session(config, oneScene());
    platform::Engine& engine = session.engine();
    EXPECT_EQ(engine.service<platform::AssetFolders>().streamingAssets,
              fs::path("/opt/vondra/StreamingAssets"));
    EXPECT_EQ(engine.service<platform::AssetFolders>().persistentData, dir.path());
    engine.service<platform::AnalyticsService>().recordEvent("Mode_started_Wash");
    EXPECT_TRUE(session.analytics().recorded("Mode_started_Wash"));
    engine.settings().setInt("Score", 12);
  }
  EXPECT_THAT(readAll(dir.path() / "analytics.log"), HasSubstr("\tMode_started_Wash\n"));
  platform::DebugLog log;
  // Opened afresh from the directory. The default is 0, so 12 can come only from the stored file.
  EXPECT_EQ(platform::Settings::open(dir.path(), log)->getInt("Score", 0), 12);
}

TEST(GameSession, EchoesEveryLogLineAsItIsWritten) {
  TempDir dir;
  std::ostringstream echo;
  SessionConfig config;
  config.dataDir = dir.path();
  // The config holds a bare pointer to the stream, so echo is declared before the session and
  // outlives it.
  config.logEcho = &echo;
  GameSession session(config, oneScene());
  session.log().write("first");
  EXPECT_EQ(echo.str(), "first\n");
  session.log().write("second");
  EXPECT_EQ(echo.str(), "first\nsecond\n");
}

TEST(GameSession, TellsOfTheLastCrashReportOnceAmongTheNotices) {
  TempDir dir;
  fs::create_directories(dir.path());
  // The unnamed stream closes at the end of this statement, so the report is complete on disk
  // before any session looks for it.
  std::ofstream(dir.path() / "crash-20260101-120000.txt") << "report\n";
  const std::string notice = "Vondra closed unexpectedly last time; a report was saved in " +
                             (dir.path() / "crash-20260101-120000.txt").string();
  // Each call is one start of the game on the same directory. The caller's echo must outlive the
  // returned session, which is given its address.
  const auto start = [&](bool crashReports, std::ostringstream& echo) {
    SessionConfig config;
    config.dataDir = dir.path();
    config.noticeEcho = &echo;
    config.crashReports = crashReports;
    return std::make_unique<GameSession>(config, oneScene());
  };
  {
    std::ostringstream echo;
    // The returned session is dropped at once. It must also leave the report untold, since the
    // next start expects to announce it.
    start(false, echo);  // a test's session leaves the reports alone
    EXPECT_EQ(echo.str(), "");
  }
  {
    std::ostringstream echo;
    const auto session = start(true, echo);
    EXPECT_EQ(echo.str(), "vondra: " + notice + "\n");
    EXPECT_EQ(session->settings().notices(), std::vector<std::string>{notice});
    EXPECT_TRUE(session->log().contains(notice));
    session->runFrames(3);
    EXPECT_EQ(echo.str(), "vondra: " + notice + "\n");  // once in the run
  }
  std::ostringstream echo;
  // The session that told of the report ended with its block. The same report must now stay quiet
  // in both the echo and the notices.
  const auto again = start(true, echo);
  EXPECT_EQ(echo.str(), "");
  EXPECT_TRUE(again->settings().notices().empty());
}

TEST(GameSession, FindsScenesByNameOrIndex) {
  TempDir dir;
  SessionConfig config;
  config.dataDir = dir.path();
  // Looking up a scene needs no builder, and a null one can even be launched, as "B" is below.
  GameSession session(config, {{"A", nullptr}, {"B", nullptr}});
  std::string error;
  EXPECT_EQ(session.findScene("B", &error), 1);
  EXPECT_EQ(session.findScene("0", &error), 0);
  // Two scenes make 0 and 1 the valid indexes; 2 and -1 both come back as -1, the same answer as
  // for an unknown name.
  EXPECT_EQ(session.findScene("2", &error), -1);
  EXPECT_EQ(error, "no scene \"2\" in the build list (0 A, 1 B)");
  EXPECT_EQ(session.findScene("-1", &error), -1);
  EXPECT_FALSE(session.launch("C", &error));
  EXPECT_FALSE(session.launched());
  ASSERT_TRUE(session.launch("B", &error));
  EXPECT_EQ(session.engine().activeScene().name(), "B");
}

TEST(GameSession, FramesAreOneOverFpsLongAndStopWhenAsked) {
  TempDir dir;
  SessionConfig config;
  config.dataDir = dir.path();
  config.fps = 4;
  GameSession session(config, oneScene());
  ASSERT_TRUE(session.launch("0", nullptr));
  ASSERT_TRUE(session.runFrames(6));
  // Six frames of a quarter second each make 1.5 seconds.
  EXPECT_DOUBLE_EQ(session.engine().time().unscaledTime, 1.5);
  int asked = 0;
  // The check is asked before each frame and says stop on its third call, so two of the ten frames
  // run and the count goes from 6 to 8.
  session.setStopCheck([&asked] { return ++asked > 2; });
  EXPECT_FALSE(session.runFrames(10));
  EXPECT_EQ(session.engine().time().frameCount, 8);
}

TEST(GameSession, TheFrameHookSeesEachFrameDoneUntilItIsTakenAway) {
  TempDir dir;
  SessionConfig config;
  config.dataDir = dir.path();
  GameSession session(config, oneScene());
  ASSERT_TRUE(session.launch("0", nullptr));
  std::vector<std::int64_t> seen;
  // The hook reads the count after the frame has been added to it, so the first value is 1 and not
  // 0.
  session.setFrameHook([&] { seen.push_back(session.engine().time().frameCount); });
  ASSERT_TRUE(session.runFrames(3));
  // An empty function takes the hook away; the fourth frame must leave no entry in seen.
  session.setFrameHook({});
  session.frame();
  EXPECT_THAT(seen, ::testing::ElementsAre(1, 2, 3));
}

// Quits in its third frame, as the game's quit button would.
class QuitOnThirdFrame : public platform::Component {
  VONDRA_COMPONENT(QuitOnThirdFrame)
 public:
  void onUpdate() override {
    // Equality rather than "at least" makes this ask to quit a single time, however many updates
    // follow.
    if (++frames == 3) engine().service<platform::Device>().quit();
  }
  int frames = 0;
};

const platform::TypeInfo& QuitOnThirdFrame::staticType() {
  static const platform::TypeInfo t =
      platform::TypeBuilder<QuitOnThirdFrame>("QuitOnThirdFrame").build();
  return t;
}

TEST(GameLoop, EndsWhenTheGameQuitsOrAtTheFrameLimit) {
  TempDir dir;
  SessionConfig config;
  config.dataDir = dir.path();
  const std::vector<platform::SceneEntry> quitting{
      {"Quits", [](platform::Scene& scene) {
         scene.createObject("Quitter").addComponent<QuitOnThirdFrame>();
       }}};
  GameSession session(config, quitting);
  ASSERT_TRUE(session.launch("0", nullptr));
  // The result is the number of frames run by this call, here cut by the limit of 2.
  EXPECT_EQ(runGameLoop(session, 2), 2);
  // A negative limit means none. The component has counted two updates, so one more frame reaches
  // the third and quits.
  EXPECT_EQ(runGameLoop(session, -1), 1);
  EXPECT_EQ(session.engine().time().frameCount, 3);
  // The quit stays in force: a further call runs no frame at all.
  EXPECT_EQ(runGameLoop(session, -1), 0);
}

}  // namespace
}  // namespace vondra::app
