#include "app/options.h"

#include <charconv>
#include <set>
#include <string_view>

namespace vondra::app {

namespace {

constexpr std::int64_t kMaxFrames = 1'000'000'000;

std::optional<std::int64_t> parseCount(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

bool takesValue(std::string_view option) {
  return option == "--frames" || option == "--script" || option == "--scene" ||
         option == "--data-dir" || option == "--fps";
}

bool isFlag(std::string_view option) {
  return option == "--headless" || option == "--log" || option == "--help" || option == "--version";
}

// Applies one option; returns an error or "".
std::string apply(Options& options, std::string_view option, const std::string& value) {
  if (option == "--headless") {
    options.headless = true;
  } else if (option == "--log") {
    options.log = true;
  } else if (option == "--help") {
    options.help = true;
  } else if (option == "--version") {
    options.version = true;
  } else if (option == "--frames") {
    const auto frames = parseCount(value);
    if (!frames || *frames < 0 || *frames > kMaxFrames)
      return "--frames wants a whole number of frames from 0 to " + std::to_string(kMaxFrames) +
             ", not \"" + value + "\"";
    options.frames = *frames;
  } else if (option == "--fps") {
    const auto fps = parseCount(value);
    if (!fps || *fps < kMinFps || *fps > kMaxFps)
      return "--fps wants a whole number from " + std::to_string(kMinFps) + " to " +
             std::to_string(kMaxFps) + ", not \"" + value + "\"";
    options.fps = static_cast<int>(*fps);
  } else if (option == "--script") {
    if (value.empty()) return "--script wants a file";
    options.script = value;
  } else if (option == "--scene") {
    if (value.empty()) return "--scene wants a scene name or build index";
    options.scene = value;
  } else if (option == "--data-dir") {
    if (value.empty()) return "--data-dir wants a directory";
    options.dataDir = value;
  }
  return {};
}

}  // namespace

ParsedOptions parseOptions(const std::vector<std::string>& arguments) {
  ParsedOptions parsed;
  std::set<std::string, std::less<>> seen;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    std::string_view option = argument;
    std::optional<std::string> value;
    if (const auto equals = argument.find('=');
        argument.starts_with("--") && equals != std::string::npos) {
      option = std::string_view(argument).substr(0, equals);
      value = argument.substr(equals + 1);
    }
    if (!takesValue(option) && !isFlag(option)) {
      parsed.error = argument.starts_with("-") ? "unknown option \"" + argument + "\""
                                               : "unexpected argument \"" + argument + "\"";
      return parsed;
    }
    if (!seen.insert(std::string(option)).second) {
      parsed.error = std::string(option) + " is given more than once";
      return parsed;
    }
    if (isFlag(option) && value) {
      parsed.error = std::string(option) + " takes no value";
      return parsed;
    }
    if (takesValue(option) && !value) {
      if (i + 1 >= arguments.size()) {
        parsed.error = std::string(option) + " wants a value";
        return parsed;
      }
      value = arguments[++i];
    }
    parsed.error = apply(parsed.options, option, value.value_or(std::string()));
    if (!parsed.ok()) return parsed;
  }
  if (parsed.options.frames && parsed.options.script)
    parsed.error =
        "--frames and --script cannot be combined (a script says how many frames it runs)";
  return parsed;
}

std::string usageText() {
  return "usage: vondra [options]\n"
         "\n"
         "Plays Vondra from the start-up scene. This build has no window: without --headless\n"
         "the game runs headless in real time and prints its log.\n"
         "\n"
         "options:\n"
         "  --headless          run without a window; with neither --frames nor --script the\n"
         "                      game runs in real time until it quits or is interrupted\n"
         "  --frames N          run N frames of 1/fps seconds each, then exit\n"
         "  --script FILE       run a scenario script; exit 1 on the first failed line\n"
         "  --scene NAME|INDEX  start in this scene instead of the start-up scene\n"
         "  --data-dir DIR      where the saved settings and the analytics log live\n"
         "                      (default $XDG_DATA_HOME/vondra, else ~/.local/share/vondra)\n"
         "  --log               print every debug-log line as it is written\n"
         "  --fps N             frames per second, 1 to 1000 (default 60)\n"
         "  --help              show this help\n"
         "  --version           show the version\n"
         "\n"
         "exit status: 0 done, 1 a script line failed, 2 bad command line or unreadable\n"
         "script, 3 the data directory is in use by another game\n";
}

}  // namespace vondra::app
