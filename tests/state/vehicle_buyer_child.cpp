// Starts with a balance of kStartBalance in the store in DATA_DIR, then buys cars 1, 2, ... at
// kPrice each, the way the showroom does, until killed. After purchase i has returned it prints
// "i", so the killer knows which purchases must have survived.
#include <unistd.h>

#include <iostream>
#include <string>

#include "platform/core/debug_log.h"
#include "platform/store/settings.h"
#include "state/stored_keys.h"
#include "state/stored_progress.h"

namespace {
constexpr int kStartBalance = 1000000;
constexpr int kPrice = 7;
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: vehicle_buyer_child DATA_DIR\n";
    return 2;
  }
  vondra::platform::DebugLog log;
  log.setEcho([](const std::string& line) { std::cerr << "child: " << line << '\n'; });
  auto settings = vondra::platform::Settings::open(argv[1], log);
  if (!settings->persistent()) return 3;
  settings->setInt(vondra::keys::Score, kStartBalance);
  if (::write(STDOUT_FILENO, "0\n", 2) < 0) return 4;
  for (int car = 1;; ++car) {
    vondra::payForVehicle(*settings, car, kPrice);
    // Straight to the pipe, unbuffered: a line the test reads is a purchase that has returned.
    const std::string done = std::to_string(car) + "\n";
    if (::write(STDOUT_FILENO, done.data(), done.size()) < 0) return 4;
  }
}
