#include "scenes/level/wash_traffic.h"

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/vehicle/auto_driver.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/cars/traffic_car.h"
#include "scenes/city/city_layout.h"
#include "scenes/city/city_route.h"
#include "scenes/parts/primitive_shapes.h"
#include "tasks/moving_arrows.h"
#include "tasks/police_car_siren.h"

namespace vondra::scenes {

using platform::Color;
using platform::GameObject;
using platform::Vec3;
using Shape = platform::MeshRenderer::Shape;

namespace {
// ---- Content a designer may change ----
constexpr float kTrafficSpeed = 9.0f;  // metres a second on the ring's straights
constexpr float kTrafficCornerSpeed = 4.0f;
// The police car stands in NS1's northbound parking strip, south of the WashLot.
constexpr float kPoliceZ = -62.0f;
constexpr float kSirenReach = 14.0f;  // the zone's length along the street
constexpr float kFlashSeconds = 0.25f;

// The ring road driven one way or the other, corner to corner.
std::vector<LanePoint> ringLoop(bool clockwise) {
  const int last = CityGrid::kStreets - 1;
  std::vector<Junction> corners{{0, 0}, {0, last}, {last, last}, {last, 0}, {0, 0}};
  if (!clockwise) corners = {{0, 0}, {last, 0}, {last, last}, {0, last}, {0, 0}};
  return laneRoute(corners);
}
}  // namespace

void buildRingTraffic(platform::Scene& scene, GameObject& level, int count) {
  const auto& cars = carCatalogue();
  for (int n = 0; n < count; ++n) {
    const bool clockwise = n % 2 == 0;
    const std::vector<LanePoint> loop = ringLoop(clockwise);
    if (loop.empty() || cars.empty()) return;
    // Spread round the loop: each car starts at its own straight.
    const std::size_t first =
        (static_cast<std::size_t>(n / 2) * 2 + (clockwise ? 0 : 4)) % loop.size();
    GameObject& route = scene.createObject("RingRoute" + std::to_string(n + 1), &level);
    GameObject& car = buildTrafficCar(scene, &level,
                                      cars[static_cast<std::size_t>(n + 2) % cars.size()], "Enmey");
    car.name = "RingCar" + std::to_string(n + 1);
    car.transform().localPosition = loop[first].position;
    car.transform().localRotation = headingRotation(loop[first].heading);
    auto& driver = car.addComponent<platform::AutoDriver>();
    driver.loop = true;
    driver.targetSpeed = kTrafficSpeed;
    driver.cornerSpeed = kTrafficCornerSpeed;
    driver.waypointRadius = 5.0f;
    for (std::size_t i = 1; i <= loop.size(); ++i) {
      const LanePoint& point = loop[(first + i) % loop.size()];
      GameObject& marker = scene.createObject("Point" + std::to_string(i), &route);
      marker.transform().localPosition = point.position;
      driver.waypoints.push_back(&marker);
    }
  }
}

GameObject& buildParkedPoliceCar(platform::Scene& scene, GameObject& parent) {
  ShowroomCar police = carCatalogue().front();
  police.look.paint = Color{0.95f, 0.95f, 0.97f, 1.0f};
  GameObject& car = buildTrafficCar(scene, &parent, police, "Enmey");
  car.name = "PoliceCar";
  car.transform().localPosition = Vec3{streetCentre(1) + CityGrid::kParkingOffset, 0.0f, kPoliceZ};
  car.transform().localRotation = headingRotation(0.0f);

  // A blue stripe along each side and the light bar on the roof, flashing red, blue, dark.
  const CarLook& look = police.look;
  auto blue = plainSurface("PoliceBlue", Color{0.1f, 0.2f, 0.75f, 1.0f});
  for (float side : {-1.0f, 1.0f})
    shapeObject(
        scene, &car, "Stripe", Shape::Box, {0.02f, 0.18f, look.body.z * 0.9f},
        {side * (look.body.x * 0.5f + 0.01f), look.groundClearance + look.body.y * 0.55f, 0.0f},
        blue);
  const float roof = look.groundClearance + look.body.y + look.cabin.y;
  GameObject& bar = scene.createObject("LightBar", &car);
  bar.transform().localPosition = Vec3{0.0f, roof + 0.08f, look.cabinShift};
  shapeObject(scene, &bar, "Base", Shape::Box, {look.cabin.x * 0.8f, 0.08f, 0.3f}, {}, blue);
  auto& flash = bar.addComponent<MovingArrows>();
  flash.speed = kFlashSeconds;
  flash.one =
      &shapeObject(scene, &bar, "Red", Shape::Box, {0.35f, 0.14f, 0.28f}, {-0.25f, 0.1f, 0.0f},
                   plainSurface("SirenRed", {1.0f, 0.1f, 0.1f, 1.0f}));
  flash.two =
      &shapeObject(scene, &bar, "Blue", Shape::Box, {0.35f, 0.14f, 0.28f}, {0.25f, 0.1f, 0.0f},
                   plainSurface("SirenBlue", {0.2f, 0.4f, 1.0f, 1.0f}));
  flash.three = &scene.createObject("Dark", &bar);

  // The zone covers the street beside the car, both ways; it stands on its own, so the parked
  // car's body stays a plain car.
  GameObject& zone = scene.createObject("SirenZone", &parent);
  zone.tag = "police";
  zone.transform().localPosition = Vec3{streetCentre(1), 1.0f, kPoliceZ};
  auto& trigger = zone.addComponent<platform::BoxCollider>();
  trigger.isTrigger = true;
  trigger.size = Vec3{CityGrid::kStreetWidth, 2.0f, kSirenReach};
  return car;
}

void fitSiren(GameObject& car) {
  auto& sound = car.addComponent<platform::AudioSource>();
  auto clip = std::make_shared<platform::AudioClip>();
  clip->name = "siren";
  clip->length = 2.0f;
  sound.clip = std::move(clip);
  sound.loop = true;
  sound.playOnAwake = false;
  sound.volume = 0.5f;
  car.addComponent<PoliceCarSiren>().siren = &sound;
}

}  // namespace vondra::scenes
