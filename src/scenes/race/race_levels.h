#pragma once

#include <array>
#include <vector>

#include "scenes/race/race_course.h"

namespace vondra::scenes {

// The eight races of "RacingScene", as a designer tunes them.
struct RaceLevel {
  std::vector<GridJunction> turns;      // the course: start, the turns, finish
  std::array<float, 3> opponentSpeeds;  // the opponents' pace on the straights, m/s
  float opponentTurnSpeed = 8.0f;       // theirs through a right-angle turn, m/s
  int waterEvery = 0;                   // every n-th closed side street is flooded (0: none)
  int pitEvery = 0;                     // every n-th is dug up (0: none); a pit wins over water
};

const std::vector<RaceLevel>& raceLevels();

// The player's autopilot on a race: its pace on the straights and through a right-angle turn.
inline constexpr float kRacingSpeed = 25.0f;
inline constexpr float kRacingTurnSpeed = 9.5f;

// The four lanes of the grid and of the racing lines, metres right of the street's centre;
// the player takes lane kPlayerLane, the opponents the others in order.
inline constexpr std::array<float, 4> kLanes{-3.6f, -1.2f, 1.2f, 3.6f};
inline constexpr int kPlayerLane = 1;
// The grid: opponents 0 and 1 on the front row, the player and opponent 2 on the second.
inline constexpr float kFrontRow = 5.0f;  // metres behind the start line
inline constexpr float kSecondRow = 13.0f;

// Which hazard closed side street number `index` (counted over the race) of `level` gets.
Closure closureFor(const RaceLevel& level, int index);

}  // namespace vondra::scenes
