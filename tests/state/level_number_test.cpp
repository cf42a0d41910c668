/*
 * Turns text into level numbers and reads them back from an in-memory store, by the plain read and
 * by the one used when a level is completed. Missing text quietly gives a default, while damaged
 * text gives the first level and leaves a log line. The log is therefore checked along with each
 * number.
 */
#include "state/level_number.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "platform/core/debug_log.h"
#include "platform/store/settings.h"
#include "state/stored_keys.h"

namespace vondra {
namespace {

// An empty optional means the text is refused, which no number could say, since negative ones are
// accepted too.
struct ParseCase {
  const char* text;
  std::optional<int> expected;
};

// Spaces around the number, one sign and leading zeros are accepted, but the whole text must be
// used up: "3a" is not 3. 2147483648 is one past the largest int and is refused, not wrapped.
TEST(LevelNumber, ParsesDecimalIntegersOnly) {
  const ParseCase cases[] = {
      {"1", 1},
      {"12", 12},
      {" 7 ", 7},
      {"+3", 3},
      {"-2", -2},
      {"007", 7},
      {"2147483647", std::numeric_limits<int>::max()},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"3a", std::nullopt},
      {"1.5", std::nullopt},
      {"0x10", std::nullopt},
      {"++1", std::nullopt},
      {"2147483648", std::nullopt},
      {"   ", std::nullopt},
      {"1 2", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(parseLevelNumber(c.text), c.expected) << '"' << c.text << '"';
}

class StoredLevel : public ::testing::Test {
 protected:
  platform::DebugLog log;
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(log);
};

// Two different defaults show that the result comes from the caller and is not a constant.
TEST_F(StoredLevel, EmptyGivesTheCallersDefaultWithoutALogLine) {
  EXPECT_EQ(readLevelNumber(*settings, log, keys::Level, 0), 0);
  EXPECT_EQ(readLevelNumber(*settings, log, keys::StuntLevel, 1), 1);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(StoredLevel, StoredNumberIsRead) {
  settings->setString(keys::Level, "3");
  EXPECT_EQ(readLevelNumber(*settings, log, keys::Level, 0), 3);
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(StoredLevel, DamagedTextFallsBackToTheFirstLevelAndSaysSo) {
  settings->setString(keys::StuntLevel, "three");
  // The caller's default of 0 is not used here: damaged text gives the fallback level instead.
  EXPECT_EQ(readLevelNumber(*settings, log, keys::StuntLevel, 0), kFallbackLevelNumber);
  ASSERT_EQ(log.count("\"three\""), 1u);
  EXPECT_TRUE(log.contains("StuntLevel"));
}

TEST_F(StoredLevel, ALevelStoredAsIntegerIsNoText) {
  // A key keeps one type; an integer under "Level" reads as no stored text.
  settings->setInt(keys::Level, 5);
  // The result is the caller's 0, not the stored 5.
  EXPECT_EQ(readLevelNumber(*settings, log, keys::Level, 0), 0);
}

// Without a director to say which level was played, a completion counts the stored level as a
// scene would play it; the largest int has no next level to unlock.
TEST_F(StoredLevel, ACompletionCountsANumberNoScenePlaysAsTheFirstLevel) {
  // 2147483646 is the largest level counted as it stands, because its next level still fits in an
  // int. "0" and "-1" are proper numbers but not playable levels, so they are logged; empty text
  // counts as 1 silently.
  const struct {
    const char* stored;
    int counted;
    bool logged;
  } cases[] = {
      {"5", 5, false},          {"1", 1, false}, {"2147483646", 2147483646, false},
      {"2147483647", 1, true},  {"0", 1, true},  {"-1", 1, true},
      {"-2147483648", 1, true}, {"", 1, false},  {"five", 1, true},
  };
  for (const auto& c : cases) {
    // Cleared for each case, so a line logged by an earlier one cannot count for this one.
    log.clear();
    settings->setString(keys::Level, c.stored);
    EXPECT_EQ(readCompletedLevelNumber(*settings, log, keys::Level), c.counted)
        << '"' << c.stored << '"';
    EXPECT_EQ(!log.lines().empty(), c.logged) << '"' << c.stored << '"';
  }
}

}  // namespace
}  // namespace vondra
