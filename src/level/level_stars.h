#pragma once

#include <optional>
#include <string_view>

#include "level/park_alignment.h"

namespace vondra {

// What a completed level is scored on. A mode reads the parts it asks for.
struct LevelResult {
  float timeLeft = 1.0f;              // share of the time limit left, 0 to 1 (1: no limit)
  int hits = 0;                       // obstacles struck
  std::optional<ParkAlignment> park;  // how the car stood in its bay, when it parked in one
  int place = 0;                      // the player's place in a race, 1 first (0: not known)
  int coinsTaken = 0;
  int coinsOnTrack = 0;
};

// One row of a mode's table: the result earns the row's stars when it meets every bound.
struct StarRow {
  int stars;
  float minTimeLeft;  // share of the limit
  int maxHits;
  float maxOffset;  // metres off the bay's centre line
  float maxAngle;   // degrees to it
  float minCoins;   // share of the track's coins taken
  int maxPlace;     // 0: any place
};

// The stars of each mode, 1 to 3: the best row of its table the result meets, else 1 (every
// completed level pays one).
// "Parking": time left, hits and how straight and centred the car stands in the bay.
int parkingStars(const LevelResult& result);
// "Wash": the same, with more time and hits allowed for the longer road through the stations.
int washStars(const LevelResult& result);
// "Stunt": the track's coins taken, hits and time left.
int stuntStars(const LevelResult& result);
// "Race": the place.
int raceStars(const LevelResult& result);
// The table of the mode stored under "Mode" ("Wash", "Stunt", "Parking", "Race"); 1 for any
// other text.
int levelStars(std::string_view mode, const LevelResult& result);

}  // namespace vondra
