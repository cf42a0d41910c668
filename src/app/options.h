#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vondra::app {

// What the command line asked for.
struct Options {
  bool headless = false;
  std::optional<std::int64_t> frames;
  std::optional<std::filesystem::path> script;
  std::optional<std::string> scene;  // a scene name or build index
  std::optional<std::filesystem::path> dataDir;
  bool log = false;
  int fps = 60;
  std::optional<double> adsFill;             // the simulated ads network's fill rate, 0..1
  std::optional<std::int64_t> adsLatencyMs;  // its answer time in milliseconds
  // The window (ignored by --headless runs, which refuse the window-only options).
  bool vsync = true;                                // --no-vsync turns it off
  std::optional<std::filesystem::path> screenshot;  // saved after the last frame
  std::optional<std::int64_t> benchmark;            // frames to time
  bool help = false;
  bool version = false;
};

struct ParsedOptions {
  Options options;
  std::string error;  // empty when the command line is good
  bool ok() const { return error.empty(); }
};

inline constexpr int kMinFps = 1;
inline constexpr int kMaxFps = 1000;
inline constexpr std::int64_t kMaxAdsLatencyMs = 600'000;
inline constexpr std::int64_t kMaxBenchmarkFrames = 1'000'000;
// Frames a --screenshot run renders when --frames does not say.
inline constexpr std::int64_t kDefaultScreenshotFrames = 60;

// Parses the arguments after the program name. Options take their value as the next argument or
// after '=' (--frames 5, --frames=5); each may be given once.
ParsedOptions parseOptions(const std::vector<std::string>& arguments);

// The --help text.
std::string usageText();

}  // namespace vondra::app
