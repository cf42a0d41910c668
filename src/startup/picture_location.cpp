#include "startup/picture_location.h"

namespace vondra {

bool isPlainGameId(std::string_view gameId) {
  return gameId.find('/') == std::string_view::npos &&
         gameId.find('\\') == std::string_view::npos && gameId.find("..") == std::string_view::npos;
}

std::optional<std::string> startupPictureLocation(const std::filesystem::path& streamingAssets,
                                                  std::string_view gameId,
                                                  std::string_view fileName) {
  if (!isPlainGameId(gameId)) return std::nullopt;
  std::string folder = streamingAssets.generic_string();
  // "file:///" stands for the root; the folder's own leading slash is not repeated.
  if (!folder.empty() && folder.front() == '/') folder.erase(0, 1);
  return "file:///" + folder + "/" + std::string(gameId) + std::string(fileName);
}

}  // namespace vondra
