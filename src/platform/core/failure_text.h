#pragma once

#include <string>

namespace vondra::platform {

// The message of the exception being handled; call only inside a catch block.
std::string failureText();

}  // namespace vondra::platform
