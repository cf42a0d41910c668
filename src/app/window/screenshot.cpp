/*
 * Turns pixels read from OpenGL into a Picture, writes a Picture as PNG and looks for an unused
 * file name. Unusable pixels give an empty Picture, which writePng() refuses with an error, so a
 * caller can pass the result straight on and check only there.
 */
#include "app/window/screenshot.h"

#include <stb/stb_image_write.h>

#include <cstdio>
#include <system_error>

namespace vondra::app {

Picture pictureFromBottomUpRgba(int width, int height, const std::vector<std::uint8_t>& rgba) {
  Picture picture;
  // A buffer too short for the size gives an empty picture; surplus bytes at the end are ignored.
  if (width <= 0 || height <= 0 ||
      rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    return picture;
  picture.width = width;
  picture.height = height;
  picture.rgb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  for (int y = 0; y < height; ++y) {
    // Flips the rows: with a height of 3, output row 0 reads buffer row 2, the top of the image.
    const std::uint8_t* from = rgba.data() + static_cast<std::size_t>(height - 1 - y) * width * 4;
    std::uint8_t* to = picture.rgb.data() + static_cast<std::size_t>(y) * width * 3;
    for (int x = 0; x < width; ++x) {
      to[3 * x] = from[4 * x];
      to[3 * x + 1] = from[4 * x + 1];
      to[3 * x + 2] = from[4 * x + 2];
    }
  }
  return picture;
}

bool writePng(const std::filesystem::path& file, const Picture& picture, std::string* error) {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.rgb.size() != static_cast<std::size_t>(picture.width) * picture.height * 3) {
    if (error != nullptr) *error = "no picture to save";
    return false;
  }
  // The last argument is the distance between rows in bytes, 3 per pixel with no padding; stb
  // returns 0 on failure.
  if (stbi_write_png(file.c_str(), picture.width, picture.height, 3, picture.rgb.data(),
                     picture.width * 3) == 0) {
    if (error != nullptr) *error = "cannot write " + file.string();
    return false;
  }
  return true;
}

std::string screenshotFileName(const std::tm& localTime) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &localTime);
  return std::string("screenshot-") + stamp + ".png";
}

std::filesystem::path freeScreenshotPath(const std::filesystem::path& directory,
                                         const std::tm& localTime) {
  const std::string name = screenshotFileName(localTime);
  std::filesystem::path path = directory / name;
  // Cuts the four characters of ".png" so that the number can go before them.
  const std::string stem = name.substr(0, name.size() - 4);
  std::error_code ec;
  // This form of exists() does not throw; if the check itself fails it gives false, and the
  // current name is returned.
  for (int n = 2; std::filesystem::exists(path, ec) && n < 1000; ++n)
    path = directory / (stem + "-" + std::to_string(n) + ".png");
  return path;
}

}  // namespace vondra::app
