// Telling the player, once, of the report the last crash left.
#include "app/crash_notice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/temp_dir.h"

namespace vondra::app {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Checks which crash report the player is told of at a start, and that each is told of once. The
// tests lay out a data directory with touch() and, where needed, a list of reports already told,
// then call takeUntoldCrashReport() more than once, because the first call also marks what it
// found. The later tests take away the directory, the list or the rights to them, and expect the
// start to go on with at most a log line.
void touch(const fs::path& file, const std::string& text = "report\n") {
  std::ofstream(file) << text;
}

// One data directory and the report expected from it; a null `expected` means the player is told
// nothing.
struct UntoldCase {
  const char* name;
  std::vector<std::string> files;  // in the data directory
  std::vector<std::string> told;   // already in the told list
  const char* expected;            // the report told of, or none
};

class UntoldCrashReport : public ::testing::TestWithParam<UntoldCase> {};

TEST_P(UntoldCrashReport, TellsOfTheNewestUntoldReportThenOfNone) {
  const UntoldCase& c = GetParam();
  test::TempDir dir;
  for (const std::string& name : c.files) touch(dir.path() / name);
  if (!c.told.empty()) {
    // The list holds one file name to a line. Cases with no told names start without the file, as
    // on a first run.
    std::ofstream out(dir.path() / kToldCrashReportsFile);
    for (const std::string& name : c.told) out << name << "\n";
  }
  platform::DebugLog log;
  // This call both picks the newest report and marks all those present, so the second call below
  // finds nothing, even where older reports were never named to the player.
  const std::optional<fs::path> told = takeUntoldCrashReport(dir.path(), log);
  if (c.expected == nullptr) {
    EXPECT_EQ(told, std::nullopt);
  } else {
    EXPECT_EQ(told, dir.path() / c.expected);
  }
  // Whatever was there is told now.
  EXPECT_EQ(takeUntoldCrashReport(dir.path(), log), std::nullopt);
  EXPECT_TRUE(log.lines().empty());
}

// In "newest_of_many" two reports share one second and the "-2" copy is the newer. Plain string
// order would pick the other one, since '-' sorts before '.', so the names have to be compared by
// time and copy number.
INSTANTIATE_TEST_SUITE_P(
    DataDirectories, UntoldCrashReport,
    ::testing::Values(
        UntoldCase{"empty", {}, {}, nullptr},
        UntoldCase{"other_files", {"settings.db", "screenshot-20260101-000000.png"}, {}, nullptr},
        UntoldCase{"one", {"crash-20260101-120000.txt"}, {}, "crash-20260101-120000.txt"},
        UntoldCase{"newest_of_many",
                   {"crash-20250101-120000.txt", "crash-20260101-120000.txt",
                    "crash-20260101-120000-2.txt", "crash-20251231-235959.txt"},
                   {},
                   "crash-20260101-120000-2.txt"},
        UntoldCase{"all_told",
                   {"crash-20250101-120000.txt", "crash-20260101-120000.txt"},
                   {"crash-20250101-120000.txt", "crash-20260101-120000.txt"},
                   nullptr},
        // The clock was set back: a report older by name is still news.
        UntoldCase{"untold_but_older",
                   {"crash-20250101-120000.txt", "crash-20260101-120000.txt"},
                   {"crash-20260101-120000.txt"},
                   "crash-20250101-120000.txt"},
        UntoldCase{"told_list_of_gone_reports",
                   {"crash-20260101-120000.txt"},
                   {"crash-20240101-000000.txt", "not a report"},
                   "crash-20260101-120000.txt"}),
    [](const auto& info) { return test::caseName(info.param.name); });

TEST(UntoldCrashReportTest, ManyReportsAreToldAsOne) {
  test::TempDir dir;
  // The names run from 100000 to 100499, and the last is the newest. Its seconds read 99, so the
  // digits are taken as a number and not checked as a time of day.
  for (int i = 0; i < 500; ++i)
    touch(dir.path() / ("crash-20260101-" + std::to_string(100000 + i) + ".txt"));
  platform::DebugLog log;
  EXPECT_EQ(takeUntoldCrashReport(dir.path(), log), dir.path() / "crash-20260101-100499.txt");
  EXPECT_EQ(takeUntoldCrashReport(dir.path(), log), std::nullopt);
  touch(dir.path() / "crash-20260102-000000.txt");  // the next crash
  // The 500 older reports are still there; only the new one is untold.
  EXPECT_EQ(takeUntoldCrashReport(dir.path(), log), dir.path() / "crash-20260102-000000.txt");
}

TEST(UntoldCrashReportTest, ADirectoryItCannotUseStopsNothing) {
  test::TempDir dir;
  platform::DebugLog log;
  EXPECT_EQ(takeUntoldCrashReport(dir.path() / "not-there", log), std::nullopt);
  touch(dir.path() / "a-file");
  EXPECT_EQ(takeUntoldCrashReport(dir.path() / "a-file", log), std::nullopt);
  fs::create_directory(dir.path() / "crash-20260101-120000.txt");  // not a file: no report
  EXPECT_EQ(takeUntoldCrashReport(dir.path(), log), std::nullopt);
  EXPECT_TRUE(log.lines().empty());

  // The told list cannot be written: the report is told, and told again next time.
  const fs::path stuck = dir.path() / "stuck";
  // A directory in the place of the told list makes it impossible to write the list as a file,
  // whatever rights the user has.
  fs::create_directories(stuck / kToldCrashReportsFile);
  touch(stuck / "crash-20260101-120000.txt");
  for (int start = 0; start < 2; ++start)
    EXPECT_EQ(takeUntoldCrashReport(stuck, log), stuck / "crash-20260101-120000.txt");
  // One line for each of the two starts: the log was still empty before them, as checked above.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_THAT(log.lines().back(), HasSubstr("the next start tells of the last crash again"));
}

TEST(UntoldCrashReportTest, ADirectoryWithoutRightsStopsNothing) {
  // Permission bits do not hold root back, so the chmod calls below would change nothing.
  if (geteuid() == 0) GTEST_SKIP() << "root reads and writes any directory";
  test::TempDir dir;
  platform::DebugLog log;
  const fs::path locked = dir.path() / "locked";
  fs::create_directory(locked);
  // The report has to exist before the directory loses its write permission.
  touch(locked / "crash-20260101-120000.txt");
  chmod(locked.c_str(), 0500);  // readable, not writable: told, but not marked
  EXPECT_EQ(takeUntoldCrashReport(locked, log), locked / "crash-20260101-120000.txt");
  ASSERT_FALSE(log.lines().empty());
  EXPECT_THAT(log.lines().back(), HasSubstr("the next start tells of the last crash again"));
  chmod(locked.c_str(), 0000);  // not even readable
  EXPECT_EQ(takeUntoldCrashReport(locked, log), std::nullopt);
  // The owner gets the rights back, since a directory without them cannot be listed or emptied
  // when the temporary tree is removed.
  chmod(locked.c_str(), 0700);
}

TEST(CrashNoticeTest, NamesTheReport) {
  // The path goes into the message as it is; no such file has to exist.
  EXPECT_EQ(crashNotice("/data/vondra/crash-20260101-120000.txt"),
            "Vondra closed unexpectedly last time; a report was saved in "
            "/data/vondra/crash-20260101-120000.txt");
}

}  // namespace
}  // namespace vondra::app
