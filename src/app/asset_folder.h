#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vondra::app {

// What the game knows when it looks for its assets folder (the folder holding StreamingAssets).
struct AssetSearch {
  std::string fromEnvironment;             // $VONDRA_ASSETS_DIR; empty when unset
  std::filesystem::path workingDirectory;  // what a relative folder is read from
  std::filesystem::path executable;        // the running program; empty when unknown
  std::filesystem::path builtIn;           // the source checkout's, known when it was built
};

// The places an assets folder is looked for when $VONDRA_ASSETS_DIR is not set, in order: next
// to the program (a build tree, where the build copies the assets), the installed tree's
// share/vondra/assets beside the program's bin folder, then the source checkout it was built
// from. All absolute.
std::vector<std::filesystem::path> assetFolderCandidates(const AssetSearch& search);

// The assets folder, always absolute: $VONDRA_ASSETS_DIR when set (a relative one is taken from
// the working directory), else the first candidate that holds StreamingAssets, else the source
// checkout's (whose pictures are then reported missing where they are read).
std::filesystem::path findAssetFolder(const AssetSearch& search);

// The running program's path (from /proc/self/exe); empty when the system does not say.
std::filesystem::path runningExecutable();

// The streaming-assets folder of this run: findAssetFolder() for this process, then
// "StreamingAssets".
std::filesystem::path defaultStreamingAssets();

}  // namespace vondra::app
