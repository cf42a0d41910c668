#include "platform/vehicle/car_controller.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace vondra::platform {

namespace {

constexpr std::size_t kFrontWheels = 2;
// Driving this fast on all four wheels, upright, the car is somewhere good to go back to.
constexpr float kGoodPlaceSpeed = 2.0f;
// The place to go back to is one from a second or two before: the very last one may be
// right at the wall the car then hit.
constexpr float kGoodPlaceAge = 1.0f;
// Wedged: this slow with two wheels or more in the air (a kerb under one wheel is no ledge).
constexpr float kWedgedSpeed = 0.3f;
// The throttle counts as held from here.
constexpr float kThrottleHeld = 0.5f;
// Lying further over than this (the car's up axis this close to level or below) counts as
// being on its side or roof.
constexpr float kUprightLimit = 0.3f;
// A car this slow with no throttle holds itself with the brakes, so it never creeps on a slope
// and stops where the player let go: parking is half of the game.
constexpr float kHoldSpeed = 0.4f;
constexpr float kHoldBrakeShare = 0.35f;
// Coasting slows the car as an engine would, a little more than a real one: a car let go of
// comes to rest in a few seconds instead of rolling down the street.
constexpr float kEngineBrakeShare = 0.15f;
// Over the last part of its top speed the engine's pull fades to nothing.
constexpr float kTopSpeedFade = 0.3f;
// The engine's pull by road speed, as the low gears give it: a quarter more pulling away,
// easing to the plain pull by this speed, so a car leaves the line briskly and then settles.
constexpr float kLaunchPull = 0.25f;
constexpr float kLaunchEndsAt = 10.0f;  // metres a second
// The engine takes this long to come up to full pull once the throttle goes down (and lets go
// at once), so a pressed key launches the car instead of kicking it.
constexpr float kPullRiseSeconds = 0.25f;

float pullAt(float speed) {
  return 1.0f + kLaunchPull * std::clamp(1.0f - std::abs(speed) / kLaunchEndsAt, 0.0f, 1.0f);
}

float fadeTowards(float speed, float limit) {
  if (limit <= 0.0f) return 0.0f;
  return std::clamp((limit - speed) / (limit * kTopSpeedFade), 0.0f, 1.0f);
}

bool finite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The heading alone, for setting a car back on its wheels.
Quat yawOnly(const Quat& rotation) {
  Vec3 forward = rotation * Vec3{0.0f, 0.0f, 1.0f};
  forward.y = 0.0f;
  if (glm::length(forward) < 1e-4f) return identityRotation();
  const float yaw = std::atan2(forward.x, forward.z);
  return glm::angleAxis(yaw, Vec3{0.0f, 1.0f, 0.0f});
}

}  // namespace

const TypeInfo& CarController::staticType() {
  using C = CarController;
  static const TypeInfo type = TypeBuilder<C>("CarController")
                                   .field("wheels", &C::wheels)
                                   .field("wheelMeshes", &C::wheelMeshes)
                                   .scalar("steer", &C::steer)
                                   .scalar("throttle", &C::throttle)
                                   .scalar("brake", &C::brake)
                                   .scalar("handbrake", &C::handbrake)
                                   .scalar("maxSpeed", &C::maxSpeed)
                                   .scalar("maxReverseSpeed", &C::maxReverseSpeed)
                                   .scalar("motorForce", &C::motorForce)
                                   .scalar("brakeForce", &C::brakeForce)
                                   .scalar("maxSteerAngle", &C::maxSteerAngle)
                                   .scalar("highSpeedSteerAngle", &C::highSpeedSteerAngle)
                                   .build();
  return type;
}

int CarController::groundedWheels() const {
  int grounded = 0;
  for (const WheelCollider* wheel : wheels)
    if (wheel != nullptr && wheel->isGrounded) ++grounded;
  return grounded;
}

void CarController::placeAt(const Vec3& position, const Quat& rotation) {
  transform().setPosition(position);
  transform().setRotation(rotation);
  body_ = getComponent<Rigidbody>();
  if (body_ != nullptr) {
    body_->velocity = Vec3{0.0f};
    body_->angularVelocity = Vec3{0.0f};
  }
  lastPosition_ = position;
  speed_ = forwardSpeed_ = 0.0f;
  upsideDownSeconds_ = 0.0f;
  engineLoad_ = 0.0f;
  progressFrom_ = position;
  stuckFor_ = 0.0f;
}

void CarController::onEnable() {
  body_ = getComponent<Rigidbody>();
  lastPosition_ = transform().position();
  // Until it has stood on its wheels, the place it was put is the place to go back to.
  if (!haveGroundPlace_ && finite(lastPosition_)) {
    haveGroundPlace_ = true;
    groundPosition_ = lastPosition_;
    groundRotation_ = yawOnly(transform().rotation());
  }
  speed_ = forwardSpeed_ = 0.0f;
  upsideDownSeconds_ = 0.0f;
}

void CarController::onDisable() {
  // Let go: nobody drives a disabled car.
  steer = throttle = brake = handbrake = 0.0f;
  steerAngle_ = 0.0f;
  engineLoad_ = 0.0f;
  for (WheelCollider* wheel : wheels) {
    if (wheel == nullptr) continue;
    wheel->motorTorque = 0.0f;
    wheel->brakeTorque = 0.0f;
    wheel->steerAngle = 0.0f;
  }
}

void CarController::onUpdate() {
  const float deltaTime = engine().time().deltaTime;
  if (body_ != nullptr && !body_->isKinematic) {
    forwardSpeed_ = glm::dot(body_->velocity, transform().forward());
  }
  applyToWheels(deltaTime);
  watchForRecovery(deltaTime);
}

void CarController::applyToWheels(float deltaTime) {
  const float wishSteer = std::clamp(std::isfinite(steer) ? steer : 0.0f, -1.0f, 1.0f);
  const float wishThrottle = std::clamp(std::isfinite(throttle) ? throttle : 0.0f, -1.0f, 1.0f);
  const float wishBrake = std::clamp(std::isfinite(brake) ? brake : 0.0f, 0.0f, 1.0f);
  const float wishHandbrake = std::clamp(std::isfinite(handbrake) ? handbrake : 0.0f, 0.0f, 1.0f);

  // Steering narrows with speed: full lock at walking pace, a few degrees at the top.
  const float speedShare =
      std::clamp(std::abs(forwardSpeed_) / std::max(maxSpeed, 1.0f), 0.0f, 1.0f);
  const float lock = maxSteerAngle + (highSpeedSteerAngle - maxSteerAngle) * speedShare;
  const float wishAngle = wishSteer * lock;
  const float turn = steerSpeed * deltaTime;
  steerAngle_ = std::clamp(wishAngle, steerAngle_ - turn, steerAngle_ + turn);

  // The pull comes up over a moment and drops with the throttle; changing direction starts it
  // from nothing again.
  const float wanted = std::abs(wishThrottle);
  const bool forwards = wishThrottle > 0.0f;
  if (wanted == 0.0f || forwards != engineForward_) engineLoad_ = 0.0f;
  engineForward_ = forwards;
  engineLoad_ = std::min(wanted, engineLoad_ + deltaTime / kPullRiseSeconds);
  const float load = std::copysign(engineLoad_, wishThrottle);

  float drive = 0.0f;  // newtons, all driven wheels together
  if (wishThrottle > 0.0f)
    drive = motorForce * load * pullAt(forwardSpeed_) * fadeTowards(forwardSpeed_, maxSpeed);
  else if (wishThrottle < 0.0f)
    drive = motorForce * load * 0.6f * pullAt(forwardSpeed_) *
            fadeTowards(-forwardSpeed_, maxReverseSpeed);

  float braking = brakeForce * wishBrake;  // newtons, all wheels together
  const bool coasting = wishThrottle == 0.0f;
  if (coasting && std::abs(forwardSpeed_) < kHoldSpeed)
    braking = std::max(braking, brakeForce * kHoldBrakeShare);
  else if (coasting)
    braking = std::max(braking, brakeForce * kEngineBrakeShare);

  std::size_t driven = 0;
  for (std::size_t i = 0; i < wheels.size(); ++i)
    if (wheels[i] != nullptr && ((i < kFrontWheels) ? frontWheelDrive : rearWheelDrive)) ++driven;

  for (std::size_t i = 0; i < wheels.size(); ++i) {
    WheelCollider* wheel = wheels[i];
    if (wheel == nullptr) continue;
    const bool front = i < kFrontWheels;
    const bool drives = front ? frontWheelDrive : rearWheelDrive;
    wheel->steerAngle = front ? steerAngle_ : 0.0f;
    wheel->motorTorque =
        drives && driven > 0 ? drive / static_cast<float>(driven) * wheel->radius : 0.0f;
    float wheelBrake = braking / static_cast<float>(wheels.size());
    if (!front) wheelBrake += brakeForce * 0.5f * wishHandbrake;
    wheel->brakeTorque = wheelBrake * wheel->radius;
  }
}

void CarController::watchForRecovery(float deltaTime) {
  if (body_ == nullptr || body_->isKinematic || deltaTime <= 0.0f) return;
  const Vec3 position = transform().position();
  const float upright = transform().up().y;
  if (position.y < worldFloor) {
    recover("fell below the world");
    return;
  }
  const bool allGrounded = groundedWheels() == static_cast<int>(wheels.size()) && !wheels.empty();
  // A place counts once the car drives on from it: standing against a wall is no good place.
  if (allGrounded && upright > 0.9f && finite(position) &&
      std::abs(forwardSpeed_) > kGoodPlaceSpeed) {
    goodPlaceAge_ += deltaTime;
    if (!haveCandidate_ || goodPlaceAge_ >= kGoodPlaceAge) {
      if (haveCandidate_) {
        haveGroundPlace_ = true;
        groundPosition_ = candidatePosition_;
        groundRotation_ = candidateRotation_;
      }
      haveCandidate_ = true;
      candidatePosition_ = position;
      candidateRotation_ = yawOnly(transform().rotation());
      goodPlaceAge_ = 0.0f;
    }
  }
  if (upright < kUprightLimit && groundedWheels() == 0)
    upsideDownSeconds_ += deltaTime;
  else
    upsideDownSeconds_ = 0.0f;
  if (upsideDownSeconds_ >= recoverAfterSeconds) {
    recover("lay on its roof or side");
    return;
  }
  watchForStuck(position, deltaTime);
}

void CarController::watchForStuck(const Vec3& position, float deltaTime) {
  const bool pushing = std::abs(throttle) >= kThrottleHeld;
  const bool wedged = !wheels.empty() && groundedWheels() + 2 <= static_cast<int>(wheels.size()) &&
                      speed_ < kWedgedSpeed;
  if ((!pushing && !wedged) || glm::length(position - progressFrom_) > stuckDistance) {
    progressFrom_ = position;
    stuckFor_ = 0.0f;
    return;
  }
  stuckFor_ += deltaTime;
  if (stuckFor_ >= stuckSeconds) recover(pushing ? "was stuck" : "was wedged");
}

void CarController::resetToRoad() {
  recover("was reset");
}

void CarController::recover(const char* why) {
  const Vec3 place = haveGroundPlace_ ? groundPosition_ : transform().position();
  const Quat heading = haveGroundPlace_ ? groundRotation_ : yawOnly(transform().rotation());
  engine().log().write("CarController: " + gameObject().name + " " + why +
                       "; set back on its wheels at its last good place");
  // A little above the ground, so the wheels settle onto it instead of starting in it.
  placeAt(place + Vec3{0.0f, 0.3f, 0.0f}, heading);
}

void CarController::onLateUpdate() {
  const Vec3 position = transform().position();
  const float seconds = engine().time().deltaTime;
  // A paused game keeps showing the speed it had.
  if (seconds > 0.0f) {
    if (body_ != nullptr && !body_->isKinematic && finite(body_->velocity))
      speed_ = glm::length(body_->velocity);
    else
      speed_ = glm::length(position - lastPosition_) / seconds;
    if (body_ == nullptr || body_->isKinematic) {
      const Vec3 moved = position - lastPosition_;
      forwardSpeed_ = glm::dot(moved, transform().forward()) / seconds;
    }
  }
  lastPosition_ = position;
  showWheels();
}

void CarController::showWheels() {
  if (meshBaseRotations_.size() != wheelMeshes.size()) {
    meshBaseRotations_.clear();
    for (GameObject* mesh : wheelMeshes)
      meshBaseRotations_.push_back(mesh != nullptr ? mesh->transform().localRotation
                                                   : identityRotation());
  }
  const Quat carRotation = transform().rotation();
  for (std::size_t i = 0; i < wheels.size() && i < wheelMeshes.size(); ++i) {
    WheelCollider* wheel = wheels[i];
    GameObject* mesh = wheelMeshes[i];
    if (wheel == nullptr || mesh == nullptr) continue;
    const glm::mat4 wheelToWorld = wheel->transform().localToWorld();
    const Vec3 hub = Vec3(wheelToWorld * glm::vec4(wheel->hubPosition(), 1.0f));
    mesh->transform().setPosition(hub);
    // The mesh keeps the rotation it was built with (a cylinder on its side), turned by the
    // steering about the car's up axis and by the spin about the axle.
    const Quat steerTurn = glm::angleAxis(glm::radians(wheel->steerAngle), Vec3{0.0f, 1.0f, 0.0f});
    const Quat spin = glm::angleAxis(glm::radians(wheel->spinDegrees), Vec3{1.0f, 0.0f, 0.0f});
    mesh->transform().setRotation(carRotation * steerTurn * spin * meshBaseRotations_[i]);
  }
}

}  // namespace vondra::platform
