#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/core/debug_log.h"
#include "platform/core/engine.h"
#include "platform/physics/bullet/bullet_physics.h"
#include "platform/physics/physics.h"

namespace vondra::testing {

// An engine with the Bullet backend installed, a scene built by the test and frames of 1/60 s.
struct PhysicsWorld {
  platform::DebugLog log;
  std::unique_ptr<platform::Engine> engine;

  PhysicsWorld();
  void load(const std::function<void(platform::Scene&)>& build);
  void frames(int count);
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
  // An active object by name.
  platform::GameObject& object(const std::string& name) const;
  int logCount(const std::string& starting) const;
};

// A flat ground: a static box whose top is y = 0.
platform::GameObject& addGround(platform::Scene& scene, float size = 600.0f);
// A plain car of 1200 kg facing +z with its wheels on y = 0 at `position`: root `name`
// (Rigidbody, CarController), "Body" (solid box), wheel colliders "WheelFL", "WheelFR",
// "WheelRL", "WheelRR" and trigger markers "FL", "FR", "RL", "RR".
platform::GameObject& addTestCar(platform::Scene& scene, const platform::Vec3& position,
                                 std::string name = "Car");

}  // namespace vondra::testing
