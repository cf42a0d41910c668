// The buildings round the city, facing in across the ring road's outer pavement: a closed
// skyline and the city's edge, which the car cannot drive through.

#include <vector>

#include "scenes/city/city_build.h"

namespace vondra::scenes::city_build {

using platform::Color;
using platform::GameObject;
using platform::Vec3;

namespace {

// ---- Content a designer may change ----

constexpr float kDepth = 18.0f;
// Taken in turn along each side; a side's last building is cut to fit.
const float kWidths[] = {24.0f, 18.0f, 30.0f, 21.0f, 27.0f, 15.0f, 33.0f, 20.0f, 26.0f};
const int kFloors[] = {5, 8, 4, 11, 6, 3, 9, 7, 4, 10, 5};
const FacadeStyle kStyles[] = {FacadeStyle::Apartment, FacadeStyle::Office, FacadeStyle::Shop,
                               FacadeStyle::Apartment, FacadeStyle::Office, FacadeStyle::Apartment,
                               FacadeStyle::Warehouse, FacadeStyle::Shop};
const Color kPaints[] = {{0.78f, 0.7f, 0.6f, 1.0f},  {0.62f, 0.66f, 0.72f, 1.0f},
                         {0.9f, 0.82f, 0.64f, 1.0f}, {0.7f, 0.42f, 0.34f, 1.0f},
                         {0.8f, 0.8f, 0.78f, 1.0f},  {0.86f, 0.66f, 0.5f, 1.0f},
                         {0.6f, 0.68f, 0.6f, 1.0f}};
constexpr float kWallHeight = 30.0f;  // the solid along each side, above any car

// ---- Building ----

// One side: buildings from `start` along `along` for `length` metres, fronts facing `inwards`.
void side(CityBuild& city, GameObject& parent, const char* name, const Vec3& start,
          const Vec3& along, float length, const Vec3& inwards, int& next) {
  GameObject& row = city.scene.createObject(name, &parent);
  const Vec3 middle = start + along * (length * 0.5f) - inwards * (kDepth * 0.5f);
  const bool alongX = std::abs(along.x) > 0.5f;
  solid(row, alongX ? Vec3(length, kWallHeight, kDepth) : Vec3(kDepth, kWallHeight, length),
        middle + Vec3(0.0f, kWallHeight * 0.5f, 0.0f));
  float covered = 0.0f;
  int lastFloors = -1;
  while (covered < length - 0.5f) {
    const std::size_t i = static_cast<std::size_t>(next++);
    const float width = std::min(kWidths[i % std::size(kWidths)], length - covered);
    int floors = kFloors[i % std::size(kFloors)];
    if (floors == lastFloors) ++floors;  // neighbours' roofs overlap: never at one height
    lastFloors = floors;
    const Vec3 foot = start + along * (covered + width * 0.5f) - inwards * (kDepth * 0.5f) +
                      Vec3(0.0f, CityGrid::kKerbHeight, 0.0f);
    const BuildingPlan plan{alongX ? width : kDepth,
                            alongX ? kDepth : width,
                            floors,
                            kStyles[i % std::size(kStyles)],
                            kPaints[(i * 3) % std::size(kPaints)],
                            static_cast<int>(i),
                            false};
    building(city, row, foot, plan, inwards);
    covered += width;
  }
}

}  // namespace

void buildBackdrop(CityBuild& city) {
  GameObject& backdrop = city.group("Backdrop");
  const float inner = CityGrid::kHalfExtent + kOuterPavement;  // the fronts
  const float outer = inner + kDepth;
  int next = 0;
  side(city, backdrop, "North", {-outer, 0.0f, inner}, {1, 0, 0}, 2.0f * outer, {0, 0, -1}, next);
  side(city, backdrop, "South", {-outer, 0.0f, -inner}, {1, 0, 0}, 2.0f * outer, {0, 0, 1}, next);
  side(city, backdrop, "East", {inner, 0.0f, -inner}, {0, 0, 1}, 2.0f * inner, {-1, 0, 0}, next);
  side(city, backdrop, "West", {-inner, 0.0f, -inner}, {0, 0, 1}, 2.0f * inner, {1, 0, 0}, next);
}

}  // namespace vondra::scenes::city_build
