#pragma once

#include <vector>

#include "platform/core/math.h"
#include "scenes/stunt/stunt_track.h"

namespace vondra::scenes {

// A place on a track: `metres` past point `node` of its line.
struct StuntSpot {
  int node;
  float metres = 0.0f;
};

struct StuntCoinSpot {
  StuntSpot at;
  float lateral = 0.0f;  // metres right of the line
  float lift = 0.0f;     // metres over the line (coins over a jump)
};

struct StuntTrapSpot {
  StuntSpot at;         // the trigger
  float behind = 6.0f;  // metres back to the gantry
  int balls = 3;
};

struct StuntObstacleSpot {
  StuntSpot at;
  float lateral = 0.0f;
  platform::Vec3 size{1.6f, 1.0f, 1.6f};
};

// One stunt level: its track, what stands on it and what the player reads.
struct StuntCourse {
  std::vector<StuntNode> nodes;  // the first is the car's start, on the ground
  std::vector<StuntSpot> gates;
  std::vector<StuntCoinSpot> coins;
  std::vector<StuntTrapSpot> traps;
  std::vector<StuntObstacleSpot> obstacles;
  int hitLimit = 0;  // 0: no hit limit
  platform::Color colour{1.0f};
  platform::Color gateColour{1.0f};
  const char* objective = "";
  const char* help = "";
};

// The eight courses, level 1 first.
const std::vector<StuntCourse>& stuntCourses();

}  // namespace vondra::scenes
