// Installs the crash report, then crashes.
//   crash_report_child                 a segmentation fault, before any data directory is known
//   crash_report_child DATA_DIR HOW    the game on DATA_DIR in the menu, some log lines, then
//                                      HOW: segv, abort, thread (a segmentation fault on a thread
//                                      of its own) or nested (an abort whose report writing
//                                      crashes in the middle)
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "app/crash_report.h"
#include "app/game_session.h"

namespace {

void crashAgain() {
  std::raise(SIGSEGV);
}

}  // namespace

int main(int argc, char** argv) {
  vondra::app::installCrashReport();
  if (argc < 3) {
    std::raise(SIGSEGV);
    return 0;
  }
  vondra::app::SessionConfig config;
  config.dataDir = argv[1];
  config.crashReports = true;
  config.simulatedAds.gameTime = true;  // no ad event logs while the lines below are written
  vondra::app::GameSession session(config);
  if (!session.launch("MainMenu", nullptr)) return 2;
  session.runFrames(30);
  for (int i = 1; i <= 60; ++i) session.log().write("child line " + std::to_string(i));
  session.log().write("two\nlines");
  const char* home = std::getenv("HOME");
  session.log().write(std::string("assets in ") + (home != nullptr ? home : "") + "/vondra/assets");
  session.log().write("long " + std::string(1000, 'x'));

  const std::string how = argv[2];
  if (how == "segv") std::raise(SIGSEGV);
  if (how == "abort") std::abort();
  if (how == "thread") std::thread([] { std::raise(SIGSEGV); }).join();
  if (how == "nested") {
    vondra::app::setCrashReportMidwayHook(crashAgain);
    std::abort();
  }
  return 3;
}
