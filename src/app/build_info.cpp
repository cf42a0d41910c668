/*
 * Returns the version macro set at build time, or "unknown" without one.
 */
#include "app/build_info.h"

#ifndef VONDRA_VERSION
#define VONDRA_VERSION "unknown"
#endif

namespace vondra::app {

std::string_view versionText() {
  return VONDRA_VERSION;
}

}  // namespace vondra::app
