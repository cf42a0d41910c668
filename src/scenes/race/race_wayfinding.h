#pragma once

#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace vondra::scenes {

class RaceGuide;
struct RaceCourse;

// What shows a racer the way: the car's arrow led along the player's racing line, a column of
// light over the finish, and at each turn a chevron board on the far kerb of the junction,
// facing the racer as they come in, its chevrons pointing the way the race turns.
void addRaceWayfinding(platform::Scene& scene, platform::GameObject& content, RaceGuide& guide,
                       const RaceCourse& course, float roadHalfWidth);

// True when a driver going along `in` turns right to go along `out` (both level).
bool turnsRight(const platform::Vec3& in, const platform::Vec3& out);

}  // namespace vondra::scenes
