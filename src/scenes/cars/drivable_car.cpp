#include "scenes/cars/drivable_car.h"

#include <cmath>
#include <string>

#include "garage/car_script.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/light.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/player_driver.h"
#include "scenes/cars/car_handling.h"
#include "scenes/cars/car_lamps.h"
#include "scenes/cars/car_model.h"

namespace vondra::scenes {

using platform::GameObject;
using platform::Vec3;

namespace {

// ---- Tuning of the rig every car shares ----

constexpr float kGravity = 9.81f;
constexpr float kSuspensionTravel = 0.25f;  // metres
constexpr float kRestSag = 0.1f;            // metres the springs give under the car's weight
constexpr float kDampingRatio = 0.25f;      // of critical damping: soft but not bouncy
constexpr float kAntiRollShare = 0.5f;      // of the spring rate
constexpr float kForwardGrip = 1.2f;
// The centre of mass sits this far above the wheel centres: low enough not to tip in turns.
constexpr float kMassAboveWheels = 0.15f;
constexpr float kAngularDrag = 0.5f;
constexpr float kBusMargin = 0.1f;      // metres the "bus" trigger stands out of the body
constexpr float kMarkerRadius = 0.15f;  // the wheel markers
// The markers in the order the parking checks name them.
constexpr int kMarkerOrder[kWheelCount] = {0, 1, 3, 2};

GameObject& child(platform::Scene& scene, GameObject& parent, std::string name, std::string tag) {
  GameObject& object = scene.createObject(std::move(name), &parent);
  object.tag = std::move(tag);
  return object;
}

void addBox(GameObject& object, const Vec3& size, const Vec3& centre, bool trigger) {
  auto& box = object.addComponent<platform::BoxCollider>();
  box.size = size;
  box.center = centre;
  box.isTrigger = trigger;
}

void addBodyColliders(platform::Scene& scene, GameObject& root, const CarLook& look) {
  GameObject& body = child(scene, root, "body", "body");
  const float bodyTop = look.groundClearance + look.body.y;
  addBox(body, look.body, {0.0f, look.groundClearance + look.body.y * 0.5f, 0.0f}, false);
  addBox(body, look.cabin, {0.0f, bodyTop + look.cabin.y * 0.5f, look.cabinShift}, false);

  // One box around body and cabin, a margin proud of both.
  GameObject& bus = child(scene, root, "bus", "bus");
  const float bottom = look.groundClearance - kBusMargin;
  const float top = bodyTop + look.cabin.y + kBusMargin;
  addBox(bus, {look.body.x + 2.0f * kBusMargin, top - bottom, look.body.z + 2.0f * kBusMargin},
         {0.0f, (bottom + top) * 0.5f, 0.0f}, true);
}

void addWheels(platform::Scene& scene, GameObject& root, const ShowroomCar& car,
               const CarHandling& handling, platform::CarController& controller,
               GameObject& model) {
  const float spring = handling.mass * kGravity / kWheelCount / kRestSag;
  const float damper = kDampingRatio * 2.0f * std::sqrt(spring * handling.mass / kWheelCount);
  // The mount sits above the hub by the travel the spring has left at rest, so the tyres stand
  // on y = 0 when the car has settled.
  const float restCompression = kRestSag / kSuspensionTravel;
  const Vec3 mountAboveHub{0.0f, kSuspensionTravel * (1.0f - restCompression), 0.0f};

  for (int i = 0; i < kWheelCount; ++i) {
    const std::string side = kWheelSides[i];
    GameObject& object = child(scene, root, "WheelCollider" + side, "Wheel" + side);
    auto& wheel = object.addComponent<platform::WheelCollider>();
    wheel.center = wheelCentre(car.look, i) + mountAboveHub;
    wheel.radius = car.look.wheelRadius;
    wheel.suspensionDistance = kSuspensionTravel;
    wheel.spring = spring;
    wheel.damper = damper;
    wheel.antiRoll = spring * kAntiRollShare;
    wheel.forwardGrip = kForwardGrip;
    wheel.sideGrip = handling.sideGrip;
    controller.wheels.push_back(&wheel);
    controller.wheelMeshes.push_back(model.findChild("Wheel" + side));
  }

  for (int i : kMarkerOrder) {
    GameObject& marker = scene.createObject(kWheelSides[i], &root);
    Vec3 contact = wheelCentre(car.look, i);
    contact.y = 0.0f;
    marker.transform().localPosition = contact;
    auto& sphere = marker.addComponent<platform::SphereCollider>();
    sphere.radius = kMarkerRadius;
    sphere.isTrigger = true;
  }
}

}  // namespace

GameObject& buildDrivableCar(platform::Scene& scene, GameObject* parent, const ShowroomCar& car,
                             int paintedAs) {
  const CarHandling handling = handlingFor(car);
  GameObject& root = scene.createObject(car.name, parent);
  root.tag = "Player";
  // The figures the car selection shows as bars, from the same showroom figures.
  auto& figures = root.addComponent<car_script>();
  figures.accelration = static_cast<float>(car.acceleration) / 10.0f;
  figures.speed = static_cast<float>(car.topSpeed) / 10.0f;
  figures.brakes = static_cast<float>(car.braking) / 10.0f;
  figures.steering = static_cast<float>(car.handling) / 10.0f;
  figures.car_clr = figures.def_color = car.look.paint;

  addHeadlamps(scene, root, car.look);

  auto& body = root.addComponent<platform::Rigidbody>();
  body.mass = handling.mass;
  body.centerOfMass = {0.0f, car.look.wheelRadius + kMassAboveWheels, 0.0f};
  body.angularDrag = kAngularDrag;

  auto& controller = root.addComponent<platform::CarController>();
  controller.maxSpeed = handling.maxSpeed;
  controller.motorForce = handling.motorForce;
  controller.brakeForce = handling.brakeForce;
  controller.maxSteerAngle = handling.maxSteerAngle;
  controller.highSpeedSteerAngle = handling.highSpeedSteerAngle;
  root.addComponent<platform::PlayerDriver>();

  GameObject& model = buildCarModel(scene, &root, "Model", car.look, paintedAs);
  glowModelLamps(model);
  addBodyColliders(scene, root, car.look);
  addWheels(scene, root, car, handling, controller, model);
  return root;
}

GameObject& buildDrivableCar(platform::Scene& scene, GameObject* parent, int carIndex) {
  const auto& cars = carCatalogue();
  if (carIndex < 0 || carIndex >= static_cast<int>(cars.size())) {
    scene.engine().log().write("No car " + std::to_string(carIndex) +
                               " in the catalogue; building car 0");
    carIndex = 0;
  }
  return buildDrivableCar(scene, parent, cars[static_cast<std::size_t>(carIndex)], carIndex);
}

}  // namespace vondra::scenes
