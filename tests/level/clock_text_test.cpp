// clockText: minutes unpadded, seconds in two digits.

#include "level/clock_text.h"

#include <gtest/gtest.h>

namespace vondra {
namespace {

// Checks clockText in both its forms against tables of inputs and expected texts: minutes and
// seconds given apart, and a single float count of seconds.
TEST(ClockText, SecondsAlwaysTakeTwoDigits) {
  const struct {
    int minutes;
    int seconds;
    const char* shown;
  } cases[] = {{3, 6, "3:06"},  {2, 1, "2:01"},    {0, 0, "0:00"},   {0, 59, "0:59"},
               {1, 10, "1:10"}, {12, 30, "12:30"}, {66, 40, "66:40"}};
  for (const auto& c : cases) EXPECT_EQ(clockText(c.minutes, c.seconds), c.shown) << c.shown;
}

TEST(ClockText, FromSecondsRoundsDownAndStopsAtZero) {
  // Fractions are dropped, not rounded to the nearest: 121.9 gives 2:01. Minutes don't roll over
  // into hours, so 4000 gives 66:40.
  const struct {
    float seconds;
    const char* shown;
  } cases[] = {{186.0f, "3:06"}, {121.9f, "2:01"}, {59.99f, "0:59"}, {60.0f, "1:00"},
               {0.5f, "0:00"},   {0.0f, "0:00"},   {-0.3f, "0:00"},  {4000.0f, "66:40"}};
  for (const auto& c : cases) EXPECT_EQ(clockText(c.seconds), c.shown) << c.seconds;
}

}  // namespace
}  // namespace vondra
