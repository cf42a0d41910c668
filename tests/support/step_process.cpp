/*
 * Runs a child program with its stdout on a pipe and tracks the last step number it printed. A
 * reader thread parses the output and updates lastDone_ and ended_ under the mutex, and
 * waitForStep sleeps on the condition variable until one of them settles its answer. kill() ends
 * the child, reaps it and joins the thread, in that order.
 */
#include "support/step_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace vondra::test {

using namespace std::string_literals;

StepProcess::StepProcess(const std::string& program, const std::vector<std::string>& arguments) {
  int fds[2];
  // Close-on-exec keeps both original ends out of the child; the copy that dup2 makes on stdout
  // does not inherit the flag.
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe2: "s + std::strerror(errno));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  std::string path = VONDRA_TEST_BIN_DIR "/" + program;
  std::vector<std::string> words = arguments;
  // argv points into path and words, so both must stay alive and unchanged until posix_spawn
  // returns.
  std::vector<char*> argv{path.data()};
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int rc = posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);  // so the pipe ends when the child does
  if (rc != 0) {
    ::close(fds[0]);
    pid_ = -1;
    // posix_spawn returns its error number, so the message uses rc and not errno.
    throw std::runtime_error("cannot start " + path + ": " + std::strerror(rc));
  }
  drain_ = std::thread([this, out = fds[0]] { drain(out); });
}

StepProcess::~StepProcess() {
  if (pid_ > 0) kill();
}

bool StepProcess::waitForStep(int step) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return lastDone_ >= step || ended_; });
  return lastDone_ >= step;
}

int StepProcess::kill() {
  ::kill(pid_, SIGKILL);
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  // The child may have left output in the pipe; joining lets the thread read it to the end, which
  // makes lastDone_ final.
  drain_.join();
  return status;
}

int StepProcess::lastDone() {
  std::lock_guard lock(mutex_);
  return lastDone_;
}

void StepProcess::drain(int out) {
  std::string pending;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(out, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    pending.append(buffer, static_cast<std::size_t>(n));
    const auto end = pending.rfind('\n');
    if (end == std::string::npos) continue;
    // Only the last complete line counts. With "3\n4\n5" pending, end is 3 and start is 1, so the
    // step is 4 and "5" is kept.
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

}  // namespace vondra::test
