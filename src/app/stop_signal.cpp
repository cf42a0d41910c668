/*
 * The signal handler only raises an atomic flag, which stays up; the running program has to poll
 * `stopSignalled` and end by itself.
 */
#include "app/stop_signal.h"

#include <atomic>
#include <csignal>

namespace vondra::app {

namespace {
std::atomic<bool> stopFlag{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void onStopSignal(int) {
  stopFlag.store(true);
}
}  // namespace

void installStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  // Blocks no additional signals while the handler runs.
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool stopSignalled() {
  return stopFlag.load();
}

}  // namespace vondra::app
