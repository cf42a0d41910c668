#include "scenes/cars/car_body_loft.h"

#include <algorithm>
#include <cmath>

namespace vondra::scenes {

using platform::Vec3;

namespace {

constexpr float kPi = 3.14159265f;
// The arches stand this far clear of the tyres, and leave this much panel above them.
constexpr float kArchGap = 0.035f;
constexpr float kPanelOverArch = 0.06f;
constexpr float kGlassProud = 0.012f;   // metres the glass stands off the panels
constexpr float kWindowFrame = 0.035f;  // the pillars and frames round each window, metres
// The half section's points, and those the coarse model keeps.
constexpr int kHalfPoints = 14;
constexpr int kFinePoints[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13};
constexpr int kCoarsePoints[] = {0, 1, 3, 5, 7, 8, 10, 12, 13};
// Where the glasshouse's side runs in the half section (from its foot to its top corner), and
// the roof from its corner to the middle.
constexpr float kSideFrom = 8.0f;
constexpr float kSideTo = 10.0f;
constexpr float kRoofFrom = 11.0f;
constexpr float kRoofTo = 13.0f;

float smooth(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3.0f - 2.0f * x);
}

}  // namespace

BodyLoft::BodyLoft(const CarLook& look, const BodyProfile& profile)
    : look_(look), profile_(profile), archRadius_(look.wheelRadius + kArchGap) {}

float BodyLoft::z(float t) const {
  return (t - 0.5f) * look_.body.z;
}

float BodyLoft::level(float l) const {
  const float belt = look_.groundClearance + look_.body.y;
  if (l <= 1.0f) return look_.groundClearance + look_.body.y * l;
  return belt + look_.cabin.y * (l - 1.0f);
}

float BodyLoft::topY(float t) const {
  return level(profileAt(profile_.top, t));
}

float BodyLoft::beltY(float t) const {
  return std::min(level(profileAt(profile_.belt, t)), topY(t));
}

float BodyLoft::bottomY(float t) const {
  // Tucked up under the bumpers at both ends.
  const float tuck = 0.07f * (1.0f - smooth(std::min(t, 1.0f - t) / 0.06f));
  float y = look_.groundClearance + tuck;
  const float at = z(t);
  for (const float axle : {look_.wheelBase * 0.5f, -look_.wheelBase * 0.5f}) {
    const float dz = at - axle;
    if (std::fabs(dz) < archRadius_)
      y = std::max(y, look_.wheelRadius + std::sqrt(archRadius_ * archRadius_ - dz * dz));
  }
  return std::min(y, beltY(t) - kPanelOverArch);
}

float BodyLoft::halfWidth(float t) const {
  return look_.body.x * 0.5f * profileAt(profile_.width, t);
}

float BodyLoft::roofHalfWidth(float t) const {
  // The plan's narrowing reaches the roof too.
  return std::min(look_.cabin.x * 0.5f * profile_.roofWidth * profileAt(profile_.width, t),
                  halfWidth(t) - profile_.tumblehome);
}

std::vector<Vec3> BodyLoft::halfSection(float t, bool coarse) const {
  const std::vector<Vec3> all = fullHalfSection(t);
  std::vector<Vec3> out;
  if (coarse) {
    for (int i : kCoarsePoints) out.push_back(all[static_cast<std::size_t>(i)]);
  } else {
    for (int i : kFinePoints) out.push_back(all[static_cast<std::size_t>(i)]);
  }
  return out;
}

std::vector<Vec3> BodyLoft::fullHalfSection(float t) const {
  const float zt = z(t);
  const float yb = bottomY(t);
  const float yBelt = beltY(t);
  const float yTop = topY(t);
  const float w = halfWidth(t);
  const float side = yBelt - yb;
  const float rb = std::min(profile_.bottomRound, side * 0.3f);
  const float rs = std::min(profile_.shoulderRound, side * 0.3f);
  const float foot = std::min(w - profile_.tumblehome, w - rs);
  const float roof = std::min(roofHalfWidth(t), foot);
  const float house = yTop - yBelt;
  const float rr = std::min(profile_.roofRound, house * 0.5f);
  constexpr float c = 0.29f;  // a quarter circle's middle point, in from its corner
  const Vec3 points[kHalfPoints] = {
      {0.0f, yb, zt},
      {w - rb, yb, zt},
      {w - rb * c, yb + rb * c, zt},
      {w * 0.99f, yb + rb, zt},
      {w, yb + side * 0.45f, zt},
      {w * 0.995f, yBelt - rs, zt},
      {w - rs * c, yBelt - rs * c, zt},
      {w - rs, yBelt, zt},
      {foot, yBelt, zt},
      {(foot + roof) * 0.5f, yBelt + (house - rr) * 0.5f, zt},
      {roof, yTop - rr, zt},
      {roof - rr * c, yTop - rr * c, zt},
      {roof - rr, yTop - std::min(0.015f, house * 0.1f), zt},
      {0.0f, yTop, zt},
  };
  return {std::begin(points), std::end(points)};
}

std::vector<Vec3> BodyLoft::section(float t, bool coarse) const {
  std::vector<Vec3> half = halfSection(t, coarse);
  std::vector<Vec3> loop = half;
  // The other side, back from the roof to the underside, leaving out the two middle points.
  for (std::size_t i = half.size() - 2; i >= 1; --i)
    loop.push_back({-half[i].x, half[i].y, half[i].z});
  return loop;
}

Vec3 BodyLoft::pointAt(float t, float v) const {
  // Every point of the outline, whichever the meshes keep.
  const std::vector<Vec3> half = fullHalfSection(t);
  const float clamped = std::clamp(v, 0.0f, static_cast<float>(kHalfPoints - 1));
  const auto i = std::min(static_cast<std::size_t>(clamped), half.size() - 2);
  const float f = clamped - static_cast<float>(i);
  return half[i] + (half[i + 1] - half[i]) * f;
}

Vec3 BodyLoft::outwardAt(float t, float v) const {
  const float dt = 0.004f;
  const float dv = 0.05f;
  const Vec3 along = pointAt(t + dt, v) - pointAt(t - dt, v);
  const Vec3 round = pointAt(t, v + dv) - pointAt(t, v - dv);
  Vec3 n = glm::cross(along, round);
  const Vec3 p = pointAt(t, v);
  const Vec3 axis{0.0f, (look_.groundClearance + topY(t)) * 0.5f, p.z};
  if (glm::dot(n, p - axis) < 0.0f) n = -n;
  const float length = glm::length(n);
  return length > 1e-9f ? n / length : Vec3{0.0f, 1.0f, 0.0f};
}

void BodyLoft::windowPatch(MeshBuilder& out, Span along, float v0, float v1, bool across,
                           bool coarse) const {
  const int rows = coarse ? 1 : 4;
  const int columns = coarse ? 2 : 4;
  // The frame along the length, as a share of t.
  const float frame = kWindowFrame / look_.body.z;
  const float from = along.from + frame;
  const float to = along.to - frame;
  if (to <= from) return;
  auto pointOf = [&](float t, float v) { return pointAt(t, v) + outwardAt(t, v) * kGlassProud; };
  std::vector<std::vector<Vec3>> grid;
  for (int r = 0; r <= rows; ++r) {
    const float t = from + (to - from) * static_cast<float>(r) / static_cast<float>(rows);
    std::vector<Vec3> row;
    if (across) {
      // From one side's roof corner over the middle to the other's.
      for (int k = 0; k <= 2 * columns; ++k) {
        const float s = static_cast<float>(k) / static_cast<float>(columns) - 1.0f;
        Vec3 p = pointOf(t, v0 + (v1 - v0) * (1.0f - std::fabs(s)));
        if (s < 0.0f) p.x = -p.x;
        row.push_back(p);
      }
    } else {
      for (int k = 0; k <= columns; ++k)
        row.push_back(
            pointOf(t, v0 + (v1 - v0) * static_cast<float>(k) / static_cast<float>(columns)));
    }
    grid.push_back(std::move(row));
  }
  const Vec3 inside{0.0f, (look_.groundClearance + topY(0.5f)) * 0.5f, 0.0f};
  out.sheet(grid, inside);
  if (!across) {
    for (auto& row : grid)
      for (Vec3& p : row) p.x = -p.x;
    out.sheet(grid, inside);
  }
}

void BodyLoft::flatBackWindow(MeshBuilder& out, float t) const {
  // A pickup's cab ends in a flat back: its window stands on it, facing the bed.
  const std::vector<Vec3> half = fullHalfSection(t);
  const float back = z(t) - kGlassProud;
  const float low = beltY(t) + kWindowFrame * 1.5f;
  const float high = topY(t) - kWindowFrame * 1.5f;
  if (high <= low) return;
  const float halfWide = half[10].x - kWindowFrame * 1.5f;
  std::vector<std::vector<Vec3>> grid;
  for (const float y : {low, high}) grid.push_back({{-halfWide, y, back}, {halfWide, y, back}});
  out.sheet(grid, Vec3{0.0f, (low + high) * 0.5f, back + 1.0f});
}

void BodyLoft::glass(MeshBuilder& out, bool coarse) const {
  const float inset = 0.25f;  // of an outline step: the frame round the glass's sides
  windowPatch(out, profile_.windscreen, kRoofFrom - 0.6f, kRoofTo, true, coarse);
  if (profile_.rearWindow.to > profile_.rearWindow.from)
    windowPatch(out, profile_.rearWindow, kRoofFrom - 0.6f, kRoofTo, true, coarse);
  if (hasBed()) flatBackWindow(out, profile_.cabBack);
  for (const Span& window : profile_.sideWindows)
    windowPatch(out, window, kSideFrom + inset, kSideTo - inset, false, coarse);
}

void BodyLoft::arches(MeshBuilder& out, bool coarse) const {
  const int steps = coarse ? 3 : 8;
  const float w = look_.body.x * 0.5f;
  for (const float axle : {look_.wheelBase * 0.5f, -look_.wheelBase * 0.5f}) {
    const float centreY = look_.wheelRadius;
    // The lining: a thin half tube across the car inside the arch, so the tyre's dark
    // surroundings show and no paint under the body.
    std::vector<std::vector<Vec3>> lining;
    std::vector<std::vector<Vec3>> flareL;
    std::vector<std::vector<Vec3>> flareR;
    for (int i = 0; i <= steps; ++i) {
      const float angle = kPi * static_cast<float>(i) / static_cast<float>(steps);
      const Vec3 radial{0.0f, std::sin(angle), std::cos(angle)};
      const Vec3 centre{0.0f, centreY, axle};
      auto at = [&](float x, float r) { return centre + radial * r + Vec3{x, 0.0f, 0.0f}; };
      const float inner = archRadius_ - 0.02f;
      const float outer = archRadius_ - 0.002f;
      const float wide = w - 0.03f;
      lining.push_back({at(-wide, inner), at(wide, inner), at(wide, outer), at(-wide, outer)});
      if (profile_.archFlares) {
        const float lip = 0.07f;
        for (const float side : {-1.0f, 1.0f}) {
          auto& flare = side < 0.0f ? flareL : flareR;
          flare.push_back({at(side * (w - 0.06f), inner), at(side * (w + 0.03f), inner),
                           at(side * (w + 0.03f), archRadius_ + lip),
                           at(side * (w - 0.06f), archRadius_ + lip)});
        }
      }
    }
    out.loft(lining);
    if (profile_.archFlares) {
      out.loft(flareL);
      out.loft(flareR);
    }
  }
}

std::vector<float> BodyLoft::stations(float from, float to, bool coarse) const {
  std::vector<float> ts;
  const int uniform = coarse ? 3 : 12;
  for (int i = 0; i <= uniform; ++i)
    ts.push_back(from + (to - from) * static_cast<float>(i) / static_cast<float>(uniform));
  // The profiles' corners land on a station each, so the creases stay crisp.
  for (const auto* keys : {&profile_.top, &profile_.belt, &profile_.width}) {
    // The coarse body keeps the side profile's corners only.
    if (coarse && keys != &profile_.top) continue;
    for (const ProfileKey& key : *keys) ts.push_back(key.t);
  }
  const int archSteps = coarse ? 2 : 8;
  for (const float axle : {look_.wheelBase * 0.5f, -look_.wheelBase * 0.5f}) {
    for (int i = 0; i <= archSteps; ++i) {
      const float dz = archRadius_ * (-1.0f + 2.0f * static_cast<float>(i) / archSteps);
      ts.push_back((axle + dz) / look_.body.z + 0.5f);
    }
  }
  std::sort(ts.begin(), ts.end());
  std::vector<float> kept;
  for (const float t : ts) {
    if (t < from || t > to) continue;
    if (!kept.empty() && t - kept.back() < (coarse ? 0.02f : 0.006f)) continue;
    kept.push_back(t);
  }
  if (!kept.empty() && kept.back() < to) kept.back() = to;
  return kept;
}

void BodyLoft::panels(MeshBuilder& out, float from, float to, bool coarse) const {
  std::vector<std::vector<Vec3>> rings;
  for (const float t : stations(from, to, coarse)) rings.push_back(section(t, coarse));
  out.loft(rings);
}

}  // namespace vondra::scenes
