/*
 * Leads an autopilot along a list of points by projecting the car onto its current leg, aiming a
 * little further along the line and setting the carrot far out that way. Only `nextTarget` moves
 * `next_` and `previous_` on; `targetSpeed` reads them, so its answer belongs to the leg the last
 * `nextTarget` call settled on. Distances are measured on the ground plane, with heights dropped.
 */
#include "scenes/race/race_guide.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "level/level_outcome.h"
#include "platform/core/engine.h"

namespace vondra::scenes {

using platform::GameObject;
using platform::Vec3;

namespace {

// The autopilot's mark lies this far out: far enough that it never brakes for it.
constexpr float kCarrotDistance = 150.0f;

Vec3 flat(Vec3 v) {
  v.y = 0.0f;
  return v;
}

}  // namespace

const platform::TypeInfo& RaceGuide::staticType() {
  using G = RaceGuide;
  static const platform::TypeInfo type = platform::TypeBuilder<G>("RaceGuide")
                                             .field("line", &G::line)
                                             .field("carrot", &G::carrot)
                                             .field("controls", &G::controls)
                                             .scalar("racingSpeed", &G::racingSpeed)
                                             .scalar("turnSpeed", &G::turnSpeed)
                                             .build();
  return type;
}

// Spends `metres` leg by leg, starting towards `point`. With 12 to go and the first point 5 away,
// the result lies 7 along the next leg. If the line runs out first, the last point reached is
// returned.
Vec3 RaceGuide::pointAlong(const Vec3& from, std::size_t point, float metres) const {
  Vec3 at = from;
  while (point < line.size() && line[point] != nullptr) {
    const Vec3 to = flat(line[point]->transform().position());
    const float leg = glm::length(to - at);
    if (leg >= metres) return at + (to - at) * (metres / std::max(leg, 1e-4f));
    metres -= leg;
    at = to;
    ++point;
  }
  return at;
}

GameObject* RaceGuide::nextTarget() {
  if (controls != nullptr && !controls->activeInHierarchy()) return nullptr;
  GameObject* car = engine().findWithTag("Player");
  if (car == nullptr || carrot == nullptr) return nullptr;
  const Vec3 position = flat(car->transform().position());
  // The line does not hold the start, so the first leg begins wherever the car is at the first
  // call that gets this far.
  if (!started_) {
    previous_ = position;
    started_ = true;
  }
  // A turn point is passed when the car came near it or got beyond it along its leg.
  while (next_ + 1 < line.size() && line[next_] != nullptr) {
    const Vec3 point = flat(line[next_]->transform().position());
    const Vec3 leg = point - previous_;
    // Positive once the car is past the point as measured along the leg. A car that runs wide,
    // outside `reachedRadius`, thus still goes on to the next leg instead of turning back.
    const bool beyond = glm::dot(position - point, leg) > 0.0f;
    if (glm::length(point - position) > reachedRadius && !beyond) break;
    previous_ = point;
    ++next_;
  }
  if (next_ >= line.size() || line[next_] == nullptr) return nullptr;

  // Where the car is on its leg, then a little further along the line.
  const Vec3 point = flat(line[next_]->transform().position());
  const Vec3 leg = point - previous_;
  const float legLength = std::max(glm::length(leg), 1e-4f);
  const float t = std::clamp(glm::dot(position - previous_, leg) / legLength, 0.0f, legLength);
  const Vec3 onLine = previous_ + leg * (t / legLength);
  const Vec3 aim = pointAlong(onLine, next_, lookAhead);
  Vec3 towards = aim - position;
  // On top of the aim point there is no direction to normalise, so the leg's own is used.
  if (glm::length(towards) < 1e-3f) towards = leg;
  carrot->transform().setPosition(position + glm::normalize(towards) * kCarrotDistance);
  return carrot;
}

float RaceGuide::targetSpeed() {
  if (next_ + 1 >= line.size() || line[next_] == nullptr) return racingSpeed;
  GameObject* car = engine().findWithTag("Player");
  if (car == nullptr) return turnSpeed;
  // Slow enough to take the next turn: harder turns slower.
  const Vec3 point = flat(line[next_]->transform().position());
  const Vec3 after =
      line[next_ + 1] != nullptr ? flat(line[next_ + 1]->transform().position()) : point;
  const Vec3 in = point - previous_;
  const Vec3 out = after - point;
  float bend = 0.0f;
  if (glm::length(in) > 1e-3f && glm::length(out) > 1e-3f)
    bend = std::acos(std::clamp(glm::dot(glm::normalize(in), glm::normalize(out)), -1.0f, 1.0f));
  // A 45 degree bend gives a share of 0.5, and with the default speeds a turn at 17; from 90
  // degrees on it is `turnSpeed`.
  const float share = std::clamp(bend / glm::radians(90.0f), 0.0f, 1.0f);
  const float turn = racingSpeed + (turnSpeed - racingSpeed) * share;
  const float left =
      std::max(0.0f, glm::length(point - flat(car->transform().position())) - reachedRadius);
  // The speed from which `braking` brings the car down to `turn` over the distance left. For a
  // right angle at the defaults, 81 + 8 * 68 = 625, so the limit drops below 25 once less than 68
  // metres remain before the radius.
  return std::min(racingSpeed, std::sqrt(turn * turn + 2.0f * braking * left));
}

bool RaceGuide::finished() {
  return !LevelOutcome::isPlaying();
}

}  // namespace vondra::scenes
