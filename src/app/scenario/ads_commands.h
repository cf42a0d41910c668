#pragma once

#include <vector>

#include "app/scenario/command.h"

namespace vondra::app::scenario {

// `ads ...` and `expect ads ...`: steer the scripted ads SDK and check what it saw.
std::vector<Command> adsCommands();

}  // namespace vondra::app::scenario
