#include "tasks/guide_lines.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace vondra {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

// Below this the wheels stand straight and the lines run straight back.
constexpr float kStraightTan = 1e-4f;
// Metres over and under the car's ground plane the lines look for the ground they lie on.
constexpr float kGroundProbe = 1.0f;

// A strip from `from` to `to`, both in the lines' own axes, tilted with the ground between.
void lay(GameObject* strip, Vec3 from, Vec3 to) {
  if (strip == nullptr) return;
  const Vec3 step = to - from;
  const float across = std::sqrt(step.x * step.x + step.z * step.z);
  platform::Transform& t = strip->transform();
  t.localPosition = (from + to) * 0.5f;
  t.localRotation = glm::angleAxis(std::atan2(step.x, step.z), Vec3{0.0f, 1.0f, 0.0f}) *
                    glm::angleAxis(-std::atan2(step.y, across), Vec3{1.0f, 0.0f, 0.0f});
  t.localScale = Vec3{1.0f, 1.0f, std::max(glm::length(step), 1e-3f)};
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

Vec3 GuideLines::onGround(const GameObject& car, Vec2 point, float over) const {
  const glm::mat4 toWorld = transform().localToWorld();
  const Vec3 flat{toWorld * glm::vec4(point.x, 0.0f, point.y, 1.0f)};
  float height = 0.0f;
  // The ground under the point, a kerb or a ramp included, so the lines lie on it and are not
  // buried; the car itself and what moves are not ground.
  const Vec3 up{0.0f, 1.0f, 0.0f};
  if (const auto hit = engine().service<platform::Physics>().raycast(flat + up * kGroundProbe, -up,
                                                                     2.0f * kGroundProbe)) {
    const platform::Rigidbody* body =
        hit->collider != nullptr ? hit->collider->attachedRigidbody() : nullptr;
    if (body == nullptr || &body->gameObject() != &car)
      height = Vec3{glm::inverse(toWorld) * glm::vec4(hit->point, 1.0f)}.y;
  }
  return Vec3{point.x, height + over, point.y};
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
      lay(strips[i], onGround(car, guideLinePoint(steerDegrees, wheelbase, lateral, a), lift),
          onGround(car, guideLinePoint(steerDegrees, wheelbase, lateral, b), lift));
    }
  };
  row(Left, -side);
  row(Right, side);
  for (std::size_t i = 0; i < Marks.size() && i < markDistances.size(); ++i) {
    const float at = overhang + markDistances[i];
    lay(Marks[i], onGround(car, guideLinePoint(steerDegrees, wheelbase, -side, at), lift + 0.008f),
        onGround(car, guideLinePoint(steerDegrees, wheelbase, side, at), lift + 0.008f));
  }
}

}  // namespace vondra
