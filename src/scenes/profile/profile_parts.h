#pragma once

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace vondra {
class main_menu;
class car_selection;
class car_modification;
}  // namespace vondra

namespace vondra::scenes {

// The pieces the parts of the profile scene's builder hang their objects on.
struct ProfileParts {
  platform::Scene& scene;
  platform::GameObject& menuObject;  // carries main_menu, car_selection and car_modification
  main_menu& menu;
  car_selection& selection;
  car_modification& garage;
  platform::GameObject& canvas;   // the panels
  platform::GameObject& overlay;  // the privacy notice, messages and the loading screen
};

// The garage set and its turntable with every car on it, the light and sky, the menu camera
// that orbits the car and the close-up camera with its viewpoints.
void buildProfileStage(ProfileParts& parts);
// The profile panel, the header with the name and picture, the coin balance, the main panel
// and the privacy notice.
void buildProfilePanels(ProfileParts& parts);
// The car selection, the not-enough-coins message and the paint garage.
void buildCarPanels(ProfileParts& parts);
// The settings with the sound switch, the level selection and the loading screen.
void buildLevelPanels(ProfileParts& parts, int levelCount);

}  // namespace vondra::scenes
