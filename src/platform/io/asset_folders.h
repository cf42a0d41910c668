#pragma once

#include <filesystem>

namespace vondra::platform {

// Where the game's files live (a service: engine().service<AssetFolders>()); the owner of the
// engine sets them. streamingAssets holds the pictures read at run time; persistentData is the
// player's data directory (settings, analytics).
class AssetFolders {
 public:
  std::filesystem::path streamingAssets;
  std::filesystem::path persistentData;
};

}  // namespace vondra::platform
