#pragma once

#include <filesystem>
#include <string_view>

namespace vondra::app {

// The version this binary was built as.
std::string_view versionText();

// The streaming-assets folder: $VONDRA_ASSETS_DIR/StreamingAssets when that is set (an installed
// game, or a copy of the assets elsewhere), else the source tree's assets folder.
std::filesystem::path defaultStreamingAssets();

}  // namespace vondra::app
