#include "tasks/guide_lines.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/game_object.h"

namespace vondra {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

// Below this the wheels stand straight and the lines run straight back.
constexpr float kStraightTan = 1e-4f;

// A strip laid on the ground from `from` to `to`, both in the lines' own axes.
void lay(GameObject* strip, Vec2 from, Vec2 to, float lift) {
  if (strip == nullptr) return;
  const Vec2 step = to - from;
  const float length = std::sqrt(step.x * step.x + step.y * step.y);
  platform::Transform& t = strip->transform();
  t.localPosition = Vec3{(from.x + to.x) * 0.5f, lift, (from.y + to.y) * 0.5f};
  t.localRotation = glm::angleAxis(std::atan2(step.x, step.y), Vec3{0.0f, 1.0f, 0.0f});
  t.localScale = Vec3{1.0f, 1.0f, std::max(length, 1e-3f)};
}

}  // namespace

const platform::TypeInfo& GuideLines::staticType() {
  using C = GuideLines;
  static const platform::TypeInfo type = platform::TypeBuilder<C>("GuideLines")
                                             .field("Left", &C::Left)
                                             .field("Right", &C::Right)
                                             .field("Marks", &C::Marks)
                                             .scalar("length", &C::length)
                                             .build();
  return type;
}

Vec2 guideLinePoint(float steerDegrees, float wheelbase, float lateral, float along) {
  const float tangent = std::tan(glm::radians(steerDegrees));
  if (!(std::abs(tangent) > kStraightTan) || !(wheelbase > 0.0f)) return Vec2{lateral, -along};
  // The rear axle's middle turns about a point on the axle's line, `radius` to the right.
  const float radius = wheelbase / tangent;
  const float angle = along / radius;
  const float fromCentre = radius - lateral;
  return Vec2{radius - fromCentre * std::cos(angle), -fromCentre * std::sin(angle)};
}

void GuideLines::place(const GameObject& car, const Vec3& rearAxle, float halfTrack,
                       float wheelbase, float overhang, float steerDegrees) {
  platform::Transform& own = transform();
  const platform::Transform& carFrame = car.transform();
  own.setPosition(Vec3{carFrame.localToWorld() * glm::vec4(rearAxle, 1.0f)});
  own.setRotation(carFrame.rotation());
  const float side = halfTrack + margin;
  const auto row = [&](const std::vector<GameObject*>& strips, float lateral) {
    const std::size_t count = strips.size();
    for (std::size_t i = 0; i < count; ++i) {
      const float a = overhang + length * static_cast<float>(i) / static_cast<float>(count);
      const float b = overhang + length * static_cast<float>(i + 1) / static_cast<float>(count);
      lay(strips[i], guideLinePoint(steerDegrees, wheelbase, lateral, a),
          guideLinePoint(steerDegrees, wheelbase, lateral, b), lift);
    }
  };
  row(Left, -side);
  row(Right, side);
  for (std::size_t i = 0; i < Marks.size() && i < markDistances.size(); ++i) {
    const float at = overhang + markDistances[i];
    lay(Marks[i], guideLinePoint(steerDegrees, wheelbase, -side, at),
        guideLinePoint(steerDegrees, wheelbase, side, at), lift + 0.002f);
  }
}

}  // namespace vondra
