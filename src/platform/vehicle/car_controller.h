#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace vondra::platform {

class Rigidbody;
class WheelCollider;

// Drives its car (the Rigidbody on its object) through the car's four wheels: the controls are
// steer -1 (left) .. 1 (right), throttle -1 (reverse) .. 1 and brake and handbrake 0..1. A driver
// (PlayerDriver, AutoDriver) writes them each frame; the controller turns them into wheel torques
// and steering angles, turns and steers the wheels' meshes, and sets the car back on its wheels
// when it lies on its roof or side, or fell below the world.
//
// Disabled, it lets go: no torque, wheels straight, the controls read 0.
class CarController : public Component {
  VONDRA_COMPONENT(CarController)
 public:
  // The wheels in the order front left, front right, rear left, rear right, and the meshes that
  // show them (each turned and steered like its wheel; may be null).
  std::vector<WheelCollider*> wheels;
  std::vector<GameObject*> wheelMeshes;

  // Controls.
  float steer = 0.0f;
  float throttle = 0.0f;
  float brake = 0.0f;
  float handbrake = 0.0f;

  // Handling.
  float maxSpeed = 40.0f;            // metres a second forward
  float maxReverseSpeed = 8.0f;      // metres a second backward
  float motorForce = 7000.0f;        // newtons at the driven wheels, all together, cruising
                                     // (a little more pulling away)
  float brakeForce = 12000.0f;       // newtons at all wheels together
  float maxSteerAngle = 35.0f;       // degrees, at walking pace
  float highSpeedSteerAngle = 8.0f;  // degrees, at maxSpeed
  float steerSpeed = 160.0f;         // degrees a second the front wheels turn towards the wish
  bool frontWheelDrive = false;
  bool rearWheelDrive = true;
  float downforce = 2.0f;  // newtons per (metre a second) squared, holds fast cars down

  // Recovery: lying on its roof or side this long, or falling below `worldFloor`, sets the car
  // back on its wheels at its last place on the ground. So does being stuck: not getting
  // `stuckDistance` further in `stuckSeconds` with the throttle held, or standing still that
  // long with wheels off the ground (wedged on a ledge); then it goes back to the last place it
  // drove well from.
  float recoverAfterSeconds = 3.0f;
  float worldFloor = -50.0f;
  float stuckDistance = 1.0f;
  float stuckSeconds = 4.0f;

  float speed() const { return speed_; }                // metres a second, measured
  float forwardSpeed() const { return forwardSpeed_; }  // signed, along the car's nose
  float steerAngle() const { return steerAngle_; }      // degrees the front wheels stand at
  int groundedWheels() const;

  // Puts the car at `position` and `rotation`, standing still.
  void placeAt(const Vec3& position, const Quat& rotation);
  // Sets the car back on the road at the last place it drove well from (the player's
  // "Reset car"), at once.
  void resetToRoad();

  void onEnable() override;
  void onDisable() override;
  void onUpdate() override;
  void onLateUpdate() override;

 private:
  void applyToWheels(float deltaTime);
  void showWheels();
  void watchForRecovery(float deltaTime);
  void watchForStuck(const Vec3& position, float deltaTime);
  void recover(const char* why);

  Rigidbody* body_ = nullptr;
  Vec3 lastPosition_{0.0f};
  float speed_ = 0.0f;
  float forwardSpeed_ = 0.0f;
  float steerAngle_ = 0.0f;
  float engineLoad_ = 0.0f;  // 0..1, the share of the pull the engine gives now
  bool engineForward_ = false;
  float upsideDownSeconds_ = 0.0f;
  bool haveGroundPlace_ = false;
  Vec3 groundPosition_{0.0f};
  Quat groundRotation_ = identityRotation();
  // The next place to go back to, once it is a second old.
  bool haveCandidate_ = false;
  Vec3 candidatePosition_{0.0f};
  Quat candidateRotation_ = identityRotation();
  float goodPlaceAge_ = 0.0f;
  // Where the stuck watch last saw the car make progress, and for how long it has not since.
  Vec3 progressFrom_{0.0f};
  float stuckFor_ = 0.0f;
  // The rotations the wheel meshes were built with (a cylinder on its side), taken once.
  std::vector<Quat> meshBaseRotations_;
};

}  // namespace vondra::platform
