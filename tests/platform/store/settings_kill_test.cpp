#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "platform/store/settings.h"
#include "support/temp_dir.h"

extern char** environ;

namespace vondra::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using ::testing::IsEmpty;

using test::TempDir;

// The writer child on a data directory. A thread keeps its stdout drained (a full pipe would
// park the child in write() instead of in the store) and remembers the last finished step.
class Writer {
 public:
  explicit Writer(const fs::path& dataDir) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe2: "s + std::strerror(errno));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::string program = VONDRA_TEST_BIN_DIR "/settings_writer_child";
    std::string dir = dataDir.string();
    char* argv[] = {program.data(), dir.data(), nullptr};
    const int rc = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);  // so the pipe ends when the child does
    if (rc != 0) {
      ::close(fds[0]);
      throw std::runtime_error("cannot start " + program + ": " + std::strerror(rc));
    }
    drain_ = std::thread([this, out = fds[0]] { drain(out); });
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  ~Writer() {
    if (pid_ > 0) kill();
  }

  // Blocks until step `step` has finished; false if the child ended first.
  bool waitForStep(int step) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return lastDone_ >= step || ended_; });
    return lastDone_ >= step;
  }

  // Kills the child and returns its wait status; lastDone() is final afterwards.
  int kill() {
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    drain_.join();
    return status;
  }
  int lastDone() {
    std::lock_guard lock(mutex_);
    return lastDone_;
  }

 private:
  void drain(int out) {
    std::string pending;
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(out, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      pending.append(buffer, static_cast<std::size_t>(n));
      const auto end = pending.rfind('\n');
      if (end == std::string::npos) continue;
      const auto start = pending.rfind('\n', end - 1);
      const int step = std::stoi(pending.substr(start == std::string::npos ? 0 : start + 1));
      pending.erase(0, end + 1);  // a torn last line waits for its rest
      std::lock_guard lock(mutex_);
      lastDone_ = step;
      changed_.notify_all();
    }
    ::close(out);
    std::lock_guard lock(mutex_);
    ended_ = true;
    changed_.notify_all();
  }

  pid_t pid_ = -1;
  std::thread drain_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int lastDone_ = -1;
  bool ended_ = false;
};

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
    Writer writer(dir.path());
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
