/*
 * Crashes a helper program on purpose and checks what it leaves behind: the message on its
 * standard error, the signal it died of, and the report file in its data directory. One test runs
 * the helper through a shell with no data directory; the others start it directly with
 * crashChild(), then find the file with reportsIn() and take it apart with section(). The last
 * test then starts the game itself on the same directory to see the report announced. Each test
 * has its own temporary directory.
 */
#include "app/crash_report.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/crash_log_ring.h"
#include "support/case_name.h"
#include "support/temp_dir.h"

// POSIX leaves it to the program to declare this; crashChild() copies the environment from it.
extern char** environ;

namespace vondra::app {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Tested inside each test and not used to compile them out, so the tests are still built, and
// listed as skipped, under a sanitizer.
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

TEST(CrashReport, ACrashWritesItsSignalAndCallStackThenDiesOfIt) {
  if (kSanitized) GTEST_SKIP() << "sanitizer builds report crashes themselves";
  const std::string command = VONDRA_TEST_BIN_DIR "/crash_report_child 2>&1";
  FILE* child = popen(command.c_str(), "r");
  ASSERT_NE(child, nullptr);
  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof(buffer), child) != nullptr) output += buffer;
  // The output has been read to its end by now, so the child cannot be stuck on a full pipe while
  // it is waited for.
  const int status = pclose(child);
  EXPECT_THAT(output, HasSubstr("vondra: crashed (signal 11); the call stack:\n"));
  EXPECT_THAT(output, HasSubstr("crash_report_child"));  // a frame of its own
  // The shell says how the child died: 128 plus the signal.
  ASSERT_TRUE(WIFEXITED(status));
  // Signal 11 gives 139.
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGSEGV);
}

// A file that cannot be opened reads as empty text, so it shows up in the checks on the contents.
std::string readAll(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A newline at the very end adds no empty last line, as getline finds nothing after it.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines after the first one that starts with `heading`, up to an empty line.
std::vector<std::string> section(const std::string& report, const std::string& heading) {
  const std::vector<std::string> lines = linesOf(report);
  std::vector<std::string> out;
  bool inside = false;
  // The heading is tested last, so its own line is not taken along. Without the heading the result
  // is empty.
  for (const std::string& line : lines) {
    if (inside && line.empty()) break;
    if (inside) out.push_back(line);
    if (!inside && line.starts_with(heading)) inside = true;
  }
  return out;
}

std::vector<fs::path> reportsIn(const fs::path& dir) {
  std::vector<fs::path> reports;
  std::error_code ec;
  // With `ec` given, a directory that cannot be opened yields no entries instead of an exception.
  // The order of the entries is unspecified, so callers check that there is exactly one report
  // before they use the first.
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("crash-") && name.ends_with(".txt")) reports.push_back(entry.path());
  }
  return reports;
}

struct Death {
  int status = 0;  // as waitpid gives it
  std::string err;
};

// Runs the crash child on `data` with HOME at `home`, its stderr kept.
Death crashChild(const fs::path& data, const std::string& how, const fs::path& home,
                 const fs::path& errFile) {
  // HOME is left out of the copy and added once below, so the child cannot see two values for it.
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry)
    if (!std::string_view(*entry).starts_with("HOME=")) env.emplace_back(*entry);
  env.push_back("HOME=" + home.string());
  std::vector<char*> envp;
  // These pointers lead into the strings of `env`, which must not change or grow until the child
  // is started.
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string program = VONDRA_TEST_BIN_DIR "/crash_report_child";
  std::string dataArg = data.string();
  std::string howArg = how;
  // posix_spawn takes pointers to non-const characters, hence the local copies, which live until
  // the call is done.
  char* argv[] = {program.data(), dataArg.data(), howArg.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  // No shell stands in between, so waitpid gives the child's own signal. The call returns its
  // error number and does not report it through errno, which is why `rc` goes to strerror.
  const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  Death death;
  if (rc != 0) {
    ADD_FAILURE() << "cannot start " << program << ": " << std::strerror(rc);
    // The status is still 0, which reads as a normal exit, so the callers' check for death by
    // signal fails too.
    return death;
  }
  // A signal to this process can interrupt the wait; only then is it tried again.
  while (waitpid(pid, &death.status, 0) < 0 && errno == EINTR) {
  }
  death.err = readAll(errFile);
  return death;
}

// `how` is the argument that tells the child how to crash, and `signal` is what it must die of.
struct CrashCase {
  const char* name;
  const char* how;
  int signal;
  const char* signalLine;
};

class CrashReportFile : public ::testing::TestWithParam<CrashCase> {};

TEST_P(CrashReportFile, HoldsTheSignalStackSceneAndLastFiftyLogLines) {
  if (kSanitized) GTEST_SKIP() << "sanitizer builds report crashes themselves";
  const CrashCase& crash = GetParam();
  test::TempDir dir;
  const fs::path data = dir.path() / "data";
  const fs::path home = dir.path() / "home";
  const Death death = crashChild(data, crash.how, home, dir.path() / "stderr.txt");

  // The process must end by the signal itself: catching it and exiting with a code would not pass.
  ASSERT_TRUE(WIFSIGNALED(death.status)) << death.err;
  EXPECT_EQ(WTERMSIG(death.status), crash.signal);
  const std::vector<fs::path> reports = reportsIn(data);
  ASSERT_EQ(reports.size(), 1u) << death.err;
  EXPECT_THAT(death.err, HasSubstr("vondra: the crash report is in " + reports[0].string()));
  const std::string report = readAll(reports[0]);
  EXPECT_THAT(report, HasSubstr(crash.signalLine));
  EXPECT_THAT(report, HasSubstr("\nscene: MainMenu\n"));

  const std::vector<std::string> stack = section(report, "call stack");
  ASSERT_GE(stack.size(), 3u) << report;
  bool ownFrame = false;
  for (const std::string& frame : stack) {
    EXPECT_THAT(frame, EndsWith("]"));
    // A frame names its program or library by file name only.
    EXPECT_THAT(frame, Not(StartsWith("/")));
    // The bracket belongs to the match, so a program whose name only begins the same way does not
    // count.
    ownFrame = ownFrame || frame.starts_with("crash_report_child(");
  }
  EXPECT_TRUE(ownFrame) << report;

  const std::vector<std::string> log = section(report, "last log lines");
  // The child writes 63 lines of its own at the end, and with 50 kept the first 13 fall out.
  ASSERT_EQ(log.size(), CrashLogRing::kLines) << report;
  EXPECT_EQ(log.front(), "child line 14");  // 60 numbered lines, then three more
  EXPECT_EQ(log[46], "child line 60");
  // Written as "two\nlines": a newline inside an entry becomes a space, or the entry would take up
  // two lines of the report.
  EXPECT_EQ(log[47], "two lines");
  EXPECT_EQ(log[48], "assets in ~/vondra/assets");
  EXPECT_THAT(log[49], AllOf(StartsWith("long xxx"), EndsWith("x...")));
  // The dots that mark the cut count towards the limit and do not come on top of it.
  EXPECT_EQ(log[49].size(), CrashLogRing::kLineBytes);

  // Nothing of the machine beyond the data directory.
  EXPECT_THAT(report, Not(HasSubstr(home.string())));
  EXPECT_THAT(report, Not(HasSubstr(VONDRA_TEST_BIN_DIR)));
}

// Each expected text opens with a newline, so it matches only at the start of a line, and it stops
// after the comma because the rest of that line is not checked.
INSTANTIATE_TEST_SUITE_P(
    Crashes, CrashReportFile,
    ::testing::Values(CrashCase{"Segfault", "segv", SIGSEGV, "\nsignal: 11 (SIGSEGV, "},
                      CrashCase{"Abort", "abort", SIGABRT, "\nsignal: 6 (SIGABRT, "},
                      CrashCase{"OnAnotherThread", "thread", SIGSEGV, "\nsignal: 11 (SIGSEGV, "}),
    [](const auto& info) { return test::caseName(info.param.name); });

TEST(CrashReport, ACrashWhileTheReportIsWrittenStillDiesOfTheFirstSignal) {
  if (kSanitized) GTEST_SKIP() << "sanitizer builds report crashes themselves";
  test::TempDir dir;
  const fs::path data = dir.path() / "data";
  const Death death = crashChild(data, "nested", dir.path(), dir.path() / "stderr.txt");
  ASSERT_TRUE(WIFSIGNALED(death.status)) << death.err;
  // The abort comes first and the segmentation fault is raised while its report is being written;
  // the second must not replace the first as the cause of death.
  EXPECT_EQ(WTERMSIG(death.status), SIGABRT);
  const std::vector<fs::path> reports = reportsIn(data);
  ASSERT_EQ(reports.size(), 1u);
  const std::string report = readAll(reports[0]);
  // The signal line must already be in the file when the writing breaks off.
  EXPECT_THAT(report, HasSubstr("\nsignal: 6 (SIGABRT, "));
  EXPECT_THAT(report, Not(HasSubstr("call stack")));  // it died in the middle
}

std::string shellQuoted(const std::string& text) {
  // Inside single quotes the shell has no escapes, so a quote closes the text, adds an escaped
  // quote and opens it again: it's becomes 'it'\''s'.
  std::string out = "'";
  for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// The game's standard output of a short headless run on `data`.
std::string startTheGame(const fs::path& data, const fs::path& out) {
  // Standard error follows standard output into the file, so the result holds both. Standard input
  // is empty.
  const std::string command = shellQuoted(VONDRA_BINARY) + " --headless --frames 5 --data-dir " +
                              shellQuoted(data.string()) + " >" + shellQuoted(out.string()) +
                              " 2>&1 </dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0);
  return readAll(out);
}

TEST(CrashReport, TheNextStartTellsOfTheReportOnceAndNotAgain) {
  if (kSanitized) GTEST_SKIP() << "sanitizer builds report crashes themselves";
  test::TempDir dir;
  const fs::path data = dir.path() / "data";
  crashChild(data, "segv", dir.path(), dir.path() / "stderr.txt");
  const std::vector<fs::path> reports = reportsIn(data);
  ASSERT_EQ(reports.size(), 1u);
  const std::string notice =
      "vondra: Vondra closed unexpectedly last time; a report was saved in " + reports[0].string() +
      "\n";
  // The whole output is compared, so the run may print nothing but the notice.
  EXPECT_EQ(startTheGame(data, dir.path() / "first.txt"), notice);
  EXPECT_EQ(startTheGame(data, dir.path() / "second.txt"), "");
  EXPECT_TRUE(fs::exists(reports[0]));  // told, and kept
}

}  // namespace
}  // namespace vondra::app
