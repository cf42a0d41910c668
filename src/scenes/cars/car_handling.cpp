#include "scenes/cars/car_handling.h"

namespace vondra::scenes {

namespace {

// ---- Tuning: every car's handling comes from these numbers ----

// Weight from the car's outer box (width x length x body and cabin height): about 1100 kg for
// the hatch, 1900 kg for the pickup and the SUV.
constexpr float kBaseMass = 150.0f;
constexpr float kMassPerCubicMetre = 128.0f;

// Each line: the value at figure 0 and what one point of the figure adds.
constexpr float kMaxSpeedBase = 20.0f, kMaxSpeedPerPoint = 2.5f;             // m/s
constexpr float kAccelerationBase = 2.0f, kAccelerationPerPoint = 0.55f;     // m/s^2 (x mass)
constexpr float kDecelerationBase = 5.0f, kDecelerationPerPoint = 0.6f;      // m/s^2 (x mass)
constexpr float kSteerBase = 30.0f, kSteerPerPoint = 1.2f;                   // degrees
constexpr float kHighSpeedSteerBase = 4.0f, kHighSpeedSteerPerPoint = 0.8f;  // degrees
constexpr float kSideGripBase = 1.3f, kSideGripPerPoint = 0.05f;

float massOf(const CarLook& look) {
  const float outerBox = look.body.x * look.body.z * (look.body.y + look.cabin.y);
  return kBaseMass + kMassPerCubicMetre * outerBox;
}

float figure(int points) {
  return static_cast<float>(points);
}

}  // namespace

CarHandling handlingFor(const ShowroomCar& car) {
  CarHandling h;
  h.mass = massOf(car.look);
  h.maxSpeed = kMaxSpeedBase + kMaxSpeedPerPoint * figure(car.topSpeed);
  // Forces scale with the weight, so a heavy car with the same figure pulls the same.
  h.motorForce = h.mass * (kAccelerationBase + kAccelerationPerPoint * figure(car.acceleration));
  h.brakeForce = h.mass * (kDecelerationBase + kDecelerationPerPoint * figure(car.braking));
  h.maxSteerAngle = kSteerBase + kSteerPerPoint * figure(car.handling);
  h.highSpeedSteerAngle = kHighSpeedSteerBase + kHighSpeedSteerPerPoint * figure(car.handling);
  h.sideGrip = kSideGripBase + kSideGripPerPoint * figure(car.handling);
  return h;
}

}  // namespace vondra::scenes
