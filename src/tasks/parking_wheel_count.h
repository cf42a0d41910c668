#pragma once

namespace vondra::platform {
class Collider;
}

namespace vondra {

// The wheel count shared by the parking bays: a quarter for each of the car's four wheel
// markers ("FL", "FR", "RR", "RL") inside the bay.
namespace parking {

inline constexpr float kWheelShare = 0.25f;

// True when `collider`'s object is one of the four wheel markers.
bool isWheelMarker(const platform::Collider& collider);

// The count after a marker entered (+1) or left (-1), kept within 0 and 1 so that an unpaired
// enter or exit cannot take it where the bar no longer follows.
float counted(float count, int change);

}  // namespace parking
}  // namespace vondra
