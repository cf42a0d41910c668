// Only a build with the window has these.
#if defined(VONDRA_HAS_WINDOW)

#include "app/window/window_size_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "support/case_name.h"

namespace vondra::app {
namespace {

namespace fs = std::filesystem;

// Checks the file that remembers the window's size: parsing its text, and writing and reading it
// on disk. The parser runs over a table of rows, where an empty optional stands for refused text.
// The disk tests get a fresh temp directory, removed after the test, and look at the error text as
// well as the result, since a missing file and a broken one both give no size.
struct SizeCase {
  const char* text;
  std::optional<WindowSize> expected;
};

class WindowSizeText : public ::testing::TestWithParam<SizeCase> {};

TEST_P(WindowSizeText, ParsesOnlyASensibleSize) {
  EXPECT_EQ(parseWindowSize(GetParam().text), GetParam().expected) << GetParam().text;
}

// Surrounding blanks and a tab between the numbers are accepted. 320 180 passes and 319 180 does
// not, so 320 is the least width; 99999999999 does not fit a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowSizeText,
    ::testing::Values(SizeCase{"1280 720\n", WindowSize{1280, 720}},
                      SizeCase{"  1600\t900  ", WindowSize{1600, 900}},
                      SizeCase{"320 180", WindowSize{320, 180}}, SizeCase{"319 180", std::nullopt},
                      SizeCase{"1280 -720", std::nullopt}, SizeCase{"1280", std::nullopt},
                      SizeCase{"1280 720 3", std::nullopt}, SizeCase{"wide tall", std::nullopt},
                      SizeCase{"", std::nullopt}, SizeCase{"99999999999 720", std::nullopt},
                      SizeCase{"20000 720", std::nullopt}),
    [](const auto& info) { return vondra::test::caseName("text", info.param.text); });

class WindowSizeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vondra-window-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(WindowSizeFile, AWrittenSizeIsReadBackAndAMissingFileIsNoError) {
  // The nested directory does not exist yet, so writeWindowSize has to create it.
  const fs::path file = dir_ / "nested" / kWindowSizeFileName;
  std::string error;
  EXPECT_EQ(readWindowSize(file, &error), std::nullopt);
  EXPECT_EQ(error, "");
  ASSERT_TRUE(writeWindowSize(file, WindowSize{1600, 900}, &error)) << error;
  EXPECT_EQ(readWindowSize(file, &error), (WindowSize{1600, 900}));
  // No file with the .new suffix may be left beside the real one after a successful write.
  EXPECT_FALSE(fs::exists(file.string() + ".new"));
}

TEST_F(WindowSizeFile, ABrokenFileSaysWhyAndGivesNoSize) {
  const fs::path file = dir_ / kWindowSizeFileName;
  std::ofstream(file) << "huge";
  std::string error;
  EXPECT_EQ(readWindowSize(file, &error), std::nullopt);
  EXPECT_NE(error.find("does not hold a window size"), std::string::npos) << error;
}

TEST_F(WindowSizeFile, AnUnwritablePlaceFailsWithAReason) {
  const fs::path blocker = dir_ / "file";
  std::ofstream(blocker) << "x";  // a file where the directory would have to be
  std::string error;
  EXPECT_FALSE(writeWindowSize(blocker / kWindowSizeFileName, WindowSize{}, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace vondra::app

#endif  // VONDRA_HAS_WINDOW
