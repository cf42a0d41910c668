#pragma once

#include <string>
#include <string_view>

namespace vondra::app {
class GameSession;
}

namespace vondra::test {

// Completes the level the running level scene of `mode` ("Wash", "Stunt", "Parking" or "Race")
// plays, the way the player's car does: its four wheel markers into the parking bay, its body
// into the final zone or the goal zone, the car across the finish. Runs the frames that takes
// (at most 10 s of game time). Returns why it could not, or "" once the level is complete.
std::string completeLevel(app::GameSession& session, std::string_view mode);

}  // namespace vondra::test
