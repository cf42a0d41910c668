#include "app/scenario/values.h"

#include <gtest/gtest.h>

#include <optional>

namespace vondra::app::scenario {
namespace {

// Seconds the runner can play: their frames at the highest --fps fit its frame count.
TEST(PlayableSeconds, RunFromNothingToTheMostAFrameCountHolds) {
  const struct {
    const char* text;
    std::optional<double> seconds;
  } cases[] = {
      {"0", 0.0},           {"8", 8.0},    {"0.01", 0.01}, {"1e15", 1e15}, {"+2.5", 2.5},
      {"1.0000001e15", {}}, {"1e300", {}}, {"1e308", {}},  {"-1", {}},     {"-0.5", {}},
      {"inf", {}},          {"nan", {}},   {"1e999", {}},  {"ten", {}},    {"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parsePlayableSeconds(c.text), c.seconds) << '"' << c.text << '"';
    EXPECT_EQ(whyNotPlayableSeconds(c.text).empty(), c.seconds.has_value()) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace vondra::app::scenario
