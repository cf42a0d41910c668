/*
 * Starts the program with crash reporting and stop signals in place, then hands over to the
 * runner, with a window factory where the build has one.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/crash_report.h"
#include "app/program/runner.h"
#include "app/stop_signal.h"
#if defined(VONDRA_HAS_WINDOW)
#include "app/window/windowed_runtime.h"
#endif

int main(int argc, char** argv) {
  // Comes first, so a crash during the rest of startup is reported too.
  vondra::app::installCrashReport();
  vondra::app::installStopSignals();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
#if defined(VONDRA_HAS_WINDOW)
  return vondra::app::runVondra(arguments, std::cout, std::cerr, vondra::app::stopSignalled,
                                vondra::app::makeWindowedRuntime);
#else
  return vondra::app::runVondra(arguments, std::cout, std::cerr, vondra::app::stopSignalled);
#endif
}
