/*
 * Sets up small physics scenes for tests: an engine with the Bullet backend, a flat ground and a
 * drivable car. A test loads a scene through a callback, in which it can call addGround and
 * addTestCar, then advances time in fixed frames and looks up objects or log lines. The car's
 * suspension figures are derived from its mass, so that it starts close to its resting height.
 */
#include "support/physics_world.h"

#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/wheel_collider.h"
#include "platform/vehicle/car_controller.h"

namespace vondra::testing {

using namespace platform;

PhysicsWorld::PhysicsWorld() : engine(std::make_unique<Engine>(log)) {
  // Installed in the constructor, so the backend is there before load() can build a scene.
  Physics::install(*engine, std::make_unique<bullet::BulletPhysics>(*engine));
}

void PhysicsWorld::load(const std::function<void(Scene&)>& build) {
  engine->loadSceneNow("Test", build);
}

void PhysicsWorld::frames(int count) {
  for (int i = 0; i < count; ++i) engine->frame(1.0f / 60.0f);
}

GameObject& PhysicsWorld::object(const std::string& name) const {
  GameObject* found = engine->find(name);
  // The result is a reference, so a missing object has to end in an exception.
  if (found == nullptr) throw std::runtime_error("no active object " + name);
  return *found;
}

int PhysicsWorld::logCount(const std::string& starting) const {
  int count = 0;
  // rfind with position 0 can match only at the start of a line, so this counts prefixes and not
  // mentions further in.
  for (const std::string& line : log.lines())
    if (line.rfind(starting, 0) == 0) ++count;
  return count;
}

GameObject& addGround(Scene& scene, float size) {
  GameObject& ground = scene.createObject("Ground");
  // The box is 1 high and centred at -0.5, which puts its top at y = 0.
  ground.transform().localPosition = Vec3{0.0f, -0.5f, 0.0f};
  auto& box = ground.addComponent<BoxCollider>();
  box.size = Vec3{size, 1.0f, size};
  return ground;
}

GameObject& addTestCar(Scene& scene, const Vec3& position, std::string name) {
  constexpr float kMass = 1200.0f;
  constexpr float kRadius = 0.33f;
  constexpr float kTravel = 0.25f;
  GameObject& car = scene.createObject(std::move(name));
  car.transform().localPosition = position;
  auto& body = car.addComponent<Rigidbody>();
  body.mass = kMass;
  body.centerOfMass = Vec3{0.0f, 0.45f, 0.0f};
  body.angularDrag = 0.5f;
  auto& controller = car.addComponent<CarController>();

  GameObject& shell = scene.createObject("Body", &car);
  auto& box = shell.addComponent<BoxCollider>();
  box.center = Vec3{0.0f, 0.85f, 0.0f};
  box.size = Vec3{1.7f, 1.0f, 4.0f};

  struct Corner {
    const char* wheel;
    const char* marker;
    float x;
    float z;
  };
  const Corner corners[] = {{"WheelFL", "FL", -0.75f, 1.3f},
                            {"WheelFR", "FR", 0.75f, 1.3f},
                            {"WheelRL", "RL", -0.75f, -1.3f},
                            {"WheelRR", "RR", 0.75f, -1.3f}};
  // Each wheel carries 1200 * 9.81 / 4 = 2943 N, and 40 % of the travel is 0.1 m, so the spring is
  // 29430 N/m.
  const float spring = kMass * 9.81f / 4.0f / (kTravel * 0.4f);
  for (const Corner& corner : corners) {
    GameObject& holder = scene.createObject(corner.wheel, &car);
    holder.tag = corner.wheel;
    auto& wheel = holder.addComponent<WheelCollider>();
    // Hung so that the car's weight, 40 % of the travel, brings the wheels down to y = 0.
    wheel.center = Vec3{corner.x, kRadius + kTravel * 0.6f, corner.z};
    // The centre is at 0.33 + 0.15 = 0.48 m. At rest 0.15 m of the travel stays extended, leaving
    // the hub one radius above the ground. A change to radius or travel must keep this sum.
    wheel.radius = kRadius;
    wheel.suspensionDistance = kTravel;
    wheel.spring = spring;
    // 2 * sqrt(k * m) is critical damping for a quarter of the car; 0.3 of it, about 1783, lets
    // the body settle after a short bounce.
    wheel.damper = 0.3f * 2.0f * std::sqrt(spring * kMass / 4.0f);
    wheel.antiRoll = spring * 0.5f;
    controller.wheels.push_back(&wheel);

    GameObject& marker = scene.createObject(corner.marker, &car);
    marker.transform().localPosition = Vec3{corner.x, 0.15f, corner.z};
    auto& sphere = marker.addComponent<SphereCollider>();
    // A trigger reports overlaps without pushing back, so the markers, which reach down to y = 0,
    // do not carry the car.
    sphere.isTrigger = true;
    sphere.radius = 0.15f;
  }
  controller.maxSpeed = 30.0f;
  controller.motorForce = kMass * 4.5f;
  controller.brakeForce = kMass * 8.0f;
  return car;
}

}  // namespace vondra::testing
