#pragma once

#include <string_view>
#include <vector>

namespace vondra::platform {
class Component;
class GameObject;
}  // namespace vondra::platform

namespace vondra::director {

// What both level directors (GamePlay, RaceGamePlay) do when their scene is created, over the
// fields they share. Each step that finds something missing writes one line under the
// director's name and goes on.

// Copies the `city` template at the origin, and shows the stored car (SelectedVehicle) when this
// scene has it, else car 0 after one line. Returns the car's index.
int copyCityAndShowStoredCar(const platform::Component& director, const platform::GameObject* city,
                             const std::vector<platform::GameObject*>& cars);

// How a director names its levels in its lines: "<what> 7 has no <content> in this scene".
struct LevelWords {
  std::string_view what;
  std::string_view content;
};

// `stored` when it is a level of this scene (1 to `levels.size()`), else level 1 after one line;
// then car `car` stands at that level's start marker and the level's content is switched on.
// Returns the level played.
int placeCarAndStartLevel(const platform::Component& director, int stored, LevelWords words,
                          const std::vector<platform::GameObject*>& cars, int car,
                          const std::vector<platform::GameObject*>& carPositions,
                          const std::vector<platform::GameObject*>& levels);

}  // namespace vondra::director
