// The parking bay that ends a Wash level: a bay of the city's ParkingLot (bay 7 until the level's
// layout moves it to its own), glowing green, with the ParkingLot that counts the car's wheel
// markers, its progress bar on the interface and the fireworks of a completed park.

#include <cmath>
#include <string>

#include "platform/render/glow.h"
#include "platform/ui/image.h"
#include "scenes/parts/primitive_shapes.h"
#include "scenes/stations/service_stations.h"
#include "scenes/stations/station_parts.h"
#include "scenes/widgets/menu_widgets.h"
#include "tasks/parking_lot.h"

namespace vondra::scenes::stations {

using platform::Color;
using platform::GameObject;
using Shape = platform::MeshRenderer::Shape;

namespace {
// The ParkingLot's bay 7 (bays nose in along its north edge, 2.71 m apart from x = -77.6).
constexpr Spot kBay{-77.6f + 6.0f * 2.71f, 117.2f, 0.0f};
constexpr float kBayWidth = 2.7f;
constexpr float kBayLength = 5.5f;
// The spot the car drives to: past the middle, so its rear wheels clear the bay's mouth.
constexpr float kSpotAlong = 1.0f;
const Color kSparks[] = {{1.0f, 0.3f, 0.2f, 1.0f},
                         {0.3f, 0.9f, 0.3f, 1.0f},
                         {0.3f, 0.5f, 1.0f, 1.0f},
                         {1.0f, 0.9f, 0.2f, 1.0f}};
}  // namespace

void buildParkingBay(platform::Scene& scene, GameObject& root, GameObject& ui,
                     GameObject& drivingControls, ServiceStations& out) {
  GameObject& bay = placeAt(scene, root, "ParkingBay", kBay);
  shapeObject(scene, &bay, "Fill", Shape::Box, {kBayWidth - 0.3f, 0.02f, kBayLength - 0.4f},
              {0.0f, 0.025f, 0.0f},
              platform::glowing(plainSurface("WashBayFill", Color{0.15f, 0.8f, 0.3f, 0.6f})));
  shapeObject(
      scene, &bay, "Sign", Shape::Box, {0.9f, 0.9f, 0.06f}, {0.0f, 2.3f, kBayLength * 0.5f + 0.4f},
      platform::glowing(plainSurface("WashParkingSign", Color{0.1f, 0.35f, 0.85f, 1.0f}), 0.6f));
  // The whole bay: every wheel marker has to be inside.
  addTrigger(bay, {kBayWidth, 2.0f, kBayLength});
  out.parkingBay = &bay;
  out.parkingSpot = &placeAt(scene, bay, "Spot", {0.0f, kSpotAlong, 0.0f});

  GameObject& firework = scene.createObject("Firework", &bay);
  for (int i = 0; i < 12; ++i) {
    const float angle = static_cast<float>(i) * 0.5236f;
    shapeObject(scene, &firework, "Spark" + std::to_string(i + 1), Shape::Sphere,
                {0.3f, 0.3f, 0.3f}, {2.0f * std::cos(angle), 6.0f + std::sin(angle), 0.0f},
                plainSurface("Spark", kSparks[i % 4]));
  }
  firework.setActive(false);

  // The progress display, shown while a wheel is in the bay.
  platform::Image& display =
      block(scene, ui, "ParkProgress", {640.0f, 660.0f}, {420.0f, 34.0f}, {0.0f, 0.0f, 0.0f, 0.6f});
  platform::Image& bar = loadingBar(scene, display.gameObject(), {210.0f, 17.0f}, {400.0f, 22.0f},
                                    Color{0.2f, 0.85f, 0.3f, 1.0f});
  display.gameObject().setActive(false);

  auto& lot = bay.addComponent<ParkingLot>();
  lot.controls = &drivingControls;
  lot.progress = &bar;
  lot.FullImage = &display.gameObject();
  lot.firework = &firework;
}

}  // namespace vondra::scenes::stations
