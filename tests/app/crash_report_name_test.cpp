// The crash reports' file names: made in the handler, read back at the next start.
#include "app/crash_report_name.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/case_name.h"

namespace vondra::app {
namespace {

// Checks both directions of a crash report's file name: building it from a local time and a copy
// number, and reading it back into a stamp that can be ordered. The table holds names that must be
// read and near misses that must be refused, so other files in the data directory are not taken
// for reports. The last test checks that stamps sort by time first and then by copy.
TEST(CrashReportNameTest, NamesAReportByItsLocalTimeAndCopy) {
  char buffer[64];
  FixedText text(buffer, sizeof buffer);
  // Each part is padded to its full width: month 3 becomes 03, and 9:05:02 becomes 090502. Copy 1
  // gets no suffix.
  addCrashReportName(text, CivilTime{2026, 3, 7, 9, 5, 2}, 1);
  EXPECT_EQ(text.view(), "crash-20260307-090502.txt");
  // The name is appended to the text, so the buffer is emptied before it is used again.
  text.clear();
  addCrashReportName(text, CivilTime{2026, 12, 24, 21, 35, 12}, 3);
  EXPECT_EQ(text.view(), "crash-20261224-213512-3.txt");
}

// `what` only labels the test; `stamp` is empty where the name must be refused.
struct NameCase {
  const char* what;
  const char* name;
  std::optional<CrashReportStamp> stamp;
};

class CrashReportStampTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(CrashReportStampTest, ReadsOnlyTheNamesItMakes) {
  EXPECT_EQ(crashReportStamp(GetParam().name), GetParam().stamp);
}

// The stamp joins date and time into one number, so 20260307 and 090502 give 20260307090502. A
// suffix runs from 2 to 99 without a leading zero; "-1" and "-02" are refused, which leaves each
// stamp a single spelling.
INSTANTIATE_TEST_SUITE_P(
    Names, CrashReportStampTest,
    ::testing::Values(
        NameCase{"first", "crash-20260307-090502.txt", CrashReportStamp{20260307090502, 1}},
        NameCase{"second", "crash-20260307-090502-2.txt", CrashReportStamp{20260307090502, 2}},
        NameCase{"last_copy", "crash-20260307-090502-99.txt", CrashReportStamp{20260307090502, 99}},
        NameCase{"copy_one", "crash-20260307-090502-1.txt", std::nullopt},
        NameCase{"leading_zero", "crash-20260307-090502-02.txt", std::nullopt},
        NameCase{"copy_too_high", "crash-20260307-090502-100.txt", std::nullopt},
        NameCase{"no_copy_digits", "crash-20260307-090502-.txt", std::nullopt},
        NameCase{"short_date", "crash-2026037-090502.txt", std::nullopt},
        NameCase{"letter_in_time", "crash-20260307-0905x2.txt", std::nullopt},
        NameCase{"half_written_list", "crash-20260307-090502.txt.new", std::nullopt},
        NameCase{"told_list", "crash-reports-told", std::nullopt},
        NameCase{"screenshot", "screenshot-20260307-090502.png", std::nullopt},
        NameCase{"empty", "", std::nullopt}),
    [](const auto& info) { return test::caseName(info.param.what); });

TEST(CrashReportStampTest, ALaterTimeOrCopyIsNewer) {
  const auto first = crashReportStamp("crash-20260307-090502.txt");
  const auto second = crashReportStamp("crash-20260307-090502-2.txt");
  const auto tenth = crashReportStamp("crash-20260307-090502-10.txt");
  const auto nextDay = crashReportStamp("crash-20260308-000000.txt");
  // Guards the dereferences below, which are undefined on an empty optional.
  ASSERT_TRUE(first && second && tenth && nextDay);
  EXPECT_LT(*first, *second);
  EXPECT_LT(*second, *tenth);  // by number, not by letters
  // The time outweighs the copy: the tenth report of one day is older than the first of the next.
  EXPECT_LT(*tenth, *nextDay);
}

}  // namespace
}  // namespace vondra::app
