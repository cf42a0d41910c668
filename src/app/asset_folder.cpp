/*
 * Finds the assets folder from the environment, the program's location and a path fixed at build
 * time. defaultStreamingAssets fills an AssetSearch from the process, and findAssetFolder decides
 * from that struct and what is on disk, so the choice can be tried with other inputs.
 */
#include "app/asset_folder.h"

#include <cstdlib>
#include <system_error>

#ifndef VONDRA_ASSETS_DIR
// Used when the build defines no path; being relative, it is resolved against the working
// directory.
#define VONDRA_ASSETS_DIR "assets"
#endif

namespace vondra::app {

namespace fs = std::filesystem;

namespace {

constexpr const char* kStreamingAssets = "StreamingAssets";

// `path` made absolute against `base` (or the working directory when `base` is empty), with
// "." and ".." taken out, so that it still names the same folder when put behind "file:///".
fs::path absoluteFrom(const fs::path& base, const fs::path& path) {
  // Without this, an empty path joined to the base would name the base folder itself.
  if (path.empty()) return path;
  fs::path whole = path;
  if (whole.is_relative()) {
    std::error_code ec;
    const fs::path from = base.empty() ? fs::current_path(ec) : base;
    whole = from / path;
  }
  // Works on the text alone, so the folder need not exist: "../a/./b" against "/w" gives "/a/b".
  return whole.lexically_normal();
}

bool holdsStreamingAssets(const fs::path& folder) {
  std::error_code ec;
  // The error_code overload makes a folder that cannot be examined count as not holding the
  // assets, instead of throwing.
  return fs::is_directory(folder / kStreamingAssets, ec);
}

}  // namespace

std::vector<fs::path> assetFolderCandidates(const AssetSearch& search) {
  std::vector<fs::path> candidates;
  if (!search.executable.empty()) {
    const fs::path programFolder =
        absoluteFrom(search.workingDirectory, search.executable).parent_path();
    candidates.push_back(programFolder / "assets");
    // For a program at /opt/v/bin/game this gives /opt/v/share/vondra/assets, and the line before
    // gives /opt/v/bin/assets.
    candidates.push_back((programFolder / ".." / "share" / "vondra" / "assets").lexically_normal());
  }
  if (!search.builtIn.empty())
    candidates.push_back(absoluteFrom(search.workingDirectory, search.builtIn));
  return candidates;
}

fs::path findAssetFolder(const AssetSearch& search) {
  // A variable set to an empty string counts as unset. A set one wins without a check for
  // StreamingAssets, so a mistyped folder is not silently replaced by another.
  if (!search.fromEnvironment.empty())
    return absoluteFrom(search.workingDirectory, fs::path(search.fromEnvironment));
  const std::vector<fs::path> candidates = assetFolderCandidates(search);
  for (const fs::path& candidate : candidates)
    if (holdsStreamingAssets(candidate)) return candidate;
  return absoluteFrom(search.workingDirectory, search.builtIn);
}

fs::path runningExecutable() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  // An empty result makes assetFolderCandidates leave out both places derived from the program.
  return ec ? fs::path() : self;
}

fs::path defaultStreamingAssets() {
  AssetSearch search;
  // getenv returns null for an unset variable, which must not be assigned to a std::string.
  if (const char* fromEnvironment = std::getenv("VONDRA_ASSETS_DIR"))
    search.fromEnvironment = fromEnvironment;
  std::error_code ec;
  search.workingDirectory = fs::current_path(ec);
  search.executable = runningExecutable();
  search.builtIn = VONDRA_ASSETS_DIR;
  return findAssetFolder(search) / kStreamingAssets;
}

}  // namespace vondra::app
