#include "platform/vehicle/wheel_slip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/vehicle/car_controller.h"

namespace vondra::platform {

namespace {
// Sideways slide from which a tyre starts to mark, and from which it marks at its darkest.
constexpr float kSlideFrom = 1.5f;
constexpr float kSlideFull = 5.0f;
// Braking marks the road from this hard a press and this speed, darkest from kBrakeFullSpeed.
constexpr float kHardBrake = 0.6f;
constexpr float kBrakeFromSpeed = 4.0f;
constexpr float kBrakeFullSpeed = 12.0f;
constexpr float kDegrees = 3.14159265f / 180.0f;
}  // namespace

WheelSlip wheelSlipOf(const CarController& car, const WheelCollider& wheel) {
  WheelSlip slip;
  slip.grounded = wheel.isGrounded;
  const GameObject& object = car.gameObject();
  const Transform& place = object.transform();
  const Vec3 up = wheel.isGrounded ? wheel.groundNormal : place.up();
  const Vec3 forward = place.forward();
  // The wheel turns about the car's up axis by its steering angle, as the physics turns it.
  const Quat steer = glm::angleAxis(wheel.steerAngle * kDegrees, place.up());
  Vec3 heading = steer * forward;
  heading -= up * glm::dot(heading, up);
  const float length = glm::length(heading);
  if (length < 1e-4f) return slip;
  slip.heading = heading / length;
  Vec3 velocity{0.0f};
  if (const auto* body = object.getComponent<Rigidbody>()) {
    const Vec3 centre = place.position() + place.rotation() * body->centerOfMass;
    velocity = body->velocity + glm::cross(body->angularVelocity, wheel.groundPoint - centre);
  }
  velocity -= up * glm::dot(velocity, up);
  slip.along = glm::dot(velocity, slip.heading);
  slip.across = glm::length(velocity - slip.heading * slip.along);
  return slip;
}

float skidStrength(const WheelSlip& slip, float brake) {
  if (!slip.grounded) return 0.0f;
  const float sliding =
      std::clamp((slip.across - kSlideFrom) / (kSlideFull - kSlideFrom), 0.0f, 1.0f);
  float braking = 0.0f;
  if (brake >= kHardBrake)
    braking =
        std::clamp((std::abs(slip.along) - kBrakeFromSpeed) / (kBrakeFullSpeed - kBrakeFromSpeed),
                   0.0f, 1.0f) *
        std::clamp(brake, 0.0f, 1.0f);
  return std::max(sliding, braking);
}

}  // namespace vondra::platform
