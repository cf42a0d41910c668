#pragma once

namespace vondra::platform {
class GameObject;
}

namespace vondra {

// The player's place as the finish line counted it when the car crossed it: the "playerPlace"
// its standings keep (the line's own behaviours hear the crossing before the car's do). 0 when
// the line keeps no standings or has not counted the player yet.
int finishPlace(const platform::GameObject& finishLine);

}  // namespace vondra
