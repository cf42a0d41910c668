// The mud pit on the south side of the WashLot: the car drives into it westwards from the
// street and leaves it muddy, past a fountain of mud drops.

#include <cmath>
#include <string>

#include "garage/frame_spinners.h"
#include "platform/render/glow.h"
#include "scenes/parts/primitive_shapes.h"
#include "scenes/stations/service_stations.h"
#include "scenes/stations/station_effects.h"
#include "scenes/stations/station_parts.h"

namespace vondra::scenes::stations {

using platform::Color;
using platform::GameObject;
using Shape = platform::MeshRenderer::Shape;

namespace {
// City metres; the car crosses the pit heading west (270).
constexpr Spot kPit{-104.0f, -12.0f, 270.0f};
constexpr float kPitWidth = 6.0f;   // across the way in
constexpr float kPitLength = 8.0f;  // along it
constexpr int kDrops = 10;
}  // namespace

void buildMudPit(platform::Scene& scene, GameObject& root, ServiceStations& out) {
  GameObject& pit = placeAt(scene, root, "MudPit", kPit);
  auto mud = plainSurface("Mud", Color{0.36f, 0.24f, 0.12f, 1.0f});
  shapeObject(scene, &pit, "Rim", Shape::Box, {kPitWidth + 0.8f, 0.02f, kPitLength + 0.8f},
              {0.0f, 0.012f, 0.0f}, plainSurface("MudRim", Color{0.5f, 0.38f, 0.22f, 1.0f}));
  shapeObject(scene, &pit, "Pool", Shape::Box, {kPitWidth, 0.03f, kPitLength}, {0.0f, 0.02f, 0.0f},
              mud);
  addMudUnderWheels(pit, {kPitWidth, 1.5f, kPitLength});

  // Zones at the pit's two ends, across the whole way.
  GameObject& on = placeAt(scene, pit, "mud on", {0.0f, -kPitLength * 0.5f - 0.5f, 0.0f});
  addTrigger(on, {kPitWidth, 2.0f, 1.0f});
  GameObject& off = placeAt(scene, pit, "mud off", {0.0f, kPitLength * 0.5f + 0.5f, 0.0f});
  addTrigger(off, {kPitWidth, 2.0f, 1.0f});
  out.mudOn = &on;
  out.mudOff = &off;

  // Drops thrown up round the pit's middle; the spinner swirls them while it plays.
  GameObject& fountain = placeAt(scene, pit, "MudFountain", {0.0f, 0.0f, 0.0f});
  GameObject& spray = scene.createObject("Spray", &fountain);
  spray.addComponent<rotater>();
  for (int i = 0; i < kDrops; ++i) {
    const float angle = static_cast<float>(i) * 6.2832f / kDrops;
    const float reach = 1.0f + 0.25f * static_cast<float>(i % 3);
    const float height = 0.8f + 0.45f * static_cast<float>((i * 7) % 5);
    shapeObject(scene, &spray, "Drop" + std::to_string(i + 1), Shape::Sphere, {0.35f, 0.35f, 0.35f},
                {reach * std::cos(angle), height, reach * std::sin(angle)}, mud);
  }
  shapeObject(scene, &fountain, "Jet", Shape::Cylinder, {0.4f, 2.6f, 0.4f}, {0.0f, 1.3f, 0.0f},
              mud);
  addMudDrops(scene, fountain, 2.6f);
  fountain.setActive(false);
  out.mudFountain = &fountain;

  GameObject& marker = placeAt(scene, pit, "MudMarker", {0.0f, 0.0f, 0.0f});
  shapeObject(scene, &marker, "Arrow", Shape::Box, {0.6f, 0.6f, 0.6f}, {0.0f, 4.0f, 0.0f},
              platform::glowing(plainSurface("MudMarker", Color{1.0f, 0.6f, 0.1f, 1.0f})));
  marker.setActive(false);
  out.mudMarker = &marker;
}

}  // namespace vondra::scenes::stations
