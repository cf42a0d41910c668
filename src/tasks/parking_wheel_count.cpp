#include "tasks/parking_wheel_count.h"

#include <algorithm>
#include <string>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"

namespace vondra::parking {

bool isWheelMarker(const platform::Collider& collider) {
  const std::string& name = collider.gameObject().name;
  return name == "FL" || name == "FR" || name == "RR" || name == "RL";
}

float counted(float count, int change) {
  // Quarters add up exactly in floats, so the clamp only ever meets 0 and 1 exactly.
  return std::clamp(count + kWheelShare * static_cast<float>(change), 0.0f, 1.0f);
}

}  // namespace vondra::parking
