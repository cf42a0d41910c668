/*
 * Turns the command line into an Options value or one error message, and builds the help text.
 * parseOptions walks the arguments once: it splits off a value, checks the name against takesValue
 * and isFlag, refuses repeats, then hands the pair to apply, which checks the value and stores it.
 * The first error ends the walk and leaves the options read so far in the result, so callers have
 * to look at ok() first. Conflicts between options are checked only after the walk, which makes
 * their order on the command line irrelevant.
 */
#include "app/options.h"

#include <charconv>
#include <set>
#include <sstream>
#include <string_view>

#include "platform/ads/simulated_ads_sdk.h"

namespace vondra::app {

namespace {

// At the default 60 frames per second this limit is about 193 days of game time.
constexpr std::int64_t kMaxFrames = 1'000'000'000;

// The whole text has to be one decimal integer. from_chars takes no leading space or plus sign and
// reports overflow, and the end check refuses leftovers, so "12x" and "1.5" both give nullopt. A
// minus sign is accepted, which is why the callers check the lower bound themselves.
std::optional<std::int64_t> parseCount(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// Uses the same whole-text rule as parseCount, then limits the result to 0 to 1 with both ends
// included: "0.25" and "1" pass, "1.5" and "50%" do not.
std::optional<double> parseRate(std::string_view text) {
  double value = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  if (!(value >= 0.0 && value <= 1.0)) return std::nullopt;  // also refuses nan
  return value;
}

// An option has to be listed here or in isFlag and also have a branch in apply. A name missing
// from both lists is refused as unknown, while one that is listed without a branch would be
// accepted and do nothing.
bool takesValue(std::string_view option) {
  return option == "--frames" || option == "--script" || option == "--scene" ||
         option == "--data-dir" || option == "--fps" || option == "--ads-fill" ||
         option == "--ads-latency" || option == "--screenshot" || option == "--benchmark";
}

bool isFlag(std::string_view option) {
  return option == "--headless" || option == "--log" || option == "--help" ||
         option == "--version" || option == "--no-vsync";
}

// Applies one option; returns an error or "".
std::string apply(Options& options, std::string_view option, const std::string& value) {
  // The caller has already checked the name and whether it may have a value; flags arrive with an
  // empty one. A field is written only after its value passes.
  if (option == "--headless") {
    options.headless = true;
  } else if (option == "--log") {
    options.log = true;
  } else if (option == "--no-vsync") {
    options.vsync = false;
  } else if (option == "--screenshot") {
    if (value.empty()) return "--screenshot wants a file";
    options.screenshot = value;
  } else if (option == "--benchmark") {
    const auto frames = parseCount(value);
    // parseCount's empty result is tested first, so the comparisons never read a missing value;
    // the other numeric options follow the same order.
    if (!frames || *frames < 1 || *frames > kMaxBenchmarkFrames)
      return "--benchmark wants a whole number of frames from 1 to " +
             std::to_string(kMaxBenchmarkFrames) + ", not \"" + value + "\"";
    options.benchmark = *frames;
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
    // The range check above keeps the value within kMinFps to kMaxFps, so narrowing it to int
    // loses nothing.
    options.fps = static_cast<int>(*fps);
  } else if (option == "--ads-fill") {
    const auto rate = parseRate(value);
    if (!rate) return "--ads-fill wants a fill rate from 0 to 1, not \"" + value + "\"";
    options.adsFill = *rate;
  } else if (option == "--ads-latency") {
    const auto ms = parseCount(value);
    if (!ms || *ms < 0 || *ms > kMaxAdsLatencyMs)
      return "--ads-latency wants a whole number of milliseconds from 0 to " +
             std::to_string(kMaxAdsLatencyMs) + ", not \"" + value + "\"";
    options.adsLatencyMs = *ms;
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

// Options that make no sense together; "" when they do.
std::string combinationError(const Options& o) {
  // Tests whether the options were given, not their values, so --frames 0 with --script is refused
  // too.
  if (o.frames && o.script)
    return "--frames and --script cannot be combined (a script says how many frames it runs)";
  // vsync starts out true, so a false value here means --no-vsync was given.
  const bool windowOnly = o.screenshot || o.benchmark || !o.vsync;
  if (windowOnly && o.headless) {
    const char* option = o.screenshot ? "--screenshot" : o.benchmark ? "--benchmark" : "--no-vsync";
    return std::string(option) + " needs the window; it cannot be combined with --headless";
  }
  // A script opens the window only to make a picture or to time its frames, in steps of 1/fps
  // without vsync.
  if (o.script && !o.vsync)
    return "--no-vsync cannot be combined with --script (a script draws in the window only "
           "with --screenshot or --benchmark, without vsync)";
  if (o.benchmark && o.frames)
    return "--benchmark and --frames cannot be combined (--benchmark says how many frames)";
  // --frames 0 is valid on its own, but it would leave no last frame to save.
  if (o.screenshot && o.frames && *o.frames == 0)
    return "--screenshot wants at least one frame to show";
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
    // Only the first '=' splits, so --script=a=b.txt gives the value "a=b.txt". --scene= gives an
    // empty value that is present, so the next argument is not taken and apply refuses it.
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
    // The name alone is the key, so --fps 30 followed by --fps=60 counts as a repeat.
    if (!seen.insert(std::string(option)).second) {
      parsed.error = std::string(option) + " is given more than once";
      return parsed;
    }
    if (isFlag(option) && value) {
      parsed.error = std::string(option) + " takes no value";
      return parsed;
    }
    // The next argument is taken whatever it looks like: --scene --log makes "--log" the scene.
    // Stepping i here keeps the loop from reading the value again as an option.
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
  parsed.error = combinationError(parsed.options);
  return parsed;
}

std::string usageText() {
  // A default-constructed Options supplies the ad figures, so the help follows those defaults. The
  // stream prints the rate in short form, where std::to_string would pad it to six decimals.
  const platform::SimulatedAdsSdk::Options ads;
  std::ostringstream adsFill;
  adsFill << ads.fillRate;
  // The --fps range and default are plain text here, so a change to kMinFps, kMaxFps or
  // Options::fps needs a change to this text too.
  return "usage: vondra [options]\n"
         "\n"
         "Plays Vondra in a window from the start-up scene (a build without the window runs\n"
         "headless in real time and prints its log).\n"
         "\n"
         "options:\n"
         "  --headless          run without a window; with neither --frames nor --script the\n"
         "                      game runs in real time until it quits or is interrupted\n"
         "  --frames N          run N frames of 1/fps seconds each, then exit (in the window\n"
         "                      they are drawn as fast as they render)\n"
         "  --script FILE       run a scenario script without a window; exit 1 on the first\n"
         "                      failed line (with --screenshot it runs in the window)\n"
         "  --scene NAME|INDEX  start in this scene instead of the start-up scene\n"
         "  --data-dir DIR      where the saved settings and the analytics log live\n"
         "                      (default $XDG_DATA_HOME/vondra, else ~/.local/share/vondra)\n"
         "  --log               print every debug-log line as it is written\n"
         "  --fps N             frames per second, 1 to 1000 (default 60)\n"
         "  --ads-fill RATE     share of ad requests the simulated ads network fills, 0 to 1\n"
         "                      (default " +
         adsFill.str() +
         "; the sample ad units always fill)\n"
         "  --ads-latency MS    milliseconds the simulated ads network takes to answer\n"
         "                      (default " +
         std::to_string(ads.latency.count()) +
         ")\n"
         "  --no-vsync          do not wait for the display between frames; --fps paces them\n"
         "  --screenshot FILE   save the last frame as a PNG picture, then exit (with --frames N,\n"
         "                      default " +
         std::to_string(kDefaultScreenshotFrames) +
         " frames; with --script, when the script\n"
         "                      ends; the window is 1280 x 720)\n"
         "  --benchmark N       draw N frames as fast as they render (1280 x 720, no vsync),\n"
         "                      then print frames per second, mean and 99th-percentile frame\n"
         "                      time; with --script, the first N frames the script plays\n"
         "  --help              show this help\n"
         "  --version           show the version\n"
         "\n"
         "exit status: 0 done, 1 a script line failed, 2 bad command line or unreadable\n"
         "script, 3 the data directory is in use by another game, 4 no display or no\n"
         "OpenGL 3.3 (run with --headless to play without a window), 5 the screenshot could\n"
         "not be saved\n";
}

}  // namespace vondra::app
