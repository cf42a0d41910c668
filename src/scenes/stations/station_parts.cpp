/*
 * Small builders that the stations are put together from: placed empties, triggers, solid boxes
 * and glowing markers. Positions are local to the parent, so a spot under a turned station follows
 * that station's axes.
 */
#include "scenes/stations/station_parts.h"

#include "platform/physics/box_collider.h"
#include "platform/render/glow.h"
#include "scenes/parts/primitive_shapes.h"

namespace vondra::scenes::stations {

using platform::GameObject;
using platform::Vec3;
using Shape = platform::MeshRenderer::Shape;

GameObject& placeAt(platform::Scene& scene, GameObject& parent, std::string name, const Spot& spot,
                    float height) {
  GameObject& object = scene.createObject(std::move(name), &parent);
  object.transform().localPosition = Vec3{spot.x, height, spot.z};
  object.transform().setLocalEulerAngles(Vec3{0.0f, spot.heading, 0.0f});
  return object;
}

void addTrigger(GameObject& object, const Vec3& size) {
  auto& box = object.addComponent<platform::BoxCollider>();
  box.isTrigger = true;
  box.size = size;
  // Raised by half the height: a trigger 2 high is centred at 1 and reaches from 0 to 2.
  box.center = Vec3{0.0f, size.y * 0.5f, 0.0f};
}

GameObject& solidBox(platform::Scene& scene, GameObject& parent, std::string name, const Vec3& size,
                     const Vec3& centre, std::shared_ptr<platform::Material> surface) {
  GameObject& box =
      shapeObject(scene, &parent, std::move(name), Shape::Box, size, centre, std::move(surface));
  // The same size goes to the shape and the collider, so the car stops where the box is drawn.
  box.addComponent<platform::BoxCollider>().size = size;
  return box;
}

void addMarkerPad(platform::Scene& scene, GameObject& marker, float width, float length,
                  const platform::Color& color) {
  // At 0.03 thick and centred 0.03 up, the pad spans 0.015 to 0.045, just clear of the ground. No
  // collider is added to pad or post here.
  shapeObject(scene, &marker, "Pad", Shape::Box, {width, 0.03f, length}, {0.0f, 0.03f, 0.0f},
              platform::glowing(plainSurface(marker.name + " pad", color)));
  // A post with a lamp so the marker can be seen down the street.
  shapeObject(scene, &marker, "Beacon", Shape::Cylinder, {0.25f, 3.0f, 0.25f},
              {width * 0.5f + 0.3f, 1.5f, 0.0f},
              platform::glowing(plainSurface(marker.name + " beacon", color)));
}

}  // namespace vondra::scenes::stations
