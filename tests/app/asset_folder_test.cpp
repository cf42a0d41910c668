/*
 * Checks the order in which the folder holding the game's assets is looked for. The fixture lays
 * out a checkout and an installed tree in a temporary directory, ship() gives chosen folders a
 * StreamingAssets folder, and findAssetFolder() must pick the right one from the paths in
 * AssetSearch. A folder from the environment comes first, then those found from the program's
 * path, then the compiled-in one.
 */
#include "app/asset_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace vondra::app {
namespace {

namespace fs = std::filesystem;

// A build tree, an installed tree and a source checkout side by side, each with or without its
// assets.
class AssetFolderSearch : public ::testing::Test {
 protected:
  // The working directory is set but not created, so a test that depends on it can only be
  // resolving paths, not reading from it. The table test also calls this by hand to start over.
  void SetUp() override {
    root = fs::path(dir.path());
    fs::create_directories(root / "checkout" / "build");
    fs::create_directories(root / "prefix" / "bin");
    search.workingDirectory = root / "elsewhere";
    search.builtIn = root / "checkout" / "assets";
  }
  // Gives `folder` a StreamingAssets folder of its own.
  void ship(const fs::path& folder) { fs::create_directories(folder / "StreamingAssets"); }

  test::TempDir dir;
  fs::path root;
  AssetSearch search;
};

TEST_F(AssetFolderSearch, TheFirstFolderHoldingTheAssetsWins) {
  const fs::path builtTree = root / "checkout" / "build" / "assets";
  const fs::path installed = root / "prefix" / "share" / "vondra" / "assets";
  struct Case {
    const char* name;
    fs::path executable;
    std::vector<fs::path> shipped;
    fs::path expected;
  };
  const std::vector<Case> cases{
      {"build tree",
       root / "checkout" / "build" / "vondra",
       {builtTree, search.builtIn},
       builtTree},
      {"installed tree",
       root / "prefix" / "bin" / "vondra",
       {installed, search.builtIn},
       installed},
      {"a program without assets beside it",
       root / "prefix" / "bin" / "vondra",
       {search.builtIn},
       search.builtIn},
      {"program unknown", fs::path(), {installed, search.builtIn}, search.builtIn},
      {"nothing anywhere", root / "prefix" / "bin" / "vondra", {}, search.builtIn},
  };
  for (const Case& c : cases) {
    // Folders shipped for one case would decide the next, so the whole tree is removed and laid
    // out again. SetUp() gives root and builtIn the same values as before, which keeps the paths
    // already copied into the table valid.
    fs::remove_all(root);
    SetUp();
    for (const fs::path& folder : c.shipped) ship(folder);
    search.executable = c.executable;
    EXPECT_EQ(findAssetFolder(search), c.expected) << c.name;
  }
}

TEST_F(AssetFolderSearch, AMovedCheckoutStillFindsTheAssetsBesideItsProgram) {
  // Built in checkout/, then the whole checkout moved to moved/: the compiled-in folder is gone.
  const fs::path moved = root / "moved";
  ship(moved / "build" / "assets");
  search.executable = moved / "build" / "vondra";
  // The compiled-in folder, checkout/assets, was never shipped here, so only the folder beside the
  // program can match.
  EXPECT_EQ(findAssetFolder(search), moved / "build" / "assets");
}

TEST_F(AssetFolderSearch, TheEnvironmentsFolderIsMadeAbsoluteAndWinsAsGiven) {
  ship(root / "checkout" / "build" / "assets");
  search.executable = root / "checkout" / "build" / "vondra";
  // Taken from the working directory, root/elsewhere, this becomes root/elsewhere/../data/assets,
  // and dropping the ".." step leaves root/data/assets.
  search.fromEnvironment = "../data/assets";
  EXPECT_EQ(findAssetFolder(search), root / "data" / "assets");  // even though it is missing
  search.fromEnvironment = (root / "x" / "." / "assets").string();
  EXPECT_EQ(findAssetFolder(search), root / "x" / "assets");
}

TEST_F(AssetFolderSearch, ARelativeProgramPathIsTakenFromTheWorkingDirectory) {
  search.workingDirectory = root / "checkout";
  search.executable = "build/vondra";
  const std::vector<fs::path> candidates = assetFolderCandidates(search);
  // The program resolves to root/checkout/build/vondra. The candidates are then assets in its own
  // folder, share/vondra/assets one level above that folder, and the compiled-in folder last.
  ASSERT_EQ(candidates.size(), 3u);
  EXPECT_EQ(candidates[0], root / "checkout" / "build" / "assets");
  EXPECT_EQ(candidates[1], root / "checkout" / "share" / "vondra" / "assets");
  EXPECT_EQ(candidates[2], search.builtIn);
  for (const fs::path& candidate : candidates) EXPECT_TRUE(candidate.is_absolute()) << candidate;
}

TEST(DefaultStreamingAssets, IsAbsoluteAndEndsInStreamingAssets) {
  const fs::path folder = defaultStreamingAssets();
  EXPECT_TRUE(folder.is_absolute()) << folder;
  EXPECT_EQ(folder.filename(), "StreamingAssets");
}

}  // namespace
}  // namespace vondra::app
