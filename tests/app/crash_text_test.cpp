// The crash handler's own text making: dates and numbers without the C library's help.
#include "app/crash_text.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "support/case_name.h"

namespace vondra::app {
namespace {

struct DateCase {
  const char* name;
  std::int64_t seconds;
};

class CivilTimeTest : public ::testing::TestWithParam<DateCase> {};

// The C library's gmtime_r is the reference outside a signal handler.
TEST_P(CivilTimeTest, AgreesWithTheCLibrary) {
  const std::time_t seconds = static_cast<std::time_t>(GetParam().seconds);
  std::tm expected{};
  ASSERT_NE(gmtime_r(&seconds, &expected), nullptr);
  const CivilTime time = civilTime(GetParam().seconds);
  // tm_year counts from 1900 and tm_mon from 0, while CivilTime holds the calendar numbers
  // themselves: for 0 seconds tm_year is 70 and tm_mon 0, so 1970 and 1 are expected.
  EXPECT_EQ(time.year, expected.tm_year + 1900);
  EXPECT_EQ(time.month, expected.tm_mon + 1);
  EXPECT_EQ(time.day, expected.tm_mday);
  EXPECT_EQ(time.hour, expected.tm_hour);
  EXPECT_EQ(time.minute, expected.tm_min);
  EXPECT_EQ(time.second, expected.tm_sec);
}

// The moments sit on the edges of the calendar rules. -1 must step back to 1969-12-31 23:59:59,
// which plain division towards zero would miss. 2000 is a leap year (divisible by 400) and 2100 is
// not, so 4107542399 is the last second of 28 February.
INSTANTIATE_TEST_SUITE_P(Dates, CivilTimeTest,
                         ::testing::Values(DateCase{"epoch", 0}, DateCase{"before_epoch", -1},
                                           DateCase{"leap_day_2024", 1709210096},
                                           DateCase{"new_year_2000", 946684800},
                                           DateCase{"end_of_2099", 4102444799},
                                           DateCase{"leap_day_2000", 951782400},
                                           DateCase{"end_of_february_2100", 4107542399}),
                         [](const auto& info) { return test::caseName(info.param.name); });

TEST(FixedTextTest, BuildsNumbersAndTextAndCutsWhatDoesNotFit) {
  char buffer[16];
  FixedText text(buffer, sizeof buffer);
  text.add("t=").addNumber(7, 3).add(' ').addHex(0x2fU);
  EXPECT_EQ(text.view(), "t=007 0x2f");
  EXPECT_TRUE(text.fits());
  // Ten characters are in already and the terminator takes one of the 16 places, so just five more
  // go in.
  text.add("-and-much-more");
  EXPECT_FALSE(text.fits());
  EXPECT_EQ(std::string(text.c_str()), "t=007 0x2f-and-");  // 15 characters and the end
  // Clearing must drop the overflow mark with the text, or the last fits() below would still be
  // false.
  text.clear();
  text.addNumber(18446744073709551615ULL);
  EXPECT_FALSE(text.fits());  // 20 digits in a buffer of 16
  text.clear();
  // The second argument is a least width: 7 padded to 3 gave 007, but 1234567 with 2 keeps its
  // seven digits.
  text.addNumber(0).add('/').addNumber(1234567, 2);
  EXPECT_EQ(text.view(), "0/1234567");
  EXPECT_TRUE(text.fits());
}

}  // namespace
}  // namespace vondra::app
