// The real program finding its pictures: from a relative VONDRA_ASSETS_DIR, and in an installed
// tree laid out as `cmake --install` lays it out, away from the checkout it was built in.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_dir.h"

namespace vondra {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

std::string quoted(const std::string& text) {
  std::string out = "'";
  for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// A first run of the start-up scene: the three pictures are read in its first frames; the
// script fails when the log does not show `missing` pictures not found.
const char* const kScript = "scene 0\nframes 3\nexpect logcount filenotfound {}\n";

struct ScriptRun {
  int status = -1;
  std::string err;
};

// Runs `program` in `workingDirectory` with `environment` (such as "VONDRA_ASSETS_DIR=x"; none
// set otherwise) on a fresh data directory.
ScriptRun runScript(const TempDir& dir, const fs::path& program, const fs::path& workingDirectory,
                    const std::string& environment, int missing) {
  const fs::path script = dir.path() / "pictures.scn";
  std::string text = kScript;
  text.replace(text.find("{}"), 2, std::to_string(missing));
  std::ofstream(script) << text;
  const fs::path err = dir.path() / "stderr.txt";
  const std::string command = "cd " + quoted(workingDirectory.string()) +
                              " && env -u VONDRA_ASSETS_DIR " + environment + " " +
                              quoted(program.string()) + " --headless --data-dir " +
                              quoted((dir.path() / "data").string()) + " --script " +
                              quoted(script.string()) + " >/dev/null 2>" + quoted(err.string());
  const int raw = std::system(command.c_str());
  ScriptRun run;
  run.status = raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(err);
  std::ostringstream all;
  all << in.rdbuf();
  run.err = all.str();
  return run;
}

const fs::path kShippedPictures = fs::path(VONDRA_ASSETS_DIR) / "StreamingAssets";

TEST(AssetFolderOfTheProgram, ARelativeAssetsFolderIsReadFromTheWorkingDirectory) {
  TempDir dir;
  fs::create_directories(dir.path() / "work" / "mine");
  fs::copy(kShippedPictures, dir.path() / "work" / "mine" / "StreamingAssets",
           fs::copy_options::recursive);
  const ScriptRun run =
      runScript(dir, VONDRA_BINARY, dir.path() / "work", "VONDRA_ASSETS_DIR=mine", 0);
  EXPECT_EQ(run.status, 0) << run.err;
}

TEST(AssetFolderOfTheProgram, AnInstalledProgramReadsTheAssetsOfItsOwnTree) {
  TempDir dir;
  const fs::path prefix = dir.path() / "prefix";
  fs::create_directories(prefix / "bin");
  fs::copy_file(VONDRA_BINARY, prefix / "bin" / "vondra");
  // Only the splash is installed, so the run tells this tree from the checkout (which has all
  // three): the two consent pictures are not found.
  const fs::path pictures = prefix / "share" / "vondra" / "assets" / "StreamingAssets";
  fs::create_directories(pictures);
  fs::copy_file(kShippedPictures / "VondraUserSplash.jpg", pictures / "VondraUserSplash.jpg");
  const ScriptRun run = runScript(dir, prefix / "bin" / "vondra", dir.path(), "", 2);
  EXPECT_EQ(run.status, 0) << run.err;
}

}  // namespace
}  // namespace vondra
