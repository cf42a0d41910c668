#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vondra::test {

// A child program (tests/**/*_child.cpp) that prints the number of each step it has finished on
// a line of its own, to be killed at any moment. A thread keeps its stdout drained (a full pipe
// would park the child in write() instead of in its work) and remembers the last finished step.
class StepProcess {
 public:
  // Starts VONDRA_TEST_BIN_DIR/`program` with `arguments`.
  StepProcess(const std::string& program, const std::vector<std::string>& arguments);
  StepProcess(const StepProcess&) = delete;
  StepProcess& operator=(const StepProcess&) = delete;
  ~StepProcess();

  // Blocks until step `step` has finished; false if the child ended first.
  bool waitForStep(int step);
  // Kills the child with SIGKILL and returns its wait status; lastDone() is final afterwards.
  int kill();
  int lastDone();

 private:
  void drain(int out);

  pid_t pid_ = -1;
  std::thread drain_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int lastDone_ = -1;
  bool ended_ = false;
};

}  // namespace vondra::test
