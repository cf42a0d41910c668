#pragma once

#include "platform/core/engine.h"

namespace vondra::scenes {

// "Profile": the player's profile, the car on its turntable, the car selection and paint
// garage, the settings and a level selection that leads back to the menu through a loading bar.
void buildProfileScene(platform::Scene& scene);

}  // namespace vondra::scenes
