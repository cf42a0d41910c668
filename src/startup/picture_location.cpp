#include "startup/picture_location.h"

#include <system_error>

namespace vondra {

bool isPlainGameId(std::string_view gameId) {
  return gameId.find('/') == std::string_view::npos &&
         gameId.find('\\') == std::string_view::npos && gameId.find("..") == std::string_view::npos;
}

std::optional<std::string> startupPictureLocation(const std::filesystem::path& streamingAssets,
                                                  std::string_view gameId,
                                                  std::string_view fileName) {
  if (!isPlainGameId(gameId)) return std::nullopt;
  // A relative folder is taken from the working directory: behind "file:///" it would be read
  // from the root instead.
  std::filesystem::path whole = streamingAssets;
  if (!whole.empty() && whole.is_relative()) {
    std::error_code ec;
    whole = (std::filesystem::current_path(ec) / whole).lexically_normal();
  }
  std::string folder = whole.generic_string();
  // "file:///" stands for the root; the folder's own leading slash is not repeated.
  if (!folder.empty() && folder.front() == '/') folder.erase(0, 1);
  return "file:///" + folder + "/" + std::string(gameId) + std::string(fileName);
}

}  // namespace vondra
