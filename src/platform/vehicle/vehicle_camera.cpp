#include "platform/vehicle/vehicle_camera.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/car_controller.h"

namespace vondra::platform {

namespace {

const Vec3 kUp{0.0f, 1.0f, 0.0f};
// The ground probe starts this far over the camera's place, so a slope rising behind the car
// is found even when the eased camera has sunk into it; higher up would find roofs.
constexpr float kProbeHeadroom = 1.0f;
// Metres a second backwards that mean the car reverses (and forwards that it no longer does).
constexpr float kReverseSpeed = 0.5f;
// Reversing, the view's middle drops this share of `lookHeight` towards the ground behind the car.
constexpr float kReverseLookDown = 0.6f;

bool finite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A direction a camera can look along: not zero, not a NaN, not straight up or down.
bool viewable(const Vec3& direction) {
  if (!finite(direction)) return false;
  const float length = glm::length(direction);
  return length > 1e-4f && std::abs(direction.y / length) < 0.999f;
}

// The share of the way to close in `seconds` at `sharpness` per second; exponential, so many
// short frames close the same as one long one.
float easing(float sharpness, float seconds) {
  return 1.0f - std::exp(-std::max(sharpness, 0.0f) * std::max(seconds, 0.0f));
}

}  // namespace

const TypeInfo& VehicleCamera::staticType() {
  static const TypeInfo type = TypeBuilder<VehicleCamera>("VehicleCamera")
                                   .field("target", &VehicleCamera::target)
                                   .scalar("distance", &VehicleCamera::distance)
                                   .scalar("height", &VehicleCamera::height)
                                   .build();
  return type;
}

GameObject* VehicleCamera::findFollowed() {
  if (target != nullptr) return target;
  // The car found last time, while it is still the player's shown car; else a new search.
  GameObject* known = followed_.get();
  if (known != nullptr && known->activeInHierarchy() && !known->released() &&
      known->tag == "Player")
    return known;
  return engine().findWithTag("Player");
}

Vec3 VehicleCamera::keptAboveGround(Vec3 eye, const GameObject& car) const {
  float lowest = car.transform().position().y + minimumHeight;
  const Vec3 probe{eye.x, std::max(eye.y, lowest) + kProbeHeadroom, eye.z};
  const float reach = probe.y - (eye.y - minimumHeight);
  if (auto hit = engine().service<Physics>().raycast(probe, -kUp, reach)) {
    // Only what stands still is ground: not the car itself, not another car passing under.
    const bool onABody = hit->collider != nullptr && hit->collider->attachedRigidbody() != nullptr;
    if (!onABody) lowest = std::max(lowest, hit->point.y + minimumHeight);
  }
  eye.y = std::max(eye.y, lowest);
  return eye;
}

float VehicleCamera::forwardSpeed(const GameObject& car) {
  if (const auto* controller = car.getComponent<CarController>()) return controller->forwardSpeed();
  if (const auto* body = car.getComponent<Rigidbody>())
    return glm::dot(body->velocity, car.transform().forward());
  return 0.0f;
}

Vec3 VehicleCamera::drivenSince(const GameObject& car, const Vec3& focus, float seconds) const {
  const auto* body = car.getComponent<Rigidbody>();
  if (body == nullptr || !finite(lastFocus_)) return Vec3{0.0f};
  const Vec3 moved = focus - lastFocus_;
  // The physics steps of one frame move the car at most a step's length more than the frame's.
  const float reach =
      glm::length(body->velocity) * (seconds + 2.0f * engine().time().fixedDeltaTime) + 0.01f;
  return glm::length(moved) <= reach ? moved : Vec3{0.0f};
}

void VehicleCamera::onLateUpdate() {
  GameObject* car = findFollowed();
  // A new car is jumped to; the one followed already is eased after.
  const bool jump = car != followed_.get();
  followed_ = car != nullptr ? car->handle() : Handle<GameObject>{};
  if (car == nullptr) return;

  const Transform& followedTransform = car->transform();
  const Vec3 focus = followedTransform.position();
  const float seconds = engine().time().deltaTime;
  // Level with the ground, so a car that rolls or pitches does not tip the view; a car nose up
  // or down keeps the side the camera is on.
  Vec3 back = -followedTransform.forward();
  back.y = 0.0f;
  if (!viewable(back)) {
    back = transform().position() - focus;
    back.y = 0.0f;
  }
  back = viewable(back) ? glm::normalize(back) : Vec3{0.0f, 0.0f, -1.0f};

  // Reversing is told by the car's motion, with a dead band so a car at rest keeps its view.
  const float speed = std::isfinite(forwardSpeed(*car)) ? forwardSpeed(*car) : 0.0f;
  if (speed < -kReverseSpeed) reverseView_ = true;
  if (speed > kReverseSpeed) reverseView_ = false;
  if (jump) reversing_ = reverseView_ ? 1.0f : 0.0f;
  reversing_ += ((reverseView_ ? 1.0f : 0.0f) - reversing_) * easing(reverseSharpness, seconds);

  const Vec3 wanted = focus + back * distance + kUp * (height + reverseRise * reversing_);
  if (!finite(wanted)) return;

  Vec3 eye = wanted;
  if (!jump) {
    // Carried with the car as it drives, so it never trails behind; eased to its place.
    const Vec3 carried = transform().position() + drivenSince(*car, focus, seconds);
    eye = glm::mix(carried, wanted, easing(positionSharpness, seconds));
  }
  lastFocus_ = focus;
  eye = keptAboveGround(eye, *car);
  const Vec3 pivot = focus + kUp * lookHeight;
  if (keepInView) eye = unoccludedEye(engine().service<Physics>(), pivot, eye, *car, occlusion);
  transform().setPosition(eye);

  // Ahead of the car with its speed; reversing, down at the ground behind it.
  const float ahead = std::clamp(speed * lookAheadSeconds, 0.0f, maxLookAhead);
  const float along = ahead + (-reverseLookBehind - ahead) * reversing_;
  const Vec3 lookAt =
      focus - back * along + kUp * (lookHeight * (1.0f - kReverseLookDown * reversing_));
  const Vec3 wantedLook = lookAt - eye;
  // Right over the car, or nowhere to look along: the last view stays.
  if (distance <= 0.0f || !viewable(wantedLook)) {
    look_ = transform().forward();
    return;
  }
  Vec3 look = glm::normalize(wantedLook);
  if (!jump) {
    const Vec3 eased = glm::mix(look_, look, easing(rotationSharpness, seconds));
    if (viewable(eased)) look = glm::normalize(eased);
  }
  look_ = look;
  transform().setRotation(glm::quatLookAtLH(look, kUp));
}

}  // namespace vondra::platform
