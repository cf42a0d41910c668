// Completes levels 1, 2, ... of the "Parking" mode in the store in DATA_DIR, the way a goal
// zone pays one (100 coins, the next level's unlock, its stars: 1, 2 or 3 by turns), until
// killed. After completion i has returned it prints "i", so the killer knows which must have
// survived.
#include <unistd.h>

#include <iostream>
#include <string>

#include "platform/core/debug_log.h"
#include "platform/store/settings.h"
#include "state/stored_keys.h"
#include "state/stored_stars.h"

namespace {
constexpr int kReward = 100;
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: level_payer_child DATA_DIR\n";
    return 2;
  }
  vondra::platform::DebugLog log;
  log.setEcho([](const std::string& line) { std::cerr << "child: " << line << '\n'; });
  auto settings = vondra::platform::Settings::open(argv[1], log);
  if (!settings->persistent()) return 3;
  if (::write(STDOUT_FILENO, "0\n", 2) < 0) return 4;
  for (int level = 1;; ++level) {
    vondra::payUnlockAndStar(*settings, kReward, vondra::keys::ParkLevelPrefix,
                             vondra::keys::ModeParking, level, 1 + level % 3);
    // Straight to the pipe, unbuffered: a line the test reads is a completion that has returned.
    const std::string done = std::to_string(level) + "\n";
    if (::write(STDOUT_FILENO, done.data(), done.size()) < 0) return 4;
  }
}
