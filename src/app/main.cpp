/*
 * Installs the stop signal handling before the run begins and returns the runner's result as the
 * exit code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "app/stop_signal.h"

int main(int argc, char** argv) {
  vondra::app::installStopSignals();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return vondra::app::runVondra(arguments, std::cout, std::cerr, vondra::app::stopSignalled);
}
