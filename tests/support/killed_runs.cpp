/*
 * Repeats a kill and reopen cycle on a child program that writes to a store, handing each store
 * that survives to the caller's check. Every round uses a new directory and process, so rounds
 * share only the random generator.
 */
#include "support/killed_runs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/core/debug_log.h"
#include "platform/store/settings.h"
#include "support/step_process.h"
#include "support/temp_dir.h"

namespace vondra::test {

void forEachKilledRun(const std::string& child, int rounds,
                      const std::function<void(platform::Settings& store, int lastDone)>& check) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delayMs(0, 150);

  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Declared before the process, so it is destroyed after it: the folder outlives the child that
    // writes there.
    TempDir dir;
    StepProcess process(child, {dir.path().string()});
    ASSERT_TRUE(process.waitForStep(3)) << child << " ended early (see its stderr)";
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
    const int status = process.kill();
    // A child that had exited by itself would fail here, so a passing round really was cut short.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    platform::DebugLog log;
    auto settings = platform::Settings::open(dir.path(), log);
    ASSERT_TRUE(settings->persistent());
    EXPECT_THAT(log.lines(), ::testing::IsEmpty());
    check(*settings, process.lastDone());
  }
}

}  // namespace vondra::test
