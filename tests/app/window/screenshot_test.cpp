// Only a build with the window has these.
#if defined(VONDRA_HAS_WINDOW)

#include "app/window/screenshot.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace vondra::app {
namespace {

namespace fs = std::filesystem;

// Checks a screenshot's way from raw pixels to a file: rows flipped and alpha dropped, a name made
// from a time, and a PNG written and decoded again. The three tests share no state. The two that
// touch the disk work under the temp directory and remove what they made at the end.
TEST(Screenshot, RowsFromTheBottomBecomeRowsFromTheTopWithoutAlpha) {
  // Two rows of two pixels, as OpenGL reads them: the bottom row first.
  const std::vector<std::uint8_t> rgba = {1, 2, 3, 255, 4,  5,  6,  255,  // bottom
                                          7, 8, 9, 0,   10, 11, 12, 0};   // top
  const Picture picture = pictureFromBottomUpRgba(2, 2, rgba);
  EXPECT_EQ(picture.width, 2);
  EXPECT_EQ(picture.height, 2);
  EXPECT_EQ(picture.rgb, (std::vector<std::uint8_t>{7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(pictureFromBottomUpRgba(2, 2, {1, 2, 3}).width, 0);  // too few pixels: nothing
}

// tm counts years from 1900 and months from 0, so March 2026 becomes tm_year 126 and tm_mon 2.
std::tm at(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

TEST(Screenshot, FileNamesCarryTheLocalTimeAndNeverOverwrite) {
  std::string pattern = (fs::temp_directory_path() / "vondra-shot-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the path has to be taken from the string afterwards.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  const std::tm time = at(2026, 3, 7, 9, 5, 2);
  EXPECT_EQ(screenshotFileName(time), "screenshot-20260307-090502.png");
  EXPECT_EQ(freeScreenshotPath(dir, time), dir / "screenshot-20260307-090502.png");
  // The temporary stream closes at the end of this statement, so the file exists before the next
  // call looks for a free name.
  std::ofstream(dir / "screenshot-20260307-090502.png") << "taken";
  EXPECT_EQ(freeScreenshotPath(dir, time), dir / "screenshot-20260307-090502-2.png");
  fs::remove_all(dir);
}

TEST(Screenshot, APngIsWrittenThatReadsBackPixelForPixel) {
  const fs::path file =
      fs::temp_directory_path() / ("vondra-shot-" + std::to_string(getpid()) + ".png");
  Picture picture;
  picture.width = 3;
  picture.height = 2;
  picture.rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30, 40, 50, 60, 70, 80, 90};
  std::string error;
  ASSERT_TRUE(writePng(file, picture, &error)) << error;
  int w = 0;
  int h = 0;
  int channels = 0;
  // Asking for 3 channels gives 3 * 2 * 3 = 18 bytes, which stb_image allocates and
  // stbi_image_free must release.
  unsigned char* read = stbi_load(file.c_str(), &w, &h, &channels, 3);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(std::vector<std::uint8_t>(read, read + 18), picture.rgb);
  stbi_image_free(read);
  fs::remove(file);

  EXPECT_FALSE(writePng(fs::path("/nonexistent-dir") / "x.png", picture, &error));
  EXPECT_FALSE(writePng(file, Picture{}, &error));
}

}  // namespace
}  // namespace vondra::app

#endif  // VONDRA_HAS_WINDOW
