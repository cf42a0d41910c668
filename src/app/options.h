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

// Parses the arguments after the program name. Options take their value as the next argument or
// after '=' (--frames 5, --frames=5); each may be given once.
ParsedOptions parseOptions(const std::vector<std::string>& arguments);

// The --help text.
std::string usageText();

}  // namespace vondra::app
