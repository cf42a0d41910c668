#include "level/park_alignment.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"

namespace vondra {

namespace {

// The ground-plane part of a direction, of length 1; a zero one for a vertical direction.
platform::Vec2 flat(const platform::Vec3& v) {
  const platform::Vec2 f{v.x, v.z};
  const float length = std::hypot(f.x, f.y);
  return length > 1e-6f ? f / length : platform::Vec2{0.0f};
}

}  // namespace

ParkAlignment measureAlignment(const platform::Vec3& carPosition, const platform::Vec3& carForward,
                               const platform::Vec3& bayCentre, const platform::Vec3& bayAxis) {
  const platform::Vec2 axis = flat(bayAxis);
  const platform::Vec2 heading = flat(carForward);
  const platform::Vec2 from{carPosition.x - bayCentre.x, carPosition.z - bayCentre.z};
  ParkAlignment park;
  // Distance across the axis: the 2D cross product with a unit axis.
  park.offset = std::fabs(from.x * axis.y - from.y * axis.x);
  // |cos| folds tail-first onto nose-first.
  const float along = std::clamp(std::fabs(axis.x * heading.x + axis.y * heading.y), 0.0f, 1.0f);
  park.angle = std::acos(along) * 57.29578f;
  return park;
}

ParkAlignment measureAlignment(const platform::GameObject& car, const platform::GameObject& bay) {
  const platform::Transform& at = bay.transform();
  platform::Vec3 centre = at.position();
  if (const auto* box = bay.getComponent<platform::BoxCollider>())
    centre += at.rotation() * (box->center * at.localScale.value());
  return measureAlignment(car.transform().position(), car.transform().forward(), centre,
                          at.forward());
}

ParkVerdict verdictOf(const ParkAlignment& park) {
  if (park.offset <= kPerfectOffset && park.angle <= kPerfectAngle) return ParkVerdict::Perfect;
  if (park.offset <= kGoodOffset && park.angle <= kGoodAngle) return ParkVerdict::Good;
  // The angle shows more than the offset: name it first.
  if (park.angle > kGoodAngle) return ParkVerdict::Askew;
  return ParkVerdict::OffCentre;
}

const char* verdictText(ParkVerdict verdict) {
  switch (verdict) {
    case ParkVerdict::Perfect:
      return "Perfect park";
    case ParkVerdict::Good:
      return "Good park";
    case ParkVerdict::OffCentre:
      return "A bit off centre";
    case ParkVerdict::Askew:
      return "A bit askew";
  }
  return "";
}

std::string alignmentText(const ParkAlignment& park) {
  char text[64];
  // Rounded as shown: 0.004 m is centred at 0.00 m, not -0.00.
  std::snprintf(text, sizeof text, "Centred %.2f m, straight %d\u00b0",
                static_cast<double>(std::max(0.0f, park.offset)),
                static_cast<int>(std::lround(park.angle)));
  return text;
}

}  // namespace vondra
