/*
 * Runs a small program that crashes on purpose and checks the report it prints and how it died.
 * The crash happens in a child process, so the test itself survives to read the output.
 */
#include "app/crash_report.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace vondra::app {
namespace {

using ::testing::HasSubstr;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

TEST(CrashReport, ACrashWritesItsSignalAndCallStackThenDiesOfIt) {
  if (kSanitized) GTEST_SKIP() << "sanitizer builds report crashes themselves";
  // popen reads only standard output, so the shell folds standard error into it to catch the
  // report wherever it is written.
  const std::string command = VONDRA_TEST_BIN_DIR "/crash_report_child 2>&1";
  FILE* child = popen(command.c_str(), "r");
  ASSERT_NE(child, nullptr);
  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof(buffer), child) != nullptr) output += buffer;
  const int status = pclose(child);
  EXPECT_THAT(output, HasSubstr("vondra: crashed (signal 11); the call stack:\n"));
  EXPECT_THAT(output, HasSubstr("crash_report_child"));  // a frame of its own
  // The shell says how the child died: 128 plus the signal.
  ASSERT_TRUE(WIFEXITED(status));
  // SIGSEGV is 11 here, so the expected status is 139.
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGSEGV);
}

}  // namespace
}  // namespace vondra::app
