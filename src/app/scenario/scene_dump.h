#pragma once

#include <ostream>

namespace vondra::app {
class GameSession;
}

namespace vondra::app::scenario {

// Prints the loaded and the persistent scene as trees (names, active flags, component types),
// the stored settings and the last log lines: what a script author needs to write references.
void dumpSession(GameSession& session, std::ostream& out);

}  // namespace vondra::app::scenario
