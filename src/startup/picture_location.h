#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vondra {

// Where a start-up picture is read from: the streaming-assets folder (a relative one taken from
// the working directory), "/", the stored game id, then the file name, as a "file:///"
// location. A game id that could lead out of that folder
// (a path separator or "..") gives nothing.
std::optional<std::string> startupPictureLocation(const std::filesystem::path& streamingAssets,
                                                  std::string_view gameId,
                                                  std::string_view fileName);

bool isPlainGameId(std::string_view gameId);

}  // namespace vondra
