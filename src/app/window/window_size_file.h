#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vondra::app {

// The window's size between runs, kept in a small text file of the data directory ("1280 720")
// rather than in the game's settings store, which holds only what the game itself saves.
struct WindowSize {
  int width = 1280;
  int height = 720;
  bool operator==(const WindowSize&) const = default;
};

inline constexpr WindowSize kDefaultWindowSize{1280, 720};
inline constexpr WindowSize kMinWindowSize{320, 180};
inline constexpr WindowSize kMaxWindowSize{16384, 16384};
inline constexpr const char* kWindowSizeFileName = "window.txt";

// "W H" with two whole numbers inside the bounds above; nothing for anything else.
std::optional<WindowSize> parseWindowSize(const std::string& text);
std::string formatWindowSize(const WindowSize& size);

// Nothing when the file is missing or does not hold a size (`error` then says why when the file
// exists but is wrong).
std::optional<WindowSize> readWindowSize(const std::filesystem::path& file, std::string* error);
// False (and why) when the file cannot be written.
bool writeWindowSize(const std::filesystem::path& file, const WindowSize& size, std::string* error);

}  // namespace vondra::app
