#pragma once

#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/render/material.h"

namespace vondra::scenes::stations {

// A point in the city (metres, see scenes/city/city_layout.h) with the way a car there faces.
struct Spot {
  float x;
  float z;
  float heading;  // degrees about the up axis, 0 facing +z
};

// An empty object under `parent` at `spot`.
platform::GameObject& placeAt(platform::Scene& scene, platform::GameObject& parent,
                              std::string name, const Spot& spot, float height = 0.0f);
// A box trigger of `size` on `object`, its bottom on the object's ground.
void addTrigger(platform::GameObject& object, const platform::Vec3& size);
// A drawn box that cars cannot drive through: a child of `parent` at `centre`.
platform::GameObject& solidBox(platform::Scene& scene, platform::GameObject& parent,
                               std::string name, const platform::Vec3& size,
                               const platform::Vec3& centre,
                               std::shared_ptr<platform::Material> surface);
// A glowing pad on the ground that marks where the car goes next.
void addMarkerPad(platform::Scene& scene, platform::GameObject& marker, float width, float length,
                  const platform::Color& color);

}  // namespace vondra::scenes::stations
