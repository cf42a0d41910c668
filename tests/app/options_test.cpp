/*
 * Checks the command line parser through two tables and one test of the help text. Rows of good
 * arguments go through parseOptions() and are compared with the Options they should give; rows of
 * bad ones must fail with a message containing the expected words. The arguments come without the
 * program's name and already split into words. Both "--name value" and "--name=value" are covered.
 */
#include "app/options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vondra::app {
namespace {

using ::testing::HasSubstr;

// One row of the table of accepted command lines; the name becomes part of the test's name, so it
// must be unique and made of letters, digits or underscores.
struct GoodCase {
  const char* name;
  std::vector<std::string> arguments;
  Options expected;
};

// Starts from the defaults, so a row states only what its arguments change and the comparison also
// catches options that changed when they should not. It takes a plain function pointer, so the
// lambdas cannot capture anything.
Options with(void (*change)(Options&)) {
  Options o;
  change(o);
  return o;
}

class GoodOptions : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodOptions, ParseAsExpected) {
  const GoodCase& c = GetParam();
  const ParsedOptions parsed = parseOptions(c.arguments);
  // Stops the test on a failed parse, showing the parser's own message instead of a string of
  // mismatched fields.
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  const Options& o = parsed.options;
  // The fields are compared one by one, so a field added to Options is not checked until it gets a
  // line here.
  EXPECT_EQ(o.headless, c.expected.headless);
  EXPECT_EQ(o.frames, c.expected.frames);
  EXPECT_EQ(o.script, c.expected.script);
  EXPECT_EQ(o.scene, c.expected.scene);
  EXPECT_EQ(o.dataDir, c.expected.dataDir);
  EXPECT_EQ(o.log, c.expected.log);
  EXPECT_EQ(o.fps, c.expected.fps);
  EXPECT_EQ(o.help, c.expected.help);
  EXPECT_EQ(o.version, c.expected.version);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GoodOptions,
    ::testing::Values(
        GoodCase{"Nothing", {}, Options{}},
        GoodCase{"HeadlessFrames", {"--headless", "--frames", "5"}, with([](Options& o) {
                   o.headless = true;
                   // Options that take a value consume the next word, so "5" is the frame count
                   // and not a stray argument.
                   o.frames = 5;
                 })},
        GoodCase{"ZeroFrames", {"--frames=0"}, with([](Options& o) { o.frames = 0; })},
        GoodCase{"ScriptAndScene",
                 {"--headless", "--script", "a b.scn", "--scene", "MainMenu"},
                 with([](Options& o) {
                   o.headless = true;
                   // The space stays in the file name, since splitting into words is done before
                   // the parser sees them.
                   o.script = "a b.scn";
                   o.scene = "MainMenu";
                 })},
        GoodCase{"SceneIndex", {"--scene=3"}, with([](Options& o) { o.scene = "3"; })},
        GoodCase{
            "DataDirLogFps", {"--data-dir", "/tmp/v", "--log", "--fps", "30"}, with([](Options& o) {
              o.dataDir = "/tmp/v";
              o.log = true;
              o.fps = 30;
            })},
        GoodCase{"FpsBounds", {"--fps=1000"}, with([](Options& o) { o.fps = 1000; })},
        GoodCase{"Help", {"--help"}, with([](Options& o) { o.help = true; })},
        GoodCase{"Version", {"--version"}, with([](Options& o) { o.version = true; })}),
    [](const auto& info) { return std::string(info.param.name); });

// One row of the table of refused command lines. The message is a part of the expected error, so a
// row can leave out wording it does not care about.
struct BadCase {
  const char* name;
  std::vector<std::string> arguments;
  const char* message;
};

class BadOptions : public ::testing::TestWithParam<BadCase> {};

// Being refused is not enough: the reason must name the option or argument at fault, so that a row
// cannot pass because of some other error.
TEST_P(BadOptions, AreRefusedWithAReason) {
  const ParsedOptions parsed = parseOptions(GetParam().arguments);
  EXPECT_FALSE(parsed.ok());
  EXPECT_THAT(parsed.error, HasSubstr(GetParam().message));
}

// The rows for --fps sit just outside its range, 0 and 1001, while 1000 is accepted in the table
// above. "-1" after --frames is read as its value and refused as a number, not as an unknown
// option. "5x" must fail as a whole, not be read as 5.
INSTANTIATE_TEST_SUITE_P(
    Table, BadOptions,
    ::testing::Values(
        BadCase{"Unknown", {"--bogus"}, "unknown option \"--bogus\""},
        BadCase{"ShortUnknown", {"-h"}, "unknown option \"-h\""},
        BadCase{"Positional", {"play"}, "unexpected argument \"play\""},
        BadCase{"FramesMissingValue", {"--headless", "--frames"}, "--frames wants a value"},
        BadCase{"FramesNotANumber", {"--frames", "five"}, "--frames wants a whole number"},
        BadCase{"FramesNegative", {"--frames", "-1"}, "--frames wants a whole number"},
        BadCase{"FramesTrailing", {"--frames", "5x"}, "--frames wants a whole number"},
        BadCase{"FpsZero", {"--fps", "0"}, "--fps wants a whole number from 1 to 1000"},
        BadCase{"FpsTooHigh", {"--fps=1001"}, "--fps wants a whole number from 1 to 1000"},
        BadCase{"EmptyScene", {"--scene="}, "--scene wants"},
        BadCase{"EmptyDataDir", {"--data-dir", ""}, "--data-dir wants a directory"},
        BadCase{"FlagWithValue", {"--headless=yes"}, "--headless takes no value"},
        BadCase{"Twice", {"--fps", "30", "--fps", "60"}, "--fps is given more than once"},
        BadCase{"FramesAndScript",
                {"--frames", "3", "--script", "s.scn"},
                "--frames and --script cannot be combined"}),
    [](const auto& info) { return std::string(info.param.name); });

// The list is written out by hand, so a new option has to be added here before its place in the
// help text is checked. Options that take a value are looked for together with the placeholder
// shown for it.
TEST(Usage, NamesEveryOption) {
  const std::string usage = usageText();
  for (const char* option : {"--headless", "--frames N", "--script FILE", "--scene NAME|INDEX",
                             "--data-dir DIR", "--log", "--fps N", "--help", "--version"})
    EXPECT_THAT(usage, HasSubstr(option));
}

}  // namespace
}  // namespace vondra::app
