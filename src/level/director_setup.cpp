/*
 * Prepares a level scene in two steps that a director runs in order. The first copies the city and
 * switches on the stored car; the second moves that car to the level's start marker and switches
 * the level's content on. The index returned by the first is the `car` the second expects. A
 * stored number outside the scene's lists falls back to car 0 or level 1, and the fallback is
 * returned, not written back to the settings.
 */
#include "level/director_setup.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/store/settings.h"
#include "state/stored_keys.h"

namespace vondra::director {

using platform::GameObject;

namespace {
GameObject* entry(const platform::Component& director, const std::vector<GameObject*>& list,
                  int index, std::string_view field) {
  return platform::entryOrLog(director.engine().log(), director.typeInfo().name, list, index,
                              field);
}
}  // namespace

int copyCityAndShowStoredCar(const platform::Component& director, const GameObject* city,
                             const std::vector<GameObject*>& cars) {
  platform::Engine& engine = director.engine();
  if (city != nullptr)
    engine.instantiate(*city, platform::Vec3{0.0f}, platform::identityRotation());
  else
    platform::logStep(director, "city is not set; no city copied");

  int car = engine.settings().getInt(keys::SelectedVehicle, 0);
  // With 3 cars, 0 to 2 are kept, while -1 or 3 falls back to car 0.
  if (car < 0 || static_cast<std::size_t>(car) >= cars.size()) {
    platform::logStep(director, "stored SelectedVehicle " + std::to_string(car) +
                                    " is not a car of this scene (" + std::to_string(cars.size()) +
                                    " cars); showing car 0");
    car = 0;
  }
  // With an empty list even car 0 is missing: nothing is shown, and 0 is still returned.
  if (GameObject* shown = entry(director, cars, car, "Cars")) shown->setActive(true);
  return car;
}

int placeCarAndStartLevel(const platform::Component& director, int stored, LevelWords words,
                          const std::vector<GameObject*>& cars, int car,
                          const std::vector<GameObject*>& carPositions,
                          const std::vector<GameObject*>& levels) {
  int level = stored;
  // Levels count from 1 but the lists from 0: of 5 levels, level 5 uses entry 4, while 0 or 6
  // plays level 1.
  if (level < 1 || static_cast<std::size_t>(level) > levels.size()) {
    platform::logStep(director, std::string(words.what) + " " + std::to_string(level) + " has no " +
                                    std::string(words.content) + " in this scene (" +
                                    std::to_string(levels.size()) + " levels); playing level 1");
    level = 1;
  }
  // The car again, quietly: its missing entry was said when it was shown.
  GameObject* shown = car >= 0 && static_cast<std::size_t>(car) < cars.size()
                          ? cars[static_cast<std::size_t>(car)]
                          : nullptr;
  GameObject* marker = entry(director, carPositions, level - 1, "LevelCarPositions");
  // Without a car or a marker the car stays where it is, and the level's content is still switched
  // on below.
  if (shown != nullptr && marker != nullptr) {
    shown->transform().setPosition(marker->transform().position());
    shown->transform().setRotation(marker->transform().rotation());
  }
  if (GameObject* content = entry(director, levels, level - 1, "PlayLevels"))
    content->setActive(true);
  return level;
}

}  // namespace vondra::director
