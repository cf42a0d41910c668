#include "platform/vehicle/vehicle_camera.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine.h"

namespace vondra::platform {

const TypeInfo& VehicleCamera::staticType() {
  static const TypeInfo type =
      TypeBuilder<VehicleCamera>("VehicleCamera").field("target", &VehicleCamera::target).build();
  return type;
}

void VehicleCamera::onLateUpdate() {
  if (target == nullptr) return;
  const Transform& followed = target->transform();
  // Level with the ground, so a car that rolls or pitches does not tip the view.
  Vec3 back = -followed.forward();
  back.y = 0.0f;
  if (glm::length(back) < 1e-4f) back = Vec3{0.0f, 0.0f, -1.0f};
  back = glm::normalize(back);
  const Vec3 focus = followed.position();
  const Vec3 eye = focus + back * distance + Vec3{0.0f, height, 0.0f};
  transform().setPosition(eye);
  const Vec3 look = focus - eye;
  if (glm::length(look) > 1e-4f)
    transform().setRotation(glm::quatLookAtLH(glm::normalize(look), Vec3{0.0f, 1.0f, 0.0f}));
}

}  // namespace vondra::platform
