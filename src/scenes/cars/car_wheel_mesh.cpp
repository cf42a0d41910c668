#include "scenes/cars/car_wheel_mesh.h"

#include <cmath>
#include <vector>

namespace vondra::scenes {

using platform::Vec3;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kRimShare = 0.64f;  // of the tyre's radius

// The point at `radius` from the axle, `angle` round it, `axial` along it.
Vec3 around(float angle, float radius, float axial) {
  return {axial, radius * std::cos(angle), radius * std::sin(angle)};
}

// A disc of `radius` round the x axis between two faces.
void disc(MeshBuilder& out, float radius, float from, float to, int segments) {
  std::vector<std::vector<Vec3>> rings(2);
  for (int i = 0; i < segments; ++i) {
    const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
    rings[0].push_back(around(angle, radius, from));
    rings[1].push_back(around(angle, radius, to));
  }
  out.loft(rings);
}

}  // namespace

void buildTyre(MeshBuilder& out, float radius, float width, bool coarse) {
  const float h = width * 0.5f;
  const float rim = radius * kRimShare;
  // The tyre's cross-section, a loop in (distance from the axle, along the axle).
  std::vector<std::pair<float, float>> profile;
  if (coarse) {
    profile = {{rim, -h * 0.9f}, {radius, -h * 0.8f}, {radius, h * 0.8f}, {rim, h * 0.9f}};
  } else {
    profile = {{rim, -h * 0.9f},    {radius * 0.82f, -h}, {radius * 0.955f, -h * 0.88f},
               {radius, -h * 0.6f}, {radius, h * 0.6f},   {radius * 0.955f, h * 0.88f},
               {radius * 0.82f, h}, {rim, h * 0.9f}};
  }
  const int segments = coarse ? 8 : 20;
  std::vector<std::vector<Vec3>> rings;
  for (int i = 0; i < segments; ++i) {
    const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
    std::vector<Vec3> ring;
    for (const auto& [r, a] : profile) ring.push_back(around(angle, r, a));
    rings.push_back(std::move(ring));
  }
  out.loft(rings, true);
}

void buildRim(MeshBuilder& out, float radius, float width, bool coarse) {
  const float rim = radius * kRimShare;
  const float face = width * 0.5f * 0.82f;
  if (coarse) {
    disc(out, rim * 1.01f, -face, face, 8);
    return;
  }
  // Dished: the disc sits in from the faces; five spokes through it and the hub stand out to
  // them, the same on both faces (one wheel serves both sides of the car).
  disc(out, rim * 1.01f, -face * 0.6f, face * 0.6f, 16);
  for (int spoke = 0; spoke < 5; ++spoke) {
    const float angle = 2.0f * kPi * static_cast<float>(spoke) / 5.0f;
    const Vec3 radial = around(angle, 1.0f, 0.0f);
    const Vec3 tangent = around(angle + kPi * 0.5f, 1.0f, 0.0f);
    const Vec3 axial{1.0f, 0.0f, 0.0f};
    std::vector<std::vector<Vec3>> rings;
    for (const auto& [r, half] :
         {std::pair{rim * 0.2f, rim * 0.13f}, std::pair{rim, rim * 0.08f}}) {
      const Vec3 c = radial * r;
      rings.push_back({c + tangent * half - axial * face, c + tangent * half + axial * face,
                       c - tangent * half + axial * face, c - tangent * half - axial * face});
    }
    out.loft(rings);
  }
  disc(out, rim * 0.24f, -face * 1.05f, face * 1.05f, 10);
}

}  // namespace vondra::scenes
