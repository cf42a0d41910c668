#include "platform/vehicle/auto_driver.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/engine.h"
#include "platform/vehicle/car_controller.h"

namespace vondra::platform {

namespace {

// The deceleration it plans its stops with, metres a second squared: well inside what every
// car's brakes give, so it never overshoots a parking bay.
constexpr float kPlannedDeceleration = 3.0f;
// Throttle per metre a second of speed missing, and brake per metre a second too fast.
constexpr float kThrottleGain = 0.35f;
constexpr float kBrakeGain = 0.25f;
// Stuck: asking for speed and getting none for this long, then backing out for that long.
constexpr float kStuckAfterSeconds = 1.5f;
constexpr float kBackOutSeconds = 2.5f;
constexpr float kDetourSeconds = 3.0f;
// Stuck again this soon after a detour, it keeps to the side it chose.
constexpr float kKeepSideSeconds = 8.0f;
constexpr float kStillSpeed = 0.3f;

Vec3 flat(Vec3 v) {
  v.y = 0.0f;
  return v;
}

// The angle from `forward` to `towards` about the up axis, radians, positive to the right.
float headingError(const Vec3& forward, const Vec3& towards) {
  const Vec3 f = flat(forward);
  const Vec3 t = flat(towards);
  if (glm::length(f) < 1e-5f || glm::length(t) < 1e-5f) return 0.0f;
  return std::atan2(glm::cross(f, t).y, glm::dot(f, t));
}

}  // namespace

const TypeInfo& AutoDriver::staticType() {
  using D = AutoDriver;
  static const TypeInfo type = TypeBuilder<D>("AutoDriver")
                                   .field("waypoints", &D::waypoints)
                                   .field("target", &D::target)
                                   .op("restart", &D::restart)
                                   .scalar("targetSpeed", &D::targetSpeed)
                                   .scalar("cornerSpeed", &D::cornerSpeed)
                                   .scalar("arriveDistance", &D::arriveDistance)
                                   .scalar("loop", &D::loop)
                                   .build();
  return type;
}

CarController* AutoDriver::car() {
  if (car_ == nullptr || &car_->gameObject() != &gameObject()) car_ = getComponent<CarController>();
  return car_;
}

GameObject* AutoDriver::currentGoal() const {
  if (!waypoints.empty()) return waypoint_ < waypoints.size() ? waypoints[waypoint_] : nullptr;
  return target;
}

void AutoDriver::restart() {
  waypoint_ = 0;
  arrived_ = false;
  stuckSeconds_ = reverseSeconds_ = detourSeconds_ = 0.0f;
}

void AutoDriver::onEnable() {
  stuckSeconds_ = reverseSeconds_ = detourSeconds_ = 0.0f;
}

void AutoDriver::onDisable() {
  if (!drives) return;
  if (CarController* controller = car())
    controller->steer = controller->throttle = controller->brake = controller->handbrake = 0.0f;
}

float AutoDriver::speedFor(const Vec3& position, const Vec3& goal) const {
  float wanted = targetSpeed;
  const bool lastPoint = waypoints.empty() || (!loop && waypoint_ + 1 >= waypoints.size());
  if (lastPoint && stopAtGoal) {
    const float left = std::max(0.0f, glm::length(flat(goal - position)) - arriveDistance);
    wanted = std::min(wanted, std::sqrt(2.0f * kPlannedDeceleration * left) + 0.6f);
  }
  // The turn after this waypoint: slow down before reaching it.
  if (!lastPoint && !waypoints.empty()) {
    const std::size_t next = (waypoint_ + 1) % waypoints.size();
    GameObject* after = waypoints[next];
    if (after != nullptr) {
      const Vec3 in = flat(goal - position);
      const Vec3 out = flat(after->transform().position() - goal);
      const float bend = std::abs(headingError(in, out));
      const float share = std::clamp(bend / glm::radians(90.0f), 0.0f, 1.0f);
      const float cornerLimit = targetSpeed + (cornerSpeed - targetSpeed) * share;
      const float distance = glm::length(in);
      const float brakingRoom =
          std::sqrt(cornerLimit * cornerLimit +
                    2.0f * kPlannedDeceleration * std::max(0.0f, distance - waypointRadius));
      wanted = std::min(wanted, brakingRoom);
    }
  }
  return wanted;
}

void AutoDriver::steerTowards(CarController& controller, const Vec3& goal, float wantedSpeed) {
  const Vec3 position = transform().position();
  const float error = headingError(transform().forward(), goal - position);
  const float lock = glm::radians(std::max(controller.maxSteerAngle, 1.0f));
  const float distance = glm::length(flat(goal - position));

  // A goal close behind is reached backwards rather than round a loop it has no room for.
  const bool behind = std::abs(error) > glm::radians(110.0f) && distance < 10.0f;
  if (behind) {
    // Backing up, the wheels turn the car the other way round: steering left swings the tail
    // to the right.
    const float tailError = headingError(-transform().forward(), goal - position);
    controller.steer = std::clamp(-tailError / lock, -1.0f, 1.0f);
    const float speed = -controller.forwardSpeed();
    const float want = std::min(3.0f, wantedSpeed);
    controller.throttle =
        speed < want ? -std::clamp((want - speed) * kThrottleGain, 0.2f, 1.0f) : 0.0f;
    controller.brake = 0.0f;
    return;
  }
  controller.steer = std::clamp(error / lock, -1.0f, 1.0f);
  // Tight turns are taken slower whatever the plan says.
  const float turnShare = std::clamp(std::abs(error) / glm::radians(60.0f), 0.0f, 1.0f);
  const float want = std::min(wantedSpeed, wantedSpeed + (cornerSpeed - wantedSpeed) * turnShare);
  const float speed = controller.forwardSpeed();
  if (speed < want) {
    controller.throttle = std::clamp((want - speed) * kThrottleGain, 0.0f, 1.0f);
    controller.brake = 0.0f;
  } else {
    controller.throttle = 0.0f;
    controller.brake = std::clamp((speed - want) * kBrakeGain, 0.0f, 1.0f);
  }
}

void AutoDriver::onUpdate() {
  CarController* controller = car();
  if (controller == nullptr) return;
  if (drives) {
    decide(*controller);
    wish_ = {controller->steer, controller->throttle, controller->brake};
    return;
  }
  // Decided on the car's own controls, then handed back as they were.
  const Wish before{controller->steer, controller->throttle, controller->brake};
  const float handbrake = controller->handbrake;
  decide(*controller);
  wish_ = {controller->steer, controller->throttle, controller->brake};
  controller->steer = before.steer;
  controller->throttle = before.throttle;
  controller->brake = before.brake;
  controller->handbrake = handbrake;
}

void AutoDriver::decide(CarController& car) {
  CarController* controller = &car;
  const float deltaTime = engine().time().deltaTime;
  controller->handbrake = 0.0f;

  GameObject* goal = currentGoal();
  if (goal == nullptr) {
    controller->steer = controller->throttle = 0.0f;
    controller->brake = 1.0f;
    return;
  }
  const Vec3 position = transform().position();
  Vec3 goalPosition = goal->transform().position();
  float distance = glm::length(flat(goalPosition - position));

  // Waypoints are passed, not stopped at: take the next one once close.
  if (!waypoints.empty() && distance < waypointRadius &&
      (loop || waypoint_ + 1 < waypoints.size())) {
    waypoint_ = (waypoint_ + 1) % waypoints.size();
    goal = currentGoal();
    if (goal == nullptr) return;
    goalPosition = goal->transform().position();
    distance = glm::length(flat(goalPosition - position));
  }

  const bool lastPoint = waypoints.empty() || (!loop && waypoint_ + 1 >= waypoints.size());
  if (lastPoint && stopAtGoal && distance < arriveDistance) {
    controller->steer = controller->throttle = 0.0f;
    controller->brake = 1.0f;
    arrived_ = std::abs(controller->forwardSpeed()) < kStillSpeed;
    return;
  }
  arrived_ = false;

  if (reverseSeconds_ > 0.0f) {
    // Backing out of whatever stopped it, wheels turned to swing the nose to one side.
    reverseSeconds_ -= deltaTime;
    if (reverseSeconds_ <= 0.0f) detourSeconds_ = kDetourSeconds;
    controller->steer = detourSide_;
    controller->throttle = -0.7f;
    controller->brake = 0.0f;
    return;
  }
  if (detourSeconds_ > 0.0f) {
    // Then forwards past it on that side before heading for the goal again.
    detourSeconds_ -= deltaTime;
    controller->steer = -detourSide_;
    controller->throttle = controller->forwardSpeed() < 5.0f ? 0.7f : 0.0f;
    controller->brake = 0.0f;
    return;
  }

  sinceDetour_ += deltaTime;
  steerTowards(*controller, goalPosition, speedFor(position, goalPosition));

  const bool pushing = std::abs(controller->throttle) > 0.25f;
  if (pushing && controller->speed() < kStillSpeed)
    stuckSeconds_ += deltaTime;
  else
    stuckSeconds_ = 0.0f;
  if (stuckSeconds_ > kStuckAfterSeconds) {
    stuckSeconds_ = 0.0f;
    if (controller->throttle > 0.0f) {
      // Away from the side the goal lies on, so the detour opens towards it.
      if (sinceDetour_ > kKeepSideSeconds) {
        const float error = headingError(transform().forward(), goalPosition - position);
        detourSide_ = error >= 0.0f ? -1.0f : 1.0f;
      }
      sinceDetour_ = 0.0f;
      reverseSeconds_ = kBackOutSeconds;
    } else {
      // Stuck while backing up: forwards out of it instead.
      detourSeconds_ = kDetourSeconds;
    }
  }
}

}  // namespace vondra::platform
