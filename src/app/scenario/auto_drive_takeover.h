#pragma once

#include <string>
#include <vector>

#include "platform/core/handle.h"

namespace vondra::platform {
class AutoDriver;
class Component;
class Engine;
class GameObject;
}  // namespace vondra::platform

namespace vondra::app::scenario {

// The player's car (the active object tagged "Player", with a CarController) handed to an
// AutoDriver for one script line. The car's PlayerDriver lets go and the car's AutoDriver
// drives (one is added, disabled, if the car has none). The destructor gives the car back: the
// AutoDriver gets its settings and its enabled state back and the PlayerDriver drives again.
class AutoDriveTakeover {
 public:
  explicit AutoDriveTakeover(platform::Engine& engine);
  AutoDriveTakeover(const AutoDriveTakeover&) = delete;
  AutoDriveTakeover& operator=(const AutoDriveTakeover&) = delete;
  ~AutoDriveTakeover();

  // Why the car could not be taken over; "" when it was.
  const std::string& problem() const { return problem_; }
  platform::GameObject* car() const { return car_.get(); }
  // Null once the car is gone (a scene load took it).
  platform::AutoDriver* driver() const;

 private:
  struct DriverSettings {
    std::vector<platform::GameObject*> waypoints;
    platform::GameObject* target = nullptr;
    bool loop = false;
    float targetSpeed = 0.0f;
    bool stopAtGoal = true;
    bool enabled = false;
  };

  std::string problem_;
  platform::Handle<platform::GameObject> car_;
  platform::Handle<platform::Component> driver_;
  platform::Handle<platform::Component> playerDriver_;  // set when it was driving
  DriverSettings own_;                                  // the AutoDriver as it was
};

}  // namespace vondra::app::scenario
