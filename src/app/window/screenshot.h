#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace vondra::app {

// A picture of the window: RGB, rows from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // width * height * 3
};

// OpenGL reads rows from the bottom up and with alpha; a picture keeps RGB rows from the top.
Picture pictureFromBottomUpRgba(int width, int height, const std::vector<std::uint8_t>& rgba);

// False (and why) when the file cannot be written.
bool writePng(const std::filesystem::path& file, const Picture& picture, std::string* error);

// "screenshot-YYYYMMDD-HHMMSS.png" for a local time.
std::string screenshotFileName(const std::tm& localTime);
// That name in `directory`; "-2", "-3", ... before ".png" when a file of that name exists.
std::filesystem::path freeScreenshotPath(const std::filesystem::path& directory,
                                         const std::tm& localTime);

}  // namespace vondra::app
