/*
 * Checks the command line options for the simulated ads network: parseOptions must accept both
 * spellings, "--name value" and "--name=value", and keep the numbers. A table of bad argument
 * lists must each be refused with an error that names the problem. The usage text is then compared
 * with the SDK's own defaults.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "app/options.h"
#include "platform/ads/simulated_ads_sdk.h"

namespace vondra::app {
namespace {

using ::testing::HasSubstr;

TEST(AdsOptions, SetTheSimulatedNetworksFillRateAndLatency) {
  const ParsedOptions parsed = parseOptions({"--ads-fill", "0.25", "--ads-latency=40"});
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.options.adsFill, 0.25);
  EXPECT_EQ(parsed.options.adsLatencyMs, 40);

  // Both ends of the range are valid: a rate of 0 and of 1, and a latency of 0.
  const ParsedOptions edges = parseOptions({"--ads-fill=0", "--ads-latency", "0"});
  ASSERT_TRUE(edges.ok()) << edges.error;
  EXPECT_EQ(edges.options.adsFill, 0.0);
  EXPECT_EQ(edges.options.adsLatencyMs, 0);
  EXPECT_EQ(parseOptions({"--ads-fill", "1"}).options.adsFill, 1.0);

  // An option not given stays empty, so it can be told apart from an explicit 0.
  const ParsedOptions none = parseOptions({});
  EXPECT_FALSE(none.options.adsFill.has_value());
  EXPECT_FALSE(none.options.adsLatencyMs.has_value());
}

// The name becomes the test's suffix, so it must be unique and hold only letters, digits or
// underscores; says need only be part of the error.
struct BadAdsOption {
  const char* name;
  std::vector<std::string> arguments;
  const char* says;
};

class AdsOptionsRefused : public ::testing::TestWithParam<BadAdsOption> {};

TEST_P(AdsOptionsRefused, WithAReason) {
  const ParsedOptions parsed = parseOptions(GetParam().arguments);
  EXPECT_FALSE(parsed.ok());
  EXPECT_THAT(parsed.error, HasSubstr(GetParam().says));
}

// 600001 is one past the largest latency accepted, and "90%" must fail whole rather than be read
// as 90.
INSTANTIATE_TEST_SUITE_P(
    Table, AdsOptionsRefused,
    ::testing::Values(
        BadAdsOption{"FillAboveOne", {"--ads-fill", "1.5"}, "--ads-fill wants a fill rate"},
        BadAdsOption{"FillNegative", {"--ads-fill=-0.1"}, "--ads-fill wants a fill rate"},
        BadAdsOption{"FillNotANumber", {"--ads-fill", "nan"}, "--ads-fill wants a fill rate"},
        BadAdsOption{"FillWithPercent", {"--ads-fill", "90%"}, "not \"90%\""},
        BadAdsOption{"FillMissing", {"--ads-fill"}, "--ads-fill wants a value"},
        BadAdsOption{"LatencyNegative", {"--ads-latency", "-5"}, "--ads-latency wants"},
        BadAdsOption{"LatencyFraction", {"--ads-latency", "1.5"}, "--ads-latency wants"},
        BadAdsOption{"LatencyHuge", {"--ads-latency", "600001"}, "from 0 to 600000"},
        BadAdsOption{"Twice", {"--ads-fill", "0.1", "--ads-fill", "0.2"}, "more than once"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdsOptions, UsageNamesThemWithTheSdksDefaults) {
  const std::string usage = usageText();
  EXPECT_THAT(usage, HasSubstr("--ads-fill RATE"));
  EXPECT_THAT(usage, HasSubstr("--ads-latency MS"));
  const platform::SimulatedAdsSdk::Options defaults;
  // The rate is a literal here while the latency is read from the defaults, so a new default rate
  // means editing this line.
  EXPECT_THAT(usage, HasSubstr("(default 0.9;"));
  EXPECT_THAT(usage, HasSubstr("(default " + std::to_string(defaults.latency.count()) + ")"));
}

}  // namespace
}  // namespace vondra::app
