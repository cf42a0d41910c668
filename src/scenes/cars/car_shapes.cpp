/*
 * Turns a car shape into the outline and trim figures its body is built from. bodyProfile picks
 * one of six profiles, each filled in by its own builder function, and profileAt reads a height or
 * width off a profile's key lists at a given place along the body. A figure a builder leaves out
 * keeps the BodyProfile default, so changing a default reshapes the cars that do not set it.
 */
#include "scenes/cars/car_shapes.h"

#include <algorithm>

namespace vondra::scenes {

// Keys must be in ascending t. Outside their range the nearest end value holds, and an empty list
// gives 0. On the hatch's top line t = 0.57 falls between {0.5, 1.98} and {0.64, 1.93}, halfway,
// so the result is 1.955.
float profileAt(const std::vector<ProfileKey>& keys, float t) {
  if (keys.empty()) return 0.0f;
  if (t <= keys.front().t) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    // The keys before this one have been passed, so t lies beyond keys[i - 1]. Two keys at one t
    // make a step: the first one's value holds at that t, the second one's just past it.
    if (t <= keys[i].t) {
      const ProfileKey& a = keys[i - 1];
      const ProfileKey& b = keys[i];
      const float span = b.t - a.t;
      return span <= 0.0f ? b.value : a.value + (b.value - a.value) * (t - a.t) / span;
    }
  }
  return keys.back().value;
}

// ---- Content a designer may change ----

namespace {

// Rounded at the nose and tail in plan.
const std::vector<ProfileKey> kPlan{{0.0f, 0.88f}, {0.03f, 0.96f}, {0.09f, 1.0f},
                                    {0.91f, 1.0f}, {0.97f, 0.96f}, {1.0f, 0.86f}};
// Boxier than kPlan: the tail keeps 0.94 of the half width instead of 0.88, and full width is
// reached by t = 0.06 instead of 0.09.
const std::vector<ProfileKey> kSquarePlan{{0.0f, 0.94f}, {0.02f, 0.99f}, {0.06f, 1.0f},
                                          {0.94f, 1.0f}, {0.98f, 0.98f}, {1.0f, 0.92f}};

BodyProfile hatch() {
  BodyProfile p;
  // A short tail: the hatch falls steeply from a roof that ends well before it.
  p.top = {{0.0f, 1.2f},   {0.02f, 1.4f},  {0.15f, 1.86f}, {0.22f, 1.96f}, {0.5f, 1.98f},
           {0.64f, 1.93f}, {0.78f, 1.02f}, {0.95f, 0.92f}, {0.985f, 0.8f}, {1.0f, 0.7f}};
  p.belt = {{0.0f, 1.0f}, {0.6f, 0.98f}, {0.78f, 1.02f}, {1.0f, 1.02f}};
  p.width = kPlan;
  p.roofWidth = 0.9f;
  p.roofRound = 0.1f;
  // Kept inside the top line's fall from roof (t = 0.64) to bonnet (0.78), so the glass lies on
  // one straight slope. The other shapes do the same; when those top keys move, this span must
  // move with them.
  p.windscreen = {0.648f, 0.772f};
  p.rearWindow = {0.03f, 0.15f};
  p.sideWindows = {{0.19f, 0.43f}, {0.45f, 0.7f}};
  p.headLamp = {0.28f, 0.15f};
  p.tailLamp = {0.16f, 0.22f};
  // Measured to the lamp's middle, so it must exceed half the lamp's height: 0.1 - 0.15 / 2 leaves
  // 0.025 m above the headlamp.
  p.lampDrop = 0.1f;
  return p;
}

BodyProfile sedan() {
  BodyProfile p;
  p.top = {{0.0f, 0.88f},  {0.03f, 1.04f}, {0.17f, 1.1f},  {0.2f, 1.13f},   {0.33f, 1.95f},
           {0.56f, 1.97f}, {0.72f, 1.04f}, {0.95f, 0.93f}, {0.985f, 0.82f}, {1.0f, 0.72f}};
  // Shares its heights at t = 0.2 and 0.72 with the top line, so the glasshouse shrinks to nothing
  // exactly where boot and bonnet begin.
  p.belt = {{0.0f, 1.02f}, {0.2f, 1.13f}, {0.72f, 1.04f}, {1.0f, 1.04f}};
  p.width = kPlan;
  p.roofWidth = 0.88f;
  p.windscreen = {0.567f, 0.712f};
  p.rearWindow = {0.21f, 0.322f};
  p.sideWindows = {{0.29f, 0.45f}, {0.47f, 0.64f}};
  p.headLamp = {0.4f, 0.12f};
  p.tailLamp = {0.36f, 0.12f};
  p.lampDrop = 0.09f;
  p.paintedBumpers = true;
  return p;
}

BodyProfile pickup() {
  BodyProfile p;
  // Starts at the cab's back, not at the tail. Over the bed profileAt would return the first key's
  // 1.95, so this line gives no bed height.
  p.top = {{0.43f, 1.95f}, {0.45f, 1.97f}, {0.68f, 1.97f}, {0.8f, 1.06f},
           {0.97f, 1.02f}, {0.99f, 0.95f}, {1.0f, 0.88f}};
  p.belt = {{0.0f, 1.06f}, {1.0f, 1.06f}};
  p.width = kSquarePlan;
  p.roofWidth = 0.96f;
  p.roofRound = 0.06f;
  p.tumblehome = 0.04f;
  p.windscreen = {0.685f, 0.795f};
  p.sideWindows = {{0.45f, 0.62f}, {0.635f, 0.73f}};
  // Must equal the t of the first top key.
  p.cabBack = 0.43f;
  p.headLamp = {0.3f, 0.18f};
  p.tailLamp = {0.09f, 0.3f};
  p.lampDrop = 0.12f;
  p.chromeBumpers = true;
  p.bigGrille = true;
  p.archFlares = true;
  return p;
}

BodyProfile suv() {
  BodyProfile p;
  p.top = {{0.0f, 1.35f},  {0.035f, 1.93f}, {0.08f, 1.98f}, {0.6f, 1.98f},
           {0.75f, 1.06f}, {0.97f, 1.0f},   {0.99f, 0.92f}, {1.0f, 0.84f}};
  p.belt = {{0.0f, 1.06f}, {1.0f, 1.06f}};
  p.width = kSquarePlan;
  p.roofWidth = 0.95f;
  p.roofRound = 0.07f;
  p.tumblehome = 0.05f;
  p.windscreen = {0.605f, 0.745f};
  p.rearWindow = {0.004f, 0.034f};
  p.sideWindows = {{0.06f, 0.24f}, {0.26f, 0.43f}, {0.45f, 0.66f}};
  p.headLamp = {0.3f, 0.16f};
  p.tailLamp = {0.14f, 0.26f};
  p.lampDrop = 0.12f;
  p.roofRails = true;
  p.bigGrille = true;
  p.archFlares = true;
  return p;
}

BodyProfile coupe() {
  BodyProfile p;
  p.top = {{0.0f, 0.98f},  {0.03f, 1.14f}, {0.13f, 1.22f}, {0.18f, 1.27f},
           {0.4f, 1.93f},  {0.5f, 1.95f},  {0.66f, 1.27f}, {0.8f, 1.28f},
           {0.96f, 1.08f}, {0.99f, 0.92f}, {1.0f, 0.8f}};
  p.belt = {{0.0f, 1.12f}, {0.18f, 1.27f}, {0.66f, 1.27f}, {0.8f, 1.3f}, {1.0f, 1.2f}};
  p.width = kPlan;
  p.roofWidth = 0.86f;
  p.roofRound = 0.1f;
  p.tumblehome = 0.09f;
  p.windscreen = {0.507f, 0.652f};
  p.rearWindow = {0.2f, 0.385f};
  p.sideWindows = {{0.34f, 0.64f}};
  p.headLamp = {0.42f, 0.09f};
  p.tailLamp = {0.44f, 0.08f};
  p.lampDrop = 0.08f;
  p.paintedBumpers = true;
  return p;
}

BodyProfile racer() {
  BodyProfile p;
  p.top = {{0.0f, 1.25f},  {0.04f, 1.42f}, {0.22f, 1.48f}, {0.4f, 1.9f},   {0.52f, 1.95f},
           {0.66f, 1.42f}, {0.8f, 1.5f},   {0.95f, 1.12f}, {0.99f, 0.85f}, {1.0f, 0.72f}};
  p.belt = {{0.0f, 1.3f}, {0.19f, 1.5f}, {0.4f, 1.42f}, {0.66f, 1.42f}, {0.8f, 1.5f}, {1.0f, 1.2f}};
  p.width = kPlan;
  p.roofWidth = 0.84f;
  p.roofRound = 0.1f;
  p.tumblehome = 0.14f;
  p.windscreen = {0.527f, 0.655f};
  p.rearWindow = {0.25f, 0.39f};
  p.sideWindows = {{0.42f, 0.64f}};
  p.headLamp = {0.4f, 0.07f};
  p.tailLamp = {0.5f, 0.06f};
  p.lampDrop = 0.07f;
  p.paintedBumpers = true;
  return p;
}

}  // namespace

// The reference stays valid until the program ends. The first call copies kPlan and kSquarePlan
// into the profiles, so it must come after those are initialised.
const BodyProfile& bodyProfile(CarShape shape) {
  // In the order of CarShape, whose value is the index.
  static const BodyProfile profiles[] = {hatch(), sedan(), pickup(), suv(), coupe(), racer()};
  // A value outside the enum takes the nearest end: -1 gives the hatch, 9 the racer. The limit 5
  // must grow with the table.
  return profiles[std::clamp(static_cast<int>(shape), 0, 5)];
}

}  // namespace vondra::scenes
