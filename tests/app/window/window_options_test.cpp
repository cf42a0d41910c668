// The window's own options; the others are tested with the rest of the command line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/options.h"
#include "support/case_name.h"

namespace vondra::app {
namespace {

using ::testing::HasSubstr;

// Checks how parseOptions handles the options that concern the window: values that are accepted,
// combinations that are refused with a reason, and the usage text. Accepted lines are checked
// field by field, after ok() is asserted, so that a parse error is printed instead of a row of
// wrong values. Refused lines go through a table whose rows pair arguments with a piece of the
// expected message.
TEST(WindowOptions, AScriptWithAScreenshotRunsInTheWindow) {
  const ParsedOptions parsed =
      parseOptions({"--script", "docs/menu.scn", "--screenshot=docs/menu.png", "--fps", "30"});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.options.script, std::filesystem::path("docs/menu.scn"));
  EXPECT_EQ(parsed.options.screenshot, std::filesystem::path("docs/menu.png"));
  EXPECT_FALSE(parsed.options.headless);
  EXPECT_EQ(parsed.options.frames, std::nullopt);  // the script says how many
}

TEST(WindowOptions, VsyncScreenshotAndBenchmarkParse) {
  // Values are given both as a separate argument and after an equals sign, and the two forms mix
  // in one call.
  const ParsedOptions parsed =
      parseOptions({"--no-vsync", "--screenshot", "shot.png", "--frames=30", "--scene", "0"});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_FALSE(parsed.options.vsync);
  EXPECT_EQ(parsed.options.screenshot, std::filesystem::path("shot.png"));
  EXPECT_EQ(parsed.options.frames, 30);
  // Left out, the option stays empty, which is distinct from a number of frames.
  EXPECT_EQ(parsed.options.benchmark, std::nullopt);

  const ParsedOptions timing = parseOptions({"--benchmark=600", "--scene=MainMenu"});
  ASSERT_TRUE(timing.ok()) << timing.error;
  EXPECT_EQ(timing.options.benchmark, 600);
  EXPECT_TRUE(timing.options.vsync);
  // A script's frames can be timed too.
  const ParsedOptions scripted = parseOptions({"--script", "s.scn", "--benchmark", "50"});
  ASSERT_TRUE(scripted.ok()) << scripted.error;
  EXPECT_EQ(scripted.options.benchmark, 50);
  EXPECT_TRUE(parseOptions({}).options.vsync);
}

// One row of the table; message is a fragment that the error has to contain, not the full text.
struct Refused {
  std::vector<std::string> arguments;
  const char* message;
};

class RefusedWindowOptions : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedWindowOptions, SayWhy) {
  const ParsedOptions parsed = parseOptions(GetParam().arguments);
  EXPECT_FALSE(parsed.ok());
  EXPECT_THAT(parsed.error, HasSubstr(GetParam().message));
}

// --script with --screenshot is accepted above; here it is refused once --frames or --headless
// joins it. Likewise --benchmark 600 passes, while 0 falls below the lowest count of 1.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedWindowOptions,
    ::testing::Values(
        Refused{{"--benchmark", "0"}, "--benchmark wants a whole number of frames from 1"},
        Refused{{"--benchmark", "many"}, "--benchmark wants a whole number"},
        Refused{{"--screenshot="}, "--screenshot wants a file"},
        Refused{{"--no-vsync=1"}, "--no-vsync takes no value"},
        Refused{{"--headless", "--screenshot", "a.png"},
                "--screenshot needs the window; it cannot be combined with --headless"},
        Refused{{"--headless", "--benchmark", "10"}, "--benchmark needs the window"},
        Refused{{"--script", "s.scn", "--no-vsync"}, "--no-vsync cannot be combined with --script"},
        Refused{{"--script", "s.scn", "--screenshot", "a.png", "--frames", "5"},
                "--frames and --script cannot be combined"},
        Refused{{"--headless", "--script", "s.scn", "--screenshot", "a.png"},
                "--screenshot needs the window; it cannot be combined with --headless"},
        Refused{{"--benchmark", "10", "--frames", "5"}, "--benchmark and --frames cannot"},
        Refused{{"--screenshot", "a.png", "--frames", "0"}, "at least one frame"}),
    [](const auto& info) {
      // Joins the arguments with spaces, so the first row gives "--benchmark 0" before caseName
      // sees it. GoogleTest needs unique names within a suite, so two rows must not share their
      // arguments.
      std::string arguments;
      for (const std::string& argument : info.param.arguments)
        arguments += (arguments.empty() ? "" : " ") + argument;
      return vondra::test::caseName(arguments);
    });

TEST(WindowOptions, TheUsageNamesThemAndTheNoDisplayStatus) {
  const std::string usage = usageText();
  for (const char* text : {"--no-vsync", "--screenshot FILE", "--benchmark N", "4 no display",
                           "with --script, when the script", "--headless to play without a window",
                           "5 the screenshot"})
    EXPECT_THAT(usage, HasSubstr(text));
}

}  // namespace
}  // namespace vondra::app
