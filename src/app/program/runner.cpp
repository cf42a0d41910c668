#include "app/program/runner.h"

#include <fstream>
#include <sstream>

#include "app/build_info.h"
#include "app/game_session.h"
#include "app/options.h"
#include "app/scenario/scenario_runner.h"
#include "platform/store/settings.h"

namespace vondra::app {

namespace {

constexpr const char* kDefaultScene = "0";

bool readFile(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  text = content.str();
  return !in.bad();
}

}  // namespace

std::int64_t runGameLoop(GameSession& session, std::int64_t limit, std::ostream* sceneChanges) {
  std::string shownScene;
  std::int64_t n = 0;
  for (; limit < 0 || n < limit; ++n) {
    if (session.stopRequested() || session.quitRequested()) break;
    // Without a window the scene changes are what the player follows.
    if (sceneChanges != nullptr && session.engine().activeScene().name() != shownScene) {
      shownScene = session.engine().activeScene().name();
      *sceneChanges << "scene: " << shownScene << std::endl;
    }
    session.frame();
  }
  return n;
}

int runVondra(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err,
              const std::function<bool()>& stopRequested, const WindowFrontendFactory& window) {
  const ParsedOptions parsed = parseOptions(arguments);
  if (!parsed.ok()) {
    err << "vondra: " << parsed.error << "\n\n" << usageText();
    return kExitUsage;
  }
  Options options = parsed.options;
  if (options.help) {
    out << usageText();
    return kExitOk;
  }
  if (options.version) {
    out << "vondra " << versionText() << "\n";
    return kExitOk;
  }

  std::string scriptText;
  if (options.script && !readFile(*options.script, scriptText)) {
    err << "vondra: cannot read the script " << options.script->string() << "\n";
    return kExitUsage;
  }
  const std::filesystem::path dataDir = options.dataDir.value_or(platform::defaultDataDir());
  // Opened before the session, so a machine without a display stops before the data directory
  // is touched; declared first, so it outlives the session's last hooks.
  std::unique_ptr<WindowFrontend> frontend;
  // A script draws in the window only to make a picture or time its frames; otherwise it runs
  // without one.
  const bool windowed =
      !options.headless && (!options.script || options.screenshot || options.benchmark);
  if (windowed && window) {
    frontend = window(WindowContext{options, dataDir, out, err, stopRequested});
    std::string error;
    if (!frontend->open(&error)) {
      err << "vondra: " << error << "\n";
      return kExitNoDisplay;
    }
  } else if (options.screenshot || options.benchmark) {
    err << "vondra: this build has no window, so "
        << (options.screenshot ? "--screenshot" : "--benchmark")
        << " cannot run; --headless runs the game without one\n";
    return kExitNoDisplay;
  } else if (!options.headless) {
    out << (options.script ? "vondra: scripts run without a window; running it in real time"
                           : "vondra: no window is available in this build; running headless in "
                             "real time")
        << std::endl;
    options.log = true;
  }
  const bool fixedRun = options.frames.has_value() || options.script.has_value();
  const bool realTime = frontend == nullptr && (!options.headless || !fixedRun);
  // Played in the terminal, the game's own lines are all there is to see of it.
  if (options.headless && realTime) options.log = true;

  SessionConfig config;
  config.dataDir = dataDir;
  config.fps = options.fps;
  config.logEcho = options.log ? &out : nullptr;
  // The window shows these itself; an echoed log has them in its own words.
  config.noticeEcho = frontend == nullptr && !options.log ? &out : nullptr;
  config.crashReports = true;
  if (options.adsFill) config.simulatedAds.fillRate = *options.adsFill;
  if (options.adsLatencyMs)
    config.simulatedAds.latency = std::chrono::milliseconds(*options.adsLatencyMs);
  // Fixed frames (a script, a picture, a benchmark) run as fast as the machine lets them: their
  // ads answer in game time, so every machine sees the same frames.
  config.simulatedAds.gameTime = fixedRun || options.screenshot || options.benchmark;
  std::unique_ptr<GameSession> session;
  try {
    session = std::make_unique<GameSession>(config);
  } catch (const platform::SettingsLockedError& e) {
    err << "vondra: " << e.what() << "\n";
    return kExitStoreLocked;
  }
  session->setRealTime(realTime);
  session->setStopCheck(stopRequested);
  const std::string launchScene = options.scene.value_or(kDefaultScene);

  if (options.script) {
    const auto runScript = [&] {
      scenario::ScenarioRunner runner(*session, out, err);
      return runner.runText(scriptText, launchScene) == scenario::kScenarioPassed;
    };
    if (frontend) return frontend->runScript(*session, runScript);
    return runScript() ? kExitOk : kExitScriptFailed;
  }
  std::string error;
  if (!session->launch(launchScene, &error)) {
    err << "vondra: --scene: " << error << "\n";
    return kExitUsage;
  }
  if (frontend) return frontend->run(*session);
  runGameLoop(*session, options.frames.value_or(-1), options.log ? &out : nullptr);
  return kExitOk;
}

}  // namespace vondra::app
