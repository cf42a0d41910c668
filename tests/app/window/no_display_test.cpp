// Only a build with the window has these.
#if defined(VONDRA_HAS_WINDOW)

// The real program on a machine without a display.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vondra {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

std::string readAll(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(NoDisplay, TheWindowedGameStopsWithStatusFourAndNamesHeadless) {
  std::string pattern = (fs::temp_directory_path() / "vondra-nodisplay-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  const fs::path data = dir / "data";
  // Every way SDL could find a display is taken away.
  const std::string command =
      "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER '" +
      std::string(VONDRA_BINARY) + "' --data-dir '" + data.string() + "' >'" +
      (dir / "out").string() + "' 2>'" + (dir / "err").string() + "' </dev/null";
  const int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw));
  EXPECT_EQ(WEXITSTATUS(raw), 4);
  const std::string err = readAll(dir / "err");
  EXPECT_THAT(err, HasSubstr("vondra: cannot open a window"));
  EXPECT_THAT(err, HasSubstr("--headless"));
  // Only the game's own words: no line from the drivers it did not try.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_FALSE(fs::exists(data / "settings.db"));  // stopped before touching the store
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vondra

#endif  // VONDRA_HAS_WINDOW
