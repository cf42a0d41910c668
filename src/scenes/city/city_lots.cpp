// The open lots: a floor at road level, railings along the two sides that face other streets.

#include <cmath>

#include "scenes/city/city_build.h"

namespace vondra::scenes::city_build {

using platform::GameObject;
using platform::Vec3;

namespace {
constexpr float kWetLot = 0.4f;
// The railings stop short of the kerb, so they do not stand in the street.
constexpr float kRailingFromKerb = 0.4f;
}  // namespace

void buildLots(CityBuild& city) {
  GameObject& lots = city.group("Lots");
  auto concrete = wettable(city, picturedSurface("lot concrete", lotTexture(false)), kWetLot);
  auto asphalt = wettable(city, picturedSurface("lot asphalt", lotTexture(true)), kWetLot);
  for (const CityLot& lot : cityLayout().lots) {
    const bool bays = lot.name == "ParkingLot";
    GameObject& floor = piece(city, lots, lot.name, Shape::Plane, {lot.size.x, 1.0f, lot.size.y},
                              lot.centre, bays ? asphalt : concrete);
    floor.transform().setLocalEulerAngles({0.0f, lot.heading, 0.0f});
    const float turn = glm::radians(lot.heading);
    const Vec3 in{std::sin(turn), 0.0f, std::cos(turn)};
    const Vec3 across{in.z, 0.0f, -in.x};
    const Vec3 up{0.0f, CityGrid::kKerbHeight, 0.0f};
    for (float side : {-1.0f, 1.0f}) {
      const Vec3 edge = lot.centre + across * (side * (lot.size.x * 0.5f + 0.15f)) + up;
      fence(city, lots, edge - in * (lot.size.y * 0.5f - kRailingFromKerb),
            edge + in * (lot.size.y * 0.5f));
    }
  }
}

}  // namespace vondra::scenes::city_build
