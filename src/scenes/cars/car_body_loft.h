#pragma once

#include <vector>

#include "platform/core/math.h"
#include "scenes/cars/car_mesh_builder.h"
#include "scenes/cars/car_model.h"
#include "scenes/cars/car_shapes.h"

namespace vondra::scenes {

// A car's body lofted from its profiles over the car's own boxes: along the length a cross-section
// (sills, sides, shoulder, glasshouse, roof) whose heights and widths the side and top profiles
// give, with the underside cut up round the wheels for their arches. The car faces +z and stands
// on y = 0, as its collider boxes do.
class BodyLoft {
 public:
  BodyLoft(const CarLook& look, const BodyProfile& profile);

  float z(float t) const;      // t 0 at the tail, 1 at the nose
  float level(float l) const;  // a profile height in metres
  float bottomY(float t) const;
  float beltY(float t) const;
  float topY(float t) const;
  float halfWidth(float t) const;
  float roofHalfWidth(float t) const;

  // One side's outline at t (x >= 0), from the underside's middle round to the roof's middle.
  std::vector<platform::Vec3> halfSection(float t, bool coarse) const;
  // The whole loop at t, both sides.
  std::vector<platform::Vec3> section(float t, bool coarse) const;

  // The painted panels from `from` to `to` along the length, closed at both ends.
  void panels(MeshBuilder& out, float from, float to, bool coarse) const;
  // The windows of the profile, a little proud of the panels.
  void glass(MeshBuilder& out, bool coarse) const;
  // The lining of the wheel arches, and the profile's flares round them.
  void arches(MeshBuilder& out, bool coarse) const;

  // A pickup's open bed behind its cab (the profile has a cab back and the look an open bed);
  // without one the cab's roof runs on to the tail, a van.
  bool hasBed() const { return profile_.cabBack > 0.0f && look_.openBed; }
  const CarLook& look() const { return look_; }
  const BodyProfile& profile() const { return profile_; }

 private:
  std::vector<platform::Vec3> fullHalfSection(float t) const;
  // The point `v` of the way round the half section at t (v in outline points, fractions between).
  platform::Vec3 pointAt(float t, float v) const;
  platform::Vec3 outwardAt(float t, float v) const;
  void windowPatch(MeshBuilder& out, Span along, float v0, float v1, bool across,
                   bool coarse) const;
  void flatBackWindow(MeshBuilder& out, float t) const;
  std::vector<float> stations(float from, float to, bool coarse) const;

  CarLook look_;
  BodyProfile profile_;
  float archRadius_;
};

}  // namespace vondra::scenes
