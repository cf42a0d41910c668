#include "scenes/stunt/stunt_guide.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"

namespace vondra::scenes {

using platform::GameObject;

namespace {
// The autopilot plans its stop at a goal with 3 m/s^2 and stops 1.5 m short; the mark keeps
// further ahead than that needs at the wanted speed, and never closer than this.
constexpr float kNearestMark = 6.0f;
constexpr float kMarkMargin = 4.0f;
constexpr float kGoalPlanning = 3.0f;
constexpr float kMarkHeight = 0.5f;
// Segments ahead of the last one the car was on that it may have reached since.
constexpr std::size_t kSearchSpan = 3;
}  // namespace

const platform::TypeInfo& StuntGuide::staticType() {
  using G = StuntGuide;
  static const platform::TypeInfo type = platform::TypeBuilder<G>("StuntGuide")
                                             .field("mark", &G::mark)
                                             .field("goal", &G::goal)
                                             .field("completePanel", &G::completePanel)
                                             .field("failedPanel", &G::failedPanel)
                                             .scalar("braking", &G::braking)
                                             .build();
  return type;
}

float StuntGuide::speedAt(float s) const {
  const auto& points = path.points();
  float wanted = 1e9f;
  for (std::size_t i = 0; i < points.size() && i < speeds.size(); ++i) {
    const float ahead = path.distanceOf(i) - s;
    if (ahead < 0.0f) continue;
    // The first point ahead sets the speed of the stretch; every later one how soon to brake.
    if (wanted > 1e8f) wanted = speeds[i];
    wanted = std::min(wanted, std::sqrt(speeds[i] * speeds[i] + 2.0f * braking * ahead));
  }
  return wanted > 1e8f ? 0.0f : wanted;
}

GameObject* StuntGuide::nextTarget() {
  GameObject* car = engine().findWithTag("Player");
  if (car == nullptr) return nullptr;
  along_ = path.project(car->transform().position(), segment_, kSearchSpan, &segment_);
  speed_ = speedAt(along_);
  const float lead = std::max(kNearestMark, speed_ * speed_ / (2.0f * kGoalPlanning) + kMarkMargin);
  const float ahead = along_ + lead;
  if (goal != nullptr && ahead >= path.length()) return goal;
  if (mark == nullptr) return goal;
  mark->transform().setPosition(path.pointAt(ahead) + platform::Vec3{0.0f, kMarkHeight, 0.0f});
  return mark;
}

float StuntGuide::targetSpeed() {
  return std::max(speed_, 2.0f);
}

bool StuntGuide::finished() {
  return (completePanel != nullptr && completePanel->activeInHierarchy()) ||
         (failedPanel != nullptr && failedPanel->activeInHierarchy());
}

}  // namespace vondra::scenes
