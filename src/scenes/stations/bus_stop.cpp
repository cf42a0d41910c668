// The bus stop on NS1 south of the WashLot: a glass shelter with a bench, the stop's sign and
// the yellow box painted in the parking strip. Hidden until the car passes the zone
// "bus_stop_on" further down the street.

#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "scenes/city/city_layout.h"
#include "scenes/parts/primitive_shapes.h"
#include "scenes/stations/service_stations.h"
#include "scenes/stations/station_parts.h"

namespace vondra::scenes::stations {

using platform::Color;
using platform::GameObject;
using platform::Vec3;
using Shape = platform::MeshRenderer::Shape;

namespace {
// City metres: on the pavement east of NS1, its open side to the street (west).
constexpr float kStopZ = -46.0f;
constexpr float kZoneZ = -56.0f;
constexpr float kShelterWidth = 3.6f;  // along the street
constexpr float kShelterDepth = 1.4f;
constexpr float kShelterHeight = 2.4f;

// The stop's sign: a white bus on blue, seen from the front.
std::shared_ptr<platform::Texture> busSign() {
  constexpr int kSize = 16;
  auto texture = platform::Texture::create(kSize, kSize, platform::Texture::Format::RGB24, false);
  const Color blue{0.1f, 0.3f, 0.8f, 1.0f};
  const Color white{1.0f, 1.0f, 1.0f, 1.0f};
  texture->fill(blue);
  auto box = [&](int x0, int y0, int x1, int y1, const Color& c) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) texture->setPixel(x, y, c);
  };
  box(3, 4, 12, 12, white);  // the body
  box(4, 8, 11, 11, blue);   // the windscreen
  box(4, 5, 5, 6, blue);     // the lamps
  box(10, 5, 11, 6, blue);
  box(3, 2, 4, 3, white);  // the wheels
  box(11, 2, 12, 3, white);
  return texture;
}
}  // namespace

void buildBusStop(platform::Scene& scene, GameObject& root, ServiceStations& out) {
  const float kerb = streetCentre(1) + CityGrid::kStreetWidth * 0.5f;
  GameObject& stop =
      placeAt(scene, root, "BusStop", {kerb + CityGrid::kPavementWidth * 0.5f, kStopZ, 270.0f},
              CityGrid::kKerbHeight);
  auto frame = plainSurface("ShelterFrame", Color{0.2f, 0.22f, 0.25f, 1.0f});
  auto glass = plainSurface("ShelterGlass", Color{0.6f, 0.8f, 0.9f, 0.35f});
  auto wood = plainSurface("Bench", Color{0.55f, 0.35f, 0.18f, 1.0f});
  // Local +z faces the street; the back wall stands away from it.
  const float back = -kShelterDepth * 0.5f;
  shapeObject(scene, &stop, "BackWall", Shape::Box, {kShelterWidth, kShelterHeight - 0.2f, 0.05f},
              {0.0f, kShelterHeight * 0.5f, back}, glass);
  for (float side : {-1.0f, 1.0f}) {
    shapeObject(scene, &stop, "SideWall", Shape::Box, {0.05f, kShelterHeight - 0.4f, kShelterDepth},
                {side * kShelterWidth * 0.5f, kShelterHeight * 0.5f + 0.1f, 0.0f}, glass);
    shapeObject(scene, &stop, "Post", Shape::Box, {0.1f, kShelterHeight, 0.1f},
                {side * kShelterWidth * 0.5f, kShelterHeight * 0.5f, back}, frame);
  }
  shapeObject(scene, &stop, "Roof", Shape::Box, {kShelterWidth + 0.3f, 0.1f, kShelterDepth + 0.3f},
              {0.0f, kShelterHeight + 0.05f, 0.0f}, frame);
  shapeObject(scene, &stop, "Bench", Shape::Box, {kShelterWidth - 0.6f, 0.08f, 0.45f},
              {0.0f, 0.45f, back + 0.35f}, wood);
  // The sign on its pole at the shelter's end, facing up and down the street.
  shapeObject(scene, &stop, "Pole", Shape::Cylinder, {0.08f, 2.8f, 0.08f},
              {kShelterWidth * 0.5f + 0.6f, 1.4f, 0.5f}, frame);
  auto signFace = picturedSurface("BusSign", busSign());
  GameObject& sign = shapeObject(scene, &stop, "Sign", Shape::Box, {0.05f, 0.6f, 0.6f},
                                 {kShelterWidth * 0.5f + 0.6f, 2.6f, 0.5f}, signFace);
  sign.transform().setLocalEulerAngles(Vec3{0.0f, 90.0f, 0.0f});
  // The box painted in the parking strip where the bus pulls in.
  shapeObject(
      scene, &stop, "BusBox", Shape::Box, {kShelterWidth + 8.0f, 0.01f, 2.2f},
      {0.0f, 0.006f - CityGrid::kKerbHeight,
       CityGrid::kPavementWidth * 0.5f + CityGrid::kStreetWidth * 0.5f - CityGrid::kParkingOffset},
      plainSurface("BusBox", Color{0.95f, 0.8f, 0.1f, 0.7f}));
  stop.setActive(false);
  out.busStop = &stop;

  // Across the whole street, so a car coming either way sees the stop appear.
  GameObject& zone = placeAt(scene, root, "bus_stop_on", {streetCentre(1), kZoneZ, 0.0f});
  addTrigger(zone, {CityGrid::kStreetWidth, 2.0f, 1.0f});
}

}  // namespace vondra::scenes::stations
