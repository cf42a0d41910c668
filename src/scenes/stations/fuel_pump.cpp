// The fuel pump in the FuelLot: a canopy on two posts, a pump island with two pumps, and the
// stop zone beside it. The car comes in from the street at the lot's east side and passes the
// pump heading west.

#include "scenes/parts/primitive_shapes.h"
#include "scenes/stations/service_stations.h"
#include "scenes/stations/station_parts.h"

namespace vondra::scenes::stations {

using platform::Color;
using platform::GameObject;
using Shape = platform::MeshRenderer::Shape;

namespace {
// City metres; local +z is the car's way past the pump (west), local +x its right (north).
constexpr Spot kStation{58.0f, -72.0f, 270.0f};
constexpr float kIslandSide = 3.4f;  // the island's centre right of the car's way
constexpr float kCanopyHeight = 4.6f;
}  // namespace

void buildFuelPump(platform::Scene& scene, GameObject& root, ServiceStations& out) {
  GameObject& station = placeAt(scene, root, "FuelStation", kStation);
  out.fuelStation = &station;
  auto white = plainSurface("FuelCanopy", Color{0.95f, 0.95f, 0.95f, 1.0f});
  auto red = plainSurface("FuelRed", Color{0.85f, 0.12f, 0.1f, 1.0f});
  auto grey = plainSurface("FuelIsland", Color{0.6f, 0.6f, 0.62f, 1.0f});

  solidBox(scene, station, "Island", {1.2f, 0.2f, 6.0f}, {kIslandSide, 0.1f, 0.0f}, grey);
  for (float along : {-1.6f, 1.6f}) {
    GameObject& pump =
        solidBox(scene, station, "Pump", {0.7f, 1.6f, 0.9f}, {kIslandSide, 1.0f, along}, red);
    shapeObject(scene, &pump, "Display", Shape::Box, {0.72f, 0.35f, 0.5f}, {0.0f, 0.45f, 0.0f},
                plainSurface("PumpDisplay", Color{0.1f, 0.1f, 0.12f, 1.0f}));
  }
  GameObject& lamp = shapeObject(scene, &station, "PumpLamp", Shape::Sphere, {0.3f, 0.3f, 0.3f},
                                 {kIslandSide, 2.1f, -1.6f},
                                 plainSurface("PumpLamp", Color{0.2f, 1.0f, 0.3f, 1.0f}));
  out.pumpLamp = &lamp;
  for (float along : {-4.0f, 4.0f})
    solidBox(scene, station, "CanopyPost", {0.4f, kCanopyHeight, 0.4f},
             {kIslandSide + 2.4f, kCanopyHeight * 0.5f, along}, white);
  shapeObject(scene, &station, "Canopy", Shape::Box, {9.0f, 0.5f, 11.0f},
              {kIslandSide - 0.5f, kCanopyHeight + 0.25f, 0.0f}, white);
  // The band hangs a centimetre below the canopy's underside, so the two never share a face
  // that flickers between white and red as the camera moves.
  shapeObject(scene, &station, "CanopyStripe", Shape::Box, {9.05f, 0.2f, 11.05f},
              {kIslandSide - 0.5f, kCanopyHeight + 0.09f, 0.0f}, red);

  GameObject& stop = placeAt(scene, station, "gaspoint", {0.0f, 0.0f, 0.0f});
  addTrigger(stop, {3.0f, 2.0f, 3.0f});
  addMarkerPad(scene, stop, 2.8f, 3.6f, Color{1.0f, 0.85f, 0.1f, 0.75f});
  stop.setActive(false);
  out.gasPoint = &stop;
}

}  // namespace vondra::scenes::stations
