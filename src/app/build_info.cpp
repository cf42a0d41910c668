#include "app/build_info.h"

#include <cstdlib>

#ifndef VONDRA_VERSION
#define VONDRA_VERSION "unknown"
#endif
#ifndef VONDRA_ASSETS_DIR
#define VONDRA_ASSETS_DIR "assets"
#endif

namespace vondra::app {

std::string_view versionText() {
  return VONDRA_VERSION;
}

std::filesystem::path defaultStreamingAssets() {
  const char* fromEnvironment = std::getenv("VONDRA_ASSETS_DIR");
  const std::filesystem::path assets = fromEnvironment != nullptr && *fromEnvironment != '\0'
                                           ? std::filesystem::path(fromEnvironment)
                                           : std::filesystem::path(VONDRA_ASSETS_DIR);
  return assets / "StreamingAssets";
}

}  // namespace vondra::app
