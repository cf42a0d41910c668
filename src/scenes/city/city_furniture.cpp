// Street lights, trees, benches and fences, and the lights and trees along every street.

#include <cmath>
#include <string>

#include "scenes/city/city_build.h"

namespace vondra::scenes::city_build {

using platform::Color;
using platform::GameObject;
using platform::Light;
using platform::Vec3;

namespace {

// ---- Content a designer may change ----

// Along each street: a light on its right side and one on its left, staggered, and a tree
// each side between them (metres from the street's start).
constexpr float kRightLampAt = 12.0f;
// A street runs 48 m between its junction edges, so 12, 24 and 36 split it in quarters: a light,
// the trees, then the other light, 12 m apart.
constexpr float kLeftLampAt = 36.0f;
constexpr float kTreeAt = 24.0f;
// Measured outwards from the kerb, itself 6 m from the centre line: lamps stand 6.5 m out and
// trees 7.6 m. A lamp's 1.4 m arm brings its head back to 5.1 m, over the parking strip.
constexpr float kLampFromKerb = 0.5f;
constexpr float kTreeFromKerb = 1.6f;

constexpr float kLampHeight = 6.2f;
constexpr float kLampReach = 1.4f;  // the arm, out over the road
constexpr float kLampIntensity = 3.2f;
constexpr float kGlobeHeight = 3.6f;
constexpr float kGlobeIntensity = 1.6f;
const Color kLampLight{1.0f, 0.86f, 0.62f, 1.0f};
const Color kLampMetal{0.2f, 0.23f, 0.22f, 1.0f};
// The halo round a lit lamp, seen from afar.
const Color kHalo{1.0f, 0.72f, 0.32f, 0.2f};
constexpr float kHaloGlow = 1.0f;
constexpr float kHaloSize = 1.8f;

const Color kBark{0.38f, 0.27f, 0.17f, 1.0f};
const Color kLeaves[] = {{0.2f, 0.44f, 0.17f, 1.0f},
                         {0.3f, 0.5f, 0.18f, 1.0f},
                         {0.16f, 0.36f, 0.2f, 1.0f},
                         {0.36f, 0.52f, 0.22f, 1.0f}};
// Five sizes against four leaf colours: the counts share no factor, so a run of variants repeats a
// pairing only after 20 trees.
const float kTreeSizes[] = {1.0f, 0.85f, 1.15f, 0.95f, 1.08f};

const Color kWood{0.56f, 0.37f, 0.2f, 1.0f};
const Color kFenceMetal{0.14f, 0.24f, 0.18f, 1.0f};
constexpr float kFenceHeight = 1.1f;
constexpr float kFencePostPitch = 2.4f;

// ---- Shared surfaces ----

struct Surfaces {
  std::shared_ptr<platform::Material> metal = surface("lamp metal", kLampMetal);
  std::shared_ptr<platform::Material> bark = surface("bark", kBark);
  std::vector<std::shared_ptr<platform::Material>> leaves;
  std::shared_ptr<platform::Material> wood = surface("bench wood", kWood);
  std::shared_ptr<platform::Material> fence = surface("fence", kFenceMetal);
  Surfaces() {
    for (const Color& c : kLeaves) leaves.push_back(surface("leaves", c));
  }
};

// Made on the first call and kept until the program ends, so all cities built share these
// materials, and changing one here changes it in each of them.
Surfaces& shared() {
  static Surfaces surfaces;
  return surfaces;
}

// The lamp's light, and its halo among the night's glows (at the same place in the city).
Light& lampLight(CityBuild& city, GameObject& parent, const Vec3& at, float intensity) {
  // The halos hang under one group so that one switch shows them together. The group must be set
  // before the first lamp is built: a lamp made while it is null gets no halo.
  if (city.lampGlows != nullptr) {
    static const auto halo = [] {
      auto material = surface("lamp halo", kHalo);
      material->setFloat("_Emission", kHaloGlow);
      return material;
    }();
    // The halo is not a child of the lamp, so the lamp's position and turn are applied to `at` by
    // hand. That is right only while the lamp's group and the glow group share one frame, and the
    // lamp must be placed and turned before this call. For a lamp at heading 90, a light 1.4 m
    // along its own z lands 1.4 m along +x from the foot.
    const platform::Transform& lamp = parent.transform();
    piece(city, *city.lampGlows, "Glow", Shape::Sphere, Vec3(kHaloSize),
          lamp.localPosition.value() + lamp.localRotation.value() * at, halo, false);
  }
  GameObject& bulb = city.scene.createObject("Light", &parent);
  bulb.transform().localPosition = at;
  auto& light = bulb.addComponent<Light>();
  light.type = Light::Type::Point;
  light.intensity = intensity;
  light.color = kLampLight;
  light.setEnabled(false);  // lit at night
  // The list does not own the light; the pointer is good only as long as the lamp's object exists.
  city.streetLights.push_back(&light);
  return light;
}

}  // namespace

// The arm is modelled along the lamp's own +z, so `heading` points from the post towards the road.
// The city's lamp glass must be set beforehand, as lamps share that one material and light up with
// it.
void streetLamp(CityBuild& city, GameObject& parent, const Vec3& foot, float heading) {
  Surfaces& s = shared();
  GameObject& lamp = city.scene.createObject("StreetLamp", &parent);
  lamp.transform().localPosition = foot;
  lamp.transform().setLocalEulerAngles({0.0f, heading, 0.0f});
  solid(lamp, {0.35f, kLampHeight, 0.35f}, {0.0f, kLampHeight * 0.5f, 0.0f});
  piece(city, lamp, "Base", Shape::Cylinder, {0.34f, 0.6f, 0.34f}, {0.0f, 0.3f, 0.0f}, s.metal);
  piece(city, lamp, "Post", Shape::Cylinder, {0.16f, kLampHeight, 0.16f},
        {0.0f, kLampHeight * 0.5f, 0.0f}, s.metal);
  piece(city, lamp, "Arm", Shape::Box, {0.08f, 0.08f, kLampReach},
        {0.0f, kLampHeight - 0.1f, kLampReach * 0.5f}, s.metal);
  // The head's centre is 6.05 m up at the arm's end. The glass, 0.09 m lower, shows 0.06 m below
  // the head, and the light hangs at 5.65 m, clear of both.
  const Vec3 head{0.0f, kLampHeight - 0.15f, kLampReach};
  piece(city, lamp, "Head", Shape::Box, {0.36f, 0.14f, 0.72f}, head, s.metal);
  piece(city, lamp, "Glass", Shape::Box, {0.32f, 0.08f, 0.66f}, head - Vec3(0.0f, 0.09f, 0.0f),
        city.lampGlass, false);
  lampLight(city, lamp, head - Vec3(0.0f, 0.4f, 0.0f), kLampIntensity);
}

void globeLamp(CityBuild& city, GameObject& parent, const Vec3& foot) {
  Surfaces& s = shared();
  GameObject& lamp = city.scene.createObject("GlobeLamp", &parent);
  lamp.transform().localPosition = foot;
  solid(lamp, {0.3f, kGlobeHeight, 0.3f}, {0.0f, kGlobeHeight * 0.5f, 0.0f});
  piece(city, lamp, "Post", Shape::Cylinder, {0.12f, kGlobeHeight, 0.12f},
        {0.0f, kGlobeHeight * 0.5f, 0.0f}, s.metal);
  // The light sits at the globe's centre, so a globe that cast shadows would shut its own light
  // in.
  piece(city, lamp, "Globe", Shape::Sphere, Vec3(0.55f), {0.0f, kGlobeHeight + 0.2f, 0.0f},
        city.lampGlass, false);
  lampLight(city, lamp, {0.0f, kGlobeHeight + 0.2f, 0.0f}, kGlobeIntensity);
}

void tree(CityBuild& city, GameObject& parent, const Vec3& foot, int variant) {
  Surfaces& s = shared();
  // Dropping the sign keeps the indices in range: variant -7 becomes 7, which takes size 7 % 5 = 2
  // (1.15) and leaves 7 % 4 = 3.
  const auto v = static_cast<std::size_t>(std::abs(variant));
  const float size = kTreeSizes[v % std::size(kTreeSizes)];
  const auto& leaves = s.leaves[v % s.leaves.size()];
  GameObject& root = city.scene.createObject("Tree", &parent);
  root.transform().localPosition = foot;
  const float trunk = 2.8f * size;
  // The trunk alone is solid, so things pass freely through the crown. Its solid stays 0.4 m wide
  // whatever the tree's size.
  solid(root, {0.4f, trunk, 0.4f}, {0.0f, trunk * 0.5f, 0.0f});
  piece(city, root, "Trunk", Shape::Cylinder, {0.28f * size, trunk, 0.28f * size},
        {0.0f, trunk * 0.5f, 0.0f}, s.bark);
  piece(city, root, "Crown", Shape::Sphere, Vec3(3.2f, 3.0f, 3.2f) * size,
        {0.0f, trunk + 1.1f * size, 0.0f}, leaves);
  // The direction in which the second crown leans turns by 2.1 radians, about 120 degrees, per
  // variant, so neighbours differ. Its height is already scaled by `size`, hence the 1 for y
  // below; the sideways 0.7 m is scaled there.
  const float turn = static_cast<float>(v) * 2.1f;
  piece(
      city, root, "Crown2", Shape::Sphere, Vec3(2.2f, 2.0f, 2.2f) * size,
      Vec3(std::sin(turn) * 0.7f, trunk + 2.0f * size, std::cos(turn) * 0.7f) * Vec3(size, 1, size),
      leaves);
}

void bench(CityBuild& city, GameObject& parent, const Vec3& foot, float heading) {
  Surfaces& s = shared();
  GameObject& root = city.scene.createObject("Bench", &parent);
  root.transform().localPosition = foot;
  root.transform().setLocalEulerAngles({0.0f, heading, 0.0f});
  // One box covers seat and back, set slightly to the rear because the back rises at -z; a sitter
  // looks along `heading`.
  solid(root, {1.8f, 0.95f, 0.6f}, {0.0f, 0.47f, -0.05f});
  piece(city, root, "Seat", Shape::Box, {1.8f, 0.08f, 0.5f}, {0.0f, 0.45f, 0.0f}, s.wood);
  piece(city, root, "Back", Shape::Box, {1.8f, 0.42f, 0.06f}, {0.0f, 0.76f, -0.24f}, s.wood);
  for (float x : {-0.78f, 0.78f})
    piece(city, root, "Leg", Shape::Box, {0.08f, 0.45f, 0.48f}, {x, 0.22f, 0.0f}, s.metal);
}

void fence(CityBuild& city, GameObject& parent, const Vec3& a, const Vec3& b) {
  Surfaces& s = shared();
  const Vec3 run = b - a;
  const float length = glm::length(run);
  // Ends that nearly meet give no usable direction, so no fence is made.
  if (length < 0.1f) return;
  GameObject& root = city.scene.createObject("Fence", &parent);
  root.transform().localPosition = (a + b) * 0.5f;
  // Headings count from +z but the fence is modelled along x, hence the 90 degrees: a run towards
  // +x needs no turn. The turn is about y alone, so both ends should be equally high.
  root.transform().setLocalEulerAngles({0.0f, headingOf(run) - 90.0f, 0.0f});
  // Its length lies along its own x.
  solid(root, {length, kFenceHeight, 0.15f}, {0.0f, kFenceHeight * 0.5f, 0.0f});
  for (float y : {kFenceHeight - 0.05f, kFenceHeight * 0.45f})
    piece(city, root, "Rail", Shape::Box, {length, 0.06f, 0.05f}, {0.0f, y, 0.0f}, s.fence);
  // This counts the gaps, rounded up so that none is wider than the pitch; the loop sets one post
  // more. A 10 m fence gets 5 gaps of 2 m and 6 posts, one at each end.
  const int posts = std::max(1, static_cast<int>(std::ceil(length / kFencePostPitch)));
  for (int i = 0; i <= posts; ++i) {
    const float x = -length * 0.5f + length * static_cast<float>(i) / static_cast<float>(posts);
    piece(city, root, "Post", Shape::Box, {0.08f, kFenceHeight, 0.08f},
          {x, kFenceHeight * 0.5f, 0.0f}, s.fence);
  }
}

void buildStreetFurniture(CityBuild& city) {
  GameObject& lamps = city.group("StreetLights");
  GameObject& trees = city.group("StreetTrees");
  const CityLayout& layout = cityLayout();
  auto inLot = [&](const Vec3& p) {
    for (const CityLot& lot : layout.lots)
      if (lot.contains(p, 0.5f)) return true;
    return false;
  };
  const float kerb = CityGrid::kStreetWidth * 0.5f;
  const Vec3 up{0.0f, CityGrid::kKerbHeight, 0.0f};
  int variant = 0;
  for (const CityStreet& street : layout.streets) {
    const Vec3 d = street.direction();
    const Vec3 r = street.right();
    const Vec3 right = street.from + d * kRightLampAt + r * (kerb + kLampFromKerb);
    const Vec3 left = street.from + d * kLeftLampAt - r * (kerb + kLampFromKerb);
    // Each faces the road.
    if (!inLot(right)) streetLamp(city, lamps, right + up, headingOf(-r));
    if (!inLot(left)) streetLamp(city, lamps, left + up, headingOf(r));
    for (float side : {-1.0f, 1.0f}) {
      const Vec3 spot = street.from + d * kTreeAt + r * (side * (kerb + kTreeFromKerb));
      // The variant advances only when a tree is planted, so spots skipped for a lot leave no gap
      // in the sequence.
      if (!inLot(spot)) tree(city, trees, spot + up, variant++);
    }
  }
}

}  // namespace vondra::scenes::city_build
