/*
 * Checks script reading at two levels: splitting one line into words, and parsing a whole script
 * into numbered lines. A table drives splitWords through quoting, escapes and blanks, with each
 * row compared to its exact word list. The parseScript tests then cover what only a whole text
 * has: line numbers, skipped lines, and the place of an error.
 */
#include "app/scenario/tokenizer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/scenario/script.h"

namespace vondra::app::scenario {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// gtest appends name to the test's own name, so it must be unique in the table and hold no spaces
// or punctuation.
struct SplitCase {
  const char* name;
  std::string line;
  std::vector<std::string> words;
};

class SplitWords : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitWords, GivesTheArguments) {
  const Words w = splitWords(GetParam().line);
  ASSERT_TRUE(w.ok()) << w.error;
  EXPECT_THAT(w.words, ElementsAreArray(GetParam().words));
}

// Inside quotes a backslash escapes only a quote or another backslash: a\nb keeps both characters.
// Quotes may open mid-word, so x"y z" gives the single word xy z.
INSTANTIATE_TEST_SUITE_P(
    Table, SplitWords,
    ::testing::Values(
        SplitCase{"Plain", "press Canvas/MainPanel/Play", {"press", "Canvas/MainPanel/Play"}},
        SplitCase{"ExtraSpacesAndTabs", "  frames \t 12  ", {"frames", "12"}},
        SplitCase{"QuotedSpaces",
                  "expect label Score \"Coins: 12\"",
                  {"expect", "label", "Score", "Coins: 12"}},
        SplitCase{
            "EmptyQuoted", "expect text Player_name \"\"", {"expect", "text", "Player_name", ""}},
        SplitCase{"EscapedQuote", R"(type Name "say \"hi\"")", {"type", "Name", "say \"hi\""}},
        SplitCase{"EscapedBackslash", R"(set text Path "a\\b")", {"set", "text", "Path", "a\\b"}},
        SplitCase{
            "OtherBackslashKept", R"(set text Path "a\nb")", {"set", "text", "Path", "a\\nb"}},
        SplitCase{"QuoteInsideWord", "type Name x\"y z\"", {"type", "Name", "xy z"}},
        SplitCase{"HashInsideWord", "press UI_Manager#2/Next", {"press", "UI_Manager#2/Next"}},
        SplitCase{"Blank", "   ", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SplitWordsErrors, AnOpenQuoteIsAnError) {
  const Words w = splitWords("expect label Score \"12");
  EXPECT_FALSE(w.ok());
  EXPECT_THAT(w.words, IsEmpty());
}

TEST(ParseScript, KeepsLineNumbersAndSkipsCommentsAndBlankLines) {
  const ParsedScript parsed =
      parseScript("# start\nscene 0\r\n\n   # indented comment\n  frames 2\npress A#1\n");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  ASSERT_EQ(parsed.script.lines.size(), 3u);
  EXPECT_EQ(parsed.script.lines[0].number, 2);
  EXPECT_EQ(parsed.script.lines[0].text, "scene 0");
  EXPECT_EQ(parsed.script.lines[1].number, 5);
  EXPECT_EQ(parsed.script.lines[1].text, "  frames 2");
  EXPECT_THAT(parsed.script.lines[2].words, ElementsAre("press", "A#1"));
}

TEST(ParseScript, ReportsTheLineOfAnOpenQuote) {
  const ParsedScript parsed = parseScript("scene 0\nexpect label A \"x\nframes 1\n");
  EXPECT_FALSE(parsed.ok());
  EXPECT_EQ(parsed.errorLine, 2);
  EXPECT_EQ(parsed.errorText, "expect label A \"x");
}

}  // namespace
}  // namespace vondra::app::scenario
