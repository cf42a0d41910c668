#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "platform/store/settings.h"
#include "support/step_process.h"
#include "support/temp_dir.h"

namespace vondra::platform {
namespace {

namespace fs = std::filesystem;
using ::testing::IsEmpty;

using test::TempDir;

// A write that returned must be on disk however the process ends: after a kill anywhere in the
// child's loop, the store holds every write that returned, then at most the one in flight, and
// nothing else.
TEST(SettingsKillTest, KilledWriterLosesNoFinishedWriteAndLeavesNoGaps) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  // Long enough for some kills to land after SQLite's first checkpoint (at 1000 log pages).
  std::uniform_int_distribution<int> delayMs(0, 600);

  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempDir dir;
    test::StepProcess writer("settings_writer_child", {dir.path().string()});
    ASSERT_TRUE(writer.waitForStep(20)) << "the writer ended early (see its stderr)";

    DebugLog log;
    EXPECT_THROW(Settings::open(dir.path(), log, std::chrono::milliseconds(0)),
                 SettingsLockedError);
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(rng)));
    const int status = writer.kill();
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    auto settings = Settings::open(dir.path(), log);
    ASSERT_TRUE(settings->persistent());
    EXPECT_THAT(log.lines(), IsEmpty());  // opened cleanly: nothing damaged

    int ints = 0;
    while (settings->hasKey("k" + std::to_string(ints))) {
      ASSERT_EQ(settings->getInt("k" + std::to_string(ints), -1), ints * 7 + 1) << "k" << ints;
      ++ints;
    }
    int texts = 0;
    while (settings->hasKey("s" + std::to_string(texts))) {
      ASSERT_EQ(settings->getString("s" + std::to_string(texts)), "v" + std::to_string(texts));
      ++texts;
    }
    // Steps 0..lastDone returned; the kill may have come after a few more.
    EXPECT_GT(texts, writer.lastDone());
    EXPECT_TRUE(texts == ints || texts == ints - 1) << ints << " ints, " << texts << " texts";
    // Nothing beyond the unbroken runs k0.. and s0..: no gaps, no later keys.
    EXPECT_EQ(settings->dump().size(), static_cast<std::size_t>(ints + texts));
  }
}

}  // namespace
}  // namespace vondra::platform
