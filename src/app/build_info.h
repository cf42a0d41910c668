#pragma once

#include <string_view>

namespace vondra::app {

// The version this binary was built as.
std::string_view versionText();

}  // namespace vondra::app
