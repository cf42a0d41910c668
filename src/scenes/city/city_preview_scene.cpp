/*
 * Sets up a scene for driving round the city and looking down on it. The sun and city come first,
 * so that the city's look can be handed the sun; then a start marker is put in a street's lane,
 * the car copies the marker and the follow camera is placed from the car. A second camera high
 * over the city starts switched off, and the views component gets it together with the look, to
 * switch between them.
 */
#include "scenes/city/city_preview_scene.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/vehicle/vehicle_camera.h"
#include "scenes/cars/drivable_car.h"
#include "scenes/city/city.h"
#include "scenes/city/city_preview_views.h"

namespace vondra::scenes {

using platform::GameObject;
using platform::Vec3;

namespace {

// ---- Content a designer may change ----

constexpr int kCar = 0;  // the free car
constexpr const char* kStartStreet = "NS3-1";
constexpr float kStartAlong = 14.0f;  // metres into the street, in its forward lane
// The overview camera is about 464 m from the city's farthest corner, well within this.
constexpr float kFarClip = 1000.0f;
const Vec3 kSunAngles{50.0f, -30.0f, 0.0f};
// The view over the city: from the south-west, high up, looking at the middle.
const Vec3 kOverviewFrom{-95.0f, 120.0f, -215.0f};
const Vec3 kOverviewAt{0.0f, 0.0f, -10.0f};

// ---- Building ----

platform::Quat lookingAt(const Vec3& from, const Vec3& at) {
  // The two points must differ, or there is no direction to normalise.
  const Vec3 f = glm::normalize(at - from);
  const float yaw = std::atan2(f.x, f.z);
  const float pitch = -std::asin(f.y);  // + looks down
  // Pitch is applied first and yaw about the upright axis after it, which keeps the horizon level.
  // The overview comes out turned about 25 degrees from +z and looking 28 degrees down.
  return glm::angleAxis(yaw, Vec3(0, 1, 0)) * glm::angleAxis(pitch, Vec3(1, 0, 0));
}

}  // namespace

void buildCityPreviewScene(platform::Scene& scene) {
  GameObject& sun = scene.createObject("Directional Light");
  sun.transform().setLocalEulerAngles(kSunAngles);
  sun.addComponent<platform::Light>();

  GameObject& city = buildCity(scene, nullptr);
  city.getComponent<CityLook>()->sun = sun.getComponent<platform::Light>();

  const CityStreet* street = cityLayout().street(kStartStreet);
  GameObject& start = scene.createObject("Start");
  // Without the street, the marker and so the car stay at the origin. With it, the car stands at x
  // = 31.75, z = -70: 1.75 m right of the centre line at x = 30.
  if (street != nullptr) {
    start.transform().localPosition = street->lanePoint(kStartAlong);
    start.transform().setLocalEulerAngles({0.0f, street->heading, 0.0f});
  }
  GameObject& car = buildDrivableCar(scene, nullptr, kCar);
  car.transform().localPosition = start.transform().localPosition;
  car.transform().localRotation = start.transform().localRotation;

  GameObject& camera = scene.createObject("Main Camera");
  camera.tag = "MainCamera";
  camera.transform().localPosition =
      car.transform().localPosition.value() +
      car.transform().localRotation.value() * Vec3(0.0f, 2.4f, -6.5f);
  camera.transform().localRotation = car.transform().localRotation;
  auto& lens = camera.addComponent<platform::Camera>();
  lens.farClip = kFarClip;
  auto& follow = camera.addComponent<platform::VehicleCamera>();
  // The same distance and height as the starting offset above; change them together, or the camera
  // starts away from its following place.
  follow.distance = 6.5f;
  follow.height = 2.4f;

  GameObject& over = scene.createObject("Overview");
  over.tag = "MainCamera";
  over.transform().localPosition = kOverviewFrom;
  over.transform().localRotation = lookingAt(kOverviewFrom, kOverviewAt);
  auto& overLens = over.addComponent<platform::Camera>();
  overLens.farClip = kFarClip;
  // The higher depth draws this view over the follow camera, which can therefore stay enabled.
  overLens.depth = 1.0f;
  overLens.setEnabled(false);
  auto& views = over.addComponent<CityPreviewViews>();
  views.overview = &overLens;
  views.look = city.getComponent<CityLook>();
}

}  // namespace vondra::scenes
