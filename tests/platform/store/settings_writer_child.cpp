// Writes k0, k1, ... (int i*7+1) and s0, s1, ... (text "v<i>") into the store in DATA_DIR, one
// write at a time, until killed. After both writes of step i have returned it prints "i", so the
// killer knows which writes must have survived.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "platform/core/debug_log.h"
#include "platform/store/settings.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: settings_writer_child DATA_DIR\n";
    return 2;
  }
  vondra::platform::DebugLog log;
  log.setEcho([](const std::string& line) { std::cerr << "child: " << line << '\n'; });
  auto settings = vondra::platform::Settings::open(argv[1], log);
  if (!settings->persistent()) return 3;
  for (int i = 0;; ++i) {
    settings->setInt("k" + std::to_string(i), i * 7 + 1);
    settings->setString("s" + std::to_string(i), "v" + std::to_string(i));
    // Straight to the pipe, unbuffered: a line the test reads is a step that has finished.
    const std::string done = std::to_string(i) + "\n";
    if (::write(STDOUT_FILENO, done.data(), done.size()) < 0) return 4;
  }
}
