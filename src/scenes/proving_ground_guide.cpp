/*
 * Gives an autopilot its targets in order: the object this component sits on, then `parkingBox`.
 * The trigger callback sets `gatePassed_`, which switches both target and speed. The end of the
 * run is found only when finished() is called; it latches `finished_`, and nextTarget() returns
 * null from then on.
 */
#include "scenes/proving_ground_guide.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "scenes/cars/car_model.h"

namespace vondra::scenes {

using platform::GameObject;
using platform::Vec3;

const platform::TypeInfo& ProvingGroundGuide::staticType() {
  static const platform::TypeInfo type =
      platform::TypeBuilder<ProvingGroundGuide>("ProvingGroundGuide")
          .field("parkingBox", &ProvingGroundGuide::parkingBox)
          .field("car", &ProvingGroundGuide::car)
          .scalar("gatePassed", &ProvingGroundGuide::gatePassed_)
          .build();
  return type;
}

GameObject* ProvingGroundGuide::theCar() const {
  return car != nullptr ? car : engine().findWithTag("Player");
}

GameObject* ProvingGroundGuide::nextTarget() {
  if (finished_) return nullptr;
  return gatePassed_ ? parkingBox : &gameObject();
}

float ProvingGroundGuide::targetSpeed() {
  return gatePassed_ ? parkingSpeed : gateSpeed;
}

void ProvingGroundGuide::onTriggerEnter(platform::Collider& other) {
  const platform::Rigidbody* body = other.attachedRigidbody();
  const GameObject* driven = theCar();
  // Compared through the rigidbody's object, so a collider on a child of the car counts too, while
  // other bodies leave the gate unpassed.
  if (body != nullptr && driven != nullptr && &body->gameObject() == driven) gatePassed_ = true;
}

bool ProvingGroundGuide::parkedInTheBox(const GameObject& driven) const {
  const auto* area =
      parkingBox != nullptr ? parkingBox->getComponent<platform::BoxCollider>() : nullptr;
  if (area == nullptr) return false;
  const platform::Transform& box = parkingBox->transform();
  const auto inside = [&](const Vec3& world) {
    // In the box's own axes; the height does not matter for a box painted on the ground.
    const Vec3 local =
        glm::inverse(box.rotation()) * (world - box.position()) / box.localScale.value() -
        area->center;
    // With a collider 3.6 wide and 7 long, a point may lie up to 1.8 across and 3.5 along from its
    // centre, edges included.
    return std::abs(local.x) <= area->size.x * 0.5f && std::abs(local.z) <= area->size.z * 0.5f;
  };
  bool anyMarker = false;
  for (const char* side : kWheelSides) {
    const GameObject* marker = driven.findChild(side);
    if (marker == nullptr) continue;
    anyMarker = true;
    if (!inside(marker->transform().position())) return false;
  }
  // Markers that are missing are skipped; with none at all, the car's own origin stands in for
  // them.
  return anyMarker || inside(driven.transform().position());
}

bool ProvingGroundGuide::finished() {
  if (finished_ || !gatePassed_) return finished_;
  const GameObject* driven = theCar();
  if (driven == nullptr) return false;
  const auto* body = driven->getComponent<platform::Rigidbody>();
  // A car without a Rigidbody has no speed to test and counts as still.
  const bool still = body == nullptr || glm::length(body->velocity) < stillSpeed;
  finished_ = still && parkedInTheBox(*driven);
  return finished_;
}

}  // namespace vondra::scenes
