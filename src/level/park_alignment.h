#pragma once

#include <string>

#include "platform/core/math.h"

namespace vondra::platform {
class GameObject;
}

namespace vondra {

// How well a car stands in the bay it completed: how far its centre is from the bay's centre
// line (the line along the bay through its middle), and its angle to that line. A bay can be
// entered nose first or tail first, so both count as straight: the angle runs from 0 (straight,
// either way round) to 90 degrees (across the bay).
struct ParkAlignment {
  float offset = 0.0f;  // metres, 0 or more
  float angle = 0.0f;   // degrees, 0 to 90
};

// `bayAxis` is the bay's length direction; heights do not count.
ParkAlignment measureAlignment(const platform::Vec3& carPosition, const platform::Vec3& carForward,
                               const platform::Vec3& bayCentre, const platform::Vec3& bayAxis);
// The car's root against a bay object whose forward is its length direction: its centre is
// the centre of its box collider when it has one, else its position.
ParkAlignment measureAlignment(const platform::GameObject& car, const platform::GameObject& bay);

enum class ParkVerdict { Perfect, Good, OffCentre, Askew };

// A park within both limits of a verdict earns it.
inline constexpr float kPerfectOffset = 0.25f;  // metres
inline constexpr float kPerfectAngle = 4.0f;    // degrees
inline constexpr float kGoodOffset = 0.6f;
inline constexpr float kGoodAngle = 10.0f;

ParkVerdict verdictOf(const ParkAlignment& park);
// "Perfect park", "Good park", "A bit off centre", "A bit askew".
const char* verdictText(ParkVerdict verdict);
// "Centred 0.12 m, straight 2°": the offset to the centimetre, the angle to the degree.
std::string alignmentText(const ParkAlignment& park);

}  // namespace vondra
