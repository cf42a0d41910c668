#include "scenes/cars/car_meshes.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "scenes/cars/car_body_loft.h"
#include "scenes/cars/car_wheel_mesh.h"

namespace vondra::scenes {

using platform::Vec3;

namespace {

constexpr float kBedWall = 0.08f;  // a pickup's bed walls, metres thick
constexpr float kBedFloorLevel = 0.42f;
constexpr float kBumperHeight = 0.2f;
constexpr float kBumperDepth = 0.16f;
constexpr float kLampDepth = 0.08f;

// A pickup's bed behind its cab: two walls over the rear wheels, a floor with wheel tubs, a
// tailgate.
void buildBed(const BodyLoft& loft, MeshBuilder& paint, MeshBuilder& trim, bool coarse) {
  const CarLook& look = loft.look();
  const float cabBack = loft.profile().cabBack;
  const int steps = coarse ? 8 : 36;
  for (const float side : {-1.0f, 1.0f}) {
    std::vector<std::vector<Vec3>> rings;
    for (int i = 0; i <= steps; ++i) {
      const float t = (cabBack - 0.004f) * static_cast<float>(i) / static_cast<float>(steps);
      const float w = loft.halfWidth(t);
      const float yb = loft.bottomY(t);
      const float top = loft.beltY(t);
      const float zt = loft.z(t);
      rings.push_back({{side * (w - kBedWall), yb, zt},
                       {side * (w - 0.02f), yb, zt},
                       {side * w, yb + 0.03f, zt},
                       {side * w, top - 0.025f, zt},
                       {side * (w - 0.025f), top, zt},
                       {side * (w - kBedWall), top, zt}});
    }
    paint.loft(rings);
  }
  const float tail = loft.z(0.0f);
  const float front = loft.z(cabBack) - 0.01f;
  const float floorY = loft.level(kBedFloorLevel);
  const float inner = loft.halfWidth(0.5f * cabBack) - kBedWall;
  trim.roundedBox({0.0f, floorY - 0.04f, (tail + front) * 0.5f},
                  {2.0f * inner + 0.02f, 0.08f, front - tail}, 0.01f);
  // Tubs over the rear wheels, where they rise through the floor.
  const float tubTop = 2.0f * look.wheelRadius + 0.06f;
  for (const float side : {-1.0f, 1.0f})
    trim.roundedBox({side * (inner - 0.12f), (floorY + tubTop) * 0.5f, -look.wheelBase * 0.5f},
                    {0.26f, tubTop - floorY, 2.0f * (look.wheelRadius + 0.06f)}, 0.03f);
  const float bedTop = loft.beltY(0.0f);
  paint.roundedBox({0.0f, (floorY - 0.08f + bedTop) * 0.5f, tail + 0.04f},
                   {2.0f * (loft.halfWidth(0.0f) - 0.01f), bedTop - floorY + 0.06f, 0.07f}, 0.02f);
}

void buildWing(const BodyLoft& loft, MeshBuilder& paint) {
  const CarLook& look = loft.look();
  const float postT = 0.2f / look.body.z;
  const float deck = loft.topY(postT);
  const float roof = loft.level(2.0f);
  const float wingY =
      std::min(std::max(look.groundClearance + look.body.y + 0.3f, deck + 0.14f), roof + 0.02f);
  const float z = loft.z(postT);
  paint.roundedBox({0.0f, wingY, z}, {look.body.x * 0.9f, 0.05f, 0.3f}, 0.02f);
  for (const float side : {-1.0f, 1.0f})
    paint.roundedBox({side * look.body.x * 0.3f, (deck + wingY) * 0.5f - 0.01f, z},
                     {0.05f, wingY - deck + 0.02f, 0.1f}, 0.01f);
}

void buildBumpers(const BodyLoft& loft, MeshBuilder& out) {
  const CarLook& look = loft.look();
  const float y = look.groundClearance + 0.04f + kBumperHeight * 0.5f;
  const float half = look.body.z * 0.5f;
  for (const float t : {0.0f, 1.0f}) {
    const float z =
        t > 0.5f ? half - kBumperDepth * 0.5f + 0.04f : -half + kBumperDepth * 0.5f - 0.04f;
    out.roundedBox({0.0f, y, z}, {2.0f * loft.halfWidth(t) * 1.02f, kBumperHeight, kBumperDepth},
                   0.05f);
  }
}

void buildGrilleAndRails(const BodyLoft& loft, MeshBuilder& trim) {
  const BodyProfile& profile = loft.profile();
  const float nose = loft.look().body.z * 0.5f;
  const float lampX = loft.halfWidth(1.0f) - profile.headLamp.x * 0.5f - 0.08f;
  const float gap = 2.0f * (lampX - profile.headLamp.x * 0.5f) - 0.06f;
  const float height = profile.bigGrille ? 0.22f : 0.07f;
  const float centreY =
      std::max(loft.topY(1.0f) - profile.lampDrop - (profile.bigGrille ? 0.03f : 0.04f),
               loft.look().groundClearance + 0.26f + height * 0.5f);
  if (gap > 0.1f) trim.roundedBox({0.0f, centreY, nose - 0.01f}, {gap, height, 0.05f}, 0.015f);
  if (profile.roofRails) {
    const float from = profile.rearWindow.to + 0.02f;
    const float to = profile.windscreen.from - 0.01f;
    const float t = (from + to) * 0.5f;
    const float y = loft.topY(t) + 0.03f;
    for (const float side : {-1.0f, 1.0f})
      trim.roundedBox({side * loft.roofHalfWidth(t) * 0.8f, y, loft.z(t)},
                      {0.05f, 0.05f, loft.z(to) - loft.z(from)}, 0.015f);
  }
}

void buildLamps(const BodyLoft& loft, CarMeshes& out) {
  const BodyProfile& profile = loft.profile();
  const float half = loft.look().body.z * 0.5f;
  const float headY = loft.topY(1.0f) - profile.lampDrop;
  const float headX = loft.halfWidth(1.0f) - profile.headLamp.x * 0.5f - 0.08f;
  float tailX = loft.halfWidth(0.0f) - profile.tailLamp.x * 0.5f - 0.08f;
  float tailY = std::min(loft.topY(0.0f) - profile.lampDrop, loft.beltY(0.0f));
  if (profile.cabBack > 0.0f) {
    // Upright at the bed walls' ends.
    tailX = loft.halfWidth(0.0f) - kBedWall * 0.5f;
    tailY = loft.beltY(0.0f) - profile.tailLamp.y * 0.5f - 0.04f;
  }
  for (std::size_t i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1.0f : 1.0f;
    MeshBuilder head;
    head.roundedBox({side * headX, headY, half - kLampDepth * 0.5f + 0.025f},
                    {profile.headLamp.x, profile.headLamp.y, kLampDepth},
                    std::min(profile.headLamp.y * 0.3f, 0.025f));
    out.headLamps[i] = fitMesh(head);
    MeshBuilder tail;
    tail.roundedBox({side * tailX, tailY, -half + kLampDepth * 0.5f - 0.025f},
                    {profile.tailLamp.x, profile.tailLamp.y, kLampDepth},
                    std::min(std::min(profile.tailLamp.x, profile.tailLamp.y) * 0.3f, 0.02f));
    out.tailLamps[i] = fitMesh(tail);
  }
}

void buildMirrors(const BodyLoft& loft, CarMeshes& out) {
  const float t = loft.profile().windscreen.to - 0.01f;
  const Vec3 size{0.1f, 0.1f, 0.15f};
  for (std::size_t i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1.0f : 1.0f;
    const Vec3 centre{side * (loft.halfWidth(t) + 0.03f), loft.beltY(t) + 0.08f, loft.z(t) - 0.05f};
    MeshBuilder mirror;
    mirror.roundedBox(centre, size, 0.03f);
    // The arm from the door.
    mirror.roundedBox(centre + Vec3{-side * 0.05f, -0.04f, 0.02f}, {0.08f, 0.03f, 0.05f}, 0.01f);
    out.mirrors[i] = fitMesh(mirror);
    MeshBuilder glass;
    glass.roundedBox(centre + Vec3{0.0f, 0.0f, -size.z * 0.5f - 0.004f},
                     {size.x * 0.8f, size.y * 0.72f, 0.01f}, 0.003f);
    out.mirrorGlass[i] = fitMesh(glass);
  }
}

struct Detail {
  MeshBuilder body, glass, trim;
};

Detail buildDetail(const BodyLoft& loft, bool coarse) {
  Detail d;
  const BodyProfile& profile = loft.profile();
  const bool bed = profile.cabBack > 0.0f;
  loft.panels(d.body, bed ? profile.cabBack : 0.0f, 1.0f, coarse);
  if (bed) buildBed(loft, d.body, d.trim, coarse);
  if (loft.look().spoiler) buildWing(loft, d.body);
  loft.glass(d.glass, coarse);
  loft.arches(d.trim, coarse);
  buildGrilleAndRails(loft, d.trim);
  return d;
}

bool sameShape(const CarLook& a, const CarLook& b) {
  return a.shape == b.shape && a.body == b.body && a.cabin == b.cabin &&
         a.cabinShift == b.cabinShift && a.wheelRadius == b.wheelRadius &&
         a.wheelWidth == b.wheelWidth && a.wheelBase == b.wheelBase &&
         a.groundClearance == b.groundClearance && a.openBed == b.openBed && a.spoiler == b.spoiler;
}

}  // namespace

CarMeshes buildCarMeshes(const CarLook& look) {
  const BodyLoft loft(look, bodyProfile(look.shape));
  CarMeshes out;
  const Detail fine = buildDetail(loft, false);
  const Detail coarse = buildDetail(loft, true);
  out.body = fitMesh(fine.body, &coarse.body);
  out.glass = fitMesh(fine.glass, &coarse.glass);
  out.trim = fitMesh(fine.trim, &coarse.trim);
  MeshBuilder bumpers;
  buildBumpers(loft, bumpers);
  out.bumpers = fitMesh(bumpers);
  MeshBuilder tyre;
  MeshBuilder coarseTyre;
  buildTyre(tyre, look.wheelRadius, look.wheelWidth, false);
  buildTyre(coarseTyre, look.wheelRadius, look.wheelWidth, true);
  out.tyre = fitMesh(tyre, &coarseTyre);
  MeshBuilder rim;
  MeshBuilder coarseRim;
  buildRim(rim, look.wheelRadius, look.wheelWidth, false);
  buildRim(coarseRim, look.wheelRadius, look.wheelWidth, true);
  out.rim = fitMesh(rim, &coarseRim);
  buildLamps(loft, out);
  buildMirrors(loft, out);
  return out;
}

const CarMeshes& carMeshes(const CarLook& look) {
  // Scenes may be built on more than one thread (the tests' runs).
  static std::mutex guard;
  static std::vector<std::pair<CarLook, std::unique_ptr<CarMeshes>>> built;
  const std::lock_guard lock(guard);
  for (const auto& [shape, meshes] : built)
    if (sameShape(shape, look)) return *meshes;
  built.emplace_back(look, std::make_unique<CarMeshes>(buildCarMeshes(look)));
  return *built.back().second;
}

}  // namespace vondra::scenes
