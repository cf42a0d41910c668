/*
 * Builds a car's meshes from a look by lofting a body and adding boxes, lamps, mirrors and wheels
 * in the car's own frame. The panels, glass and trim are each gathered twice, fine and coarse,
 * then fitted as a pair. Wheels and small parts are instead placed by stretching shared unit
 * meshes, so only their centre and size differ from car to car. Along the body, positions are
 * given as t, a share of the length running from 0 at the tail to 1 at the nose, which the loft
 * turns into metres. Finished sets are kept for the life of the process and handed out by
 * reference under a lock.
 */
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
// On the loft's own scale, not in metres: level() turns it into a height.
constexpr float kBedFloorLevel = 0.42f;
constexpr float kBumperHeight = 0.2f;
constexpr float kBumperDepth = 0.16f;
constexpr float kLampDepth = 0.08f;
// A model's parts turn coarse together, a little beyond where the follow camera stands.
constexpr float kCoarseFrom = 12.0f;

// One rounded box for every small part of every car (lamps, mirrors, bumpers), stretched to each:
// they all join one batch of the renderer's, whatever the car.
FittedMesh roundedPart(const Vec3& centre, const Vec3& size) {
  // The box fills the unit cube about the origin, so a part's real centre and size can simply
  // replace the fitted ones. The bevel stretches along with it: 0.22 becomes about 0.018 m along a
  // lamp's 0.08 m depth.
  static const FittedMesh unit = [] {
    MeshBuilder fine;
    fine.roundedBox(Vec3{0.0f}, Vec3{1.0f}, 0.22f);
    MeshBuilder coarse;
    coarse.box(Vec3{0.0f}, Vec3{1.0f});
    return fitMesh(fine, &coarse, kCoarseFrom);
  }();
  return {unit.mesh, centre, size};
}

// A part shaped once in proportion (a tyre, a rim of radius 0.5 and width 1) stretched to a
// car's wheel.
FittedMesh wheelPart(const FittedMesh& unit, float radius, float width) {
  // The axle runs along x, so width scales x and the diameter scales y and z: radius 0.34 and
  // width 0.24 give 0.24, 0.68, 0.68. The centre is scaled too, which keeps a unit mesh that isn't
  // centred on the axle in place.
  const Vec3 scale{width, 2.0f * radius, 2.0f * radius};
  return {unit.mesh, unit.centre * scale, unit.size * scale};
}

// A pickup's bed behind its cab: two walls over the rear wheels, a floor with wheel tubs, a
// tailgate.
void buildBed(const BodyLoft& loft, MeshBuilder& paint, MeshBuilder& trim, bool coarse) {
  const CarLook& look = loft.look();
  const float cabBack = loft.profile().cabBack;
  const int steps = coarse ? 8 : 36;
  for (const float side : {-1.0f, 1.0f}) {
    std::vector<std::vector<Vec3>> rings;
    for (int i = 0; i <= steps; ++i) {
      // Stops just short of the cab's back, so the walls' front caps don't lie in the same plane
      // as it.
      const float t = (cabBack - 0.004f) * static_cast<float>(i) / static_cast<float>(steps);
      const float w = loft.halfWidth(t);
      const float yb = loft.bottomY(t);
      const float top = loft.beltY(t);
      const float zt = loft.z(t);
      // Six points in the same order at each step, as loft() needs; the outer edges are cut by 2
      // to 3 cm in place of a bevel.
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
  // The floor is a straight box, so one width, taken halfway along the bed, serves its whole
  // length. The extra 2 cm below tucks each side 1 cm into its wall there.
  const float inner = loft.halfWidth(0.5f * cabBack) - kBedWall;
  trim.roundedBox({0.0f, floorY - 0.04f, (tail + front) * 0.5f},
                  {2.0f * inner + 0.02f, 0.08f, front - tail}, 0.01f);
  // Tubs over the rear wheels, where they rise through the floor.
  const float tubTop = 2.0f * look.wheelRadius + 0.06f;
  // Centred on the rear axle, where wheelCentre() puts the wheels, with the outer side 1 cm past
  // the inner wall face.
  for (const float side : {-1.0f, 1.0f})
    trim.roundedBox({side * (inner - 0.12f), (floorY + tubTop) * 0.5f, -look.wheelBase * 0.5f},
                    {0.26f, tubTop - floorY, 2.0f * (look.wheelRadius + 0.06f)}, 0.03f);
  const float bedTop = loft.beltY(0.0f);
  // Reaches from 7 cm below the floor's top to 1 cm below the walls' top.
  paint.roundedBox({0.0f, (floorY - 0.08f + bedTop) * 0.5f, tail + 0.04f},
                   {2.0f * (loft.halfWidth(0.0f) - 0.01f), bedTop - floorY + 0.06f, 0.07f}, 0.02f);
}

void buildWing(const BodyLoft& loft, MeshBuilder& paint) {
  const CarLook& look = loft.look();
  // The posts stand 0.2 m in from the tail; on a 4 m body that is t = 0.05.
  const float postT = 0.2f / look.body.z;
  const float deck = loft.topY(postT);
  const float roof = loft.level(2.0f);
  // The roof limit is applied last, so it wins over the 14 cm gap above the deck: with the deck at
  // 1.0 and the roof at 1.1 the wing sits at 1.12, not 1.14.
  const float wingY =
      std::min(std::max(look.groundClearance + look.body.y + 0.3f, deck + 0.14f), roof + 0.02f);
  const float z = loft.z(postT);
  paint.roundedBox({0.0f, wingY, z}, {look.body.x * 0.9f, 0.05f, 0.3f}, 0.02f);
  // Each post sinks 2 cm into the deck and ends at the wing's mid-height, leaving no gap at either
  // end.
  for (const float side : {-1.0f, 1.0f})
    paint.roundedBox({side * look.body.x * 0.3f, (deck + wingY) * 0.5f - 0.01f, z},
                     {0.05f, wingY - deck + 0.02f, 0.1f}, 0.01f);
}

// Front and rear as one part, so both go in one draw with the other cars' bumpers.
FittedMesh buildBumpers(const BodyLoft& loft) {
  const CarLook& look = loft.look();
  const float y = look.groundClearance + 0.04f + kBumperHeight * 0.5f;
  const float half = look.body.z * 0.5f;
  MeshBuilder fine;
  MeshBuilder coarse;
  for (const float t : {0.0f, 1.0f}) {
    // The outer face stands 4 cm beyond the body's end, and the other 12 cm of depth lie inside
    // it.
    const float z =
        t > 0.5f ? half - kBumperDepth * 0.5f + 0.04f : -half + kBumperDepth * 0.5f - 0.04f;
    const Vec3 size{2.0f * loft.halfWidth(t) * 1.02f, kBumperHeight, kBumperDepth};
    fine.roundedBox({0.0f, y, z}, size, 0.05f);
    coarse.box({0.0f, y, z}, size);
  }
  return fitMesh(fine, &coarse, kCoarseFrom);
}

void buildGrilleAndRails(const BodyLoft& loft, MeshBuilder& trim) {
  const BodyProfile& profile = loft.profile();
  const float nose = loft.look().body.z * 0.5f;
  // Must match headX in buildLamps, or the grille runs into the lamps.
  const float lampX = loft.halfWidth(1.0f) - profile.headLamp.x * 0.5f - 0.08f;
  // The space between the lamps' inner edges, less 3 cm a side: a half width of 0.9 and lamps 0.4
  // wide give lampX 0.62 and a gap of 0.78.
  const float gap = 2.0f * (lampX - profile.headLamp.x * 0.5f) - 0.06f;
  const float height = profile.bigGrille ? 0.22f : 0.07f;
  // The lower limit keeps the grille's bottom edge 2 cm above the bumper's top.
  const float centreY =
      std::max(loft.topY(1.0f) - profile.lampDrop - (profile.bigGrille ? 0.03f : 0.04f),
               loft.look().groundClearance + 0.26f + height * 0.5f);
  if (gap > 0.1f) trim.roundedBox({0.0f, centreY, nose - 0.01f}, {gap, height, 0.05f}, 0.015f);
  if (profile.roofRails) {
    const float from = profile.rearWindow.to + 0.02f;
    const float to = profile.windscreen.from - 0.01f;
    // A rail is one straight box, so its height and spacing come from the middle of the roof span
    // alone.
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
  if (loft.hasBed()) {
    // Upright at the bed walls' ends.
    tailX = loft.halfWidth(0.0f) - kBedWall * 0.5f;
    tailY = loft.beltY(0.0f) - profile.tailLamp.y * 0.5f - 0.04f;
  }
  for (std::size_t i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1.0f : 1.0f;
    // The front face stands 2.5 cm proud of the nose, less than the bumper's 4 cm.
    const Vec3 headCentre{side * headX, headY, half - kLampDepth * 0.5f + 0.025f};
    const Vec3 headSize{profile.headLamp.x, profile.headLamp.y, kLampDepth};
    out.headLamps[i] = roundedPart(headCentre, headSize);
    const Vec3 tailCentre{side * tailX, tailY, -half + kLampDepth * 0.5f - 0.025f};
    const Vec3 tailSize{profile.tailLamp.x, profile.tailLamp.y, kLampDepth};
    out.tailLamps[i] = roundedPart(tailCentre, tailSize);
  }
}

void buildMirrors(const BodyLoft& loft, CarMeshes& out) {
  const float t = loft.profile().windscreen.to - 0.01f;
  const Vec3 size{0.1f, 0.1f, 0.15f};
  for (std::size_t i = 0; i < 2; ++i) {
    const float side = i == 0 ? -1.0f : 1.0f;
    const Vec3 centre{side * (loft.halfWidth(t) + 0.03f), loft.beltY(t) + 0.08f, loft.z(t) - 0.05f};
    out.mirrors[i] = roundedPart(centre, size);
    // Set 1 mm into the mirror's rear face. The centre is in the car's frame, so a caller hanging
    // the glass under the mirror must subtract the mirror's centre.
    out.mirrorGlass[i] = roundedPart(centre + Vec3{0.0f, 0.0f, -size.z * 0.5f - 0.004f},
                                     {size.x * 0.8f, size.y * 0.72f, 0.01f});
  }
}

struct Detail {
  MeshBuilder body, glass, trim;
};

// Called once per detail level with the same loft, so both levels share their outline; the wing,
// grille and rails come out the same in each.
Detail buildDetail(const BodyLoft& loft, bool coarse) {
  Detail d;
  const BodyProfile& profile = loft.profile();
  const bool bed = loft.hasBed();
  loft.panels(d.body, bed ? profile.cabBack : 0.0f, 1.0f, coarse);
  if (bed) buildBed(loft, d.body, d.trim, coarse);
  if (loft.look().spoiler) buildWing(loft, d.body);
  loft.glass(d.glass, coarse);
  loft.arches(d.trim, coarse);
  buildGrilleAndRails(loft, d.trim);
  return d;
}

// Compares each field of CarLook but the paint, exactly. A new field that alters the geometry must
// be added here, or looks that differ in it would share one mesh set.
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
  out.body = fitMesh(fine.body, &coarse.body, kCoarseFrom);
  out.glass = fitMesh(fine.glass, &coarse.glass, kCoarseFrom);
  out.trim = fitMesh(fine.trim, &coarse.trim, kCoarseFrom);
  out.bumpers = buildBumpers(loft);
  // A function-local static is initialised once even when threads race, which matters because this
  // function can be called without carMeshes' lock.
  static const FittedMesh unitTyre = [] {
    MeshBuilder fine;
    MeshBuilder coarse;
    buildTyre(fine, 0.5f, 1.0f, false);
    buildTyre(coarse, 0.5f, 1.0f, true);
    return fitMesh(fine, &coarse, kCoarseFrom);
  }();
  static const FittedMesh unitRim = [] {
    MeshBuilder fine;
    MeshBuilder coarse;
    buildRim(fine, 0.5f, 1.0f, false);
    buildRim(coarse, 0.5f, 1.0f, true);
    return fitMesh(fine, &coarse, kCoarseFrom);
  }();
  out.tyre = wheelPart(unitTyre, look.wheelRadius, look.wheelWidth);
  out.rim = wheelPart(unitRim, look.wheelRadius, look.wheelWidth);
  buildLamps(loft, out);
  buildMirrors(loft, out);
  return out;
}

const CarMeshes& carMeshes(const CarLook& look) {
  // Scenes may be built on more than one thread (the tests' runs).
  static std::mutex guard;
  // The sets are held by pointer so that references already returned stay valid when the vector
  // grows; for the same reason entries must not be removed.
  static std::vector<std::pair<CarLook, std::unique_ptr<CarMeshes>>> built;
  // Held through the build as well, so a second thread asking for the same look waits and then
  // finds it instead of building it again.
  const std::lock_guard lock(guard);
  for (const auto& [shape, meshes] : built)
    if (sameShape(shape, look)) return *meshes;
  built.emplace_back(look, std::make_unique<CarMeshes>(buildCarMeshes(look)));
  return *built.back().second;
}

}  // namespace vondra::scenes
