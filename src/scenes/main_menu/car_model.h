#pragma once

#include <string>

#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace vondra::scenes {

// The look of a showroom car, in metres. The car faces +z; its wheels stand on y = 0.
struct CarLook {
  platform::Color paint;
  platform::Vec3 body;      // width, height, length of the lower body
  platform::Vec3 cabin;     // width, height, length of the cabin on top of it
  float cabinShift = 0.0f;  // cabin centre along the length (+ towards the nose)
  float wheelRadius = 0.34f;
  float wheelWidth = 0.24f;
  float wheelBase = 2.6f;  // distance between the axles
  float groundClearance = 0.2f;
  bool openBed = false;  // a pickup: the body behind the cabin is an open load bed
  bool spoiler = false;  // a wing over the tail
};

// A car model of primitive shapes under `parent`: "Body", "Cabin", glass "Windshield",
// "RearWindow", "WindowL" and "WindowR", four wheels "WheelFL" ... with hubs, head and tail
// lights, and the bed or wing the look asks for.
platform::GameObject& buildCarModel(platform::Scene& scene, platform::GameObject* parent,
                                    std::string name, const CarLook& look);

}  // namespace vondra::scenes
