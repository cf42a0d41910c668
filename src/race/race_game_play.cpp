// RaceGamePlay: registration, the scene set-up and the guards its operations share.

#include "race/race_game_play.h"

#include <string>

#include "level/director_setup.h"
#include "level/level_run.h"
#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/store/settings.h"
#include "state/level_number.h"
#include "state/stored_keys.h"

namespace vondra {

using platform::GameObject;

// Builds the type description on the first call and hands out the same object afterwards. The
// sequences load and load1 are not registered; next and nextlevel start them.
const platform::TypeInfo& RaceGamePlay::staticType() {
  using R = RaceGamePlay;
  static const platform::TypeInfo type = platform::TypeBuilder<R>("RaceGamePlay")
                                             .op("restartLevel", &R::restartLevel)
                                             .op("home", &R::home)
                                             .op("pause", &R::pause)
                                             .op("resume", &R::resume)
                                             .op("next", &R::next)
                                             .op("StuntLocker", &R::StuntLocker)
                                             .op("WashLocker", &R::WashLocker)
                                             .op("SaveSelectedLevel", &R::SaveSelectedLevel)
                                             .op("nextlevel", &R::nextlevel)
                                             .op("Tilt", &R::Tilt)
                                             .op("Button", &R::Button)
                                             .op("Steering", &R::Steering)
                                             .op("nosOn", &R::nosOn)
                                             .op("nosOff", &R::nosOff)
                                             .field("Cars", &R::Cars)
                                             .field("PlayLevels", &R::PlayLevels)
                                             .field("LevelCarPositions", &R::LevelCarPositions)
                                             .field("Levels", &R::Levels)
                                             .field("LockedLevels", &R::LockedLevels)
                                             .field("DRVCanves", &R::DRVCanves)
                                             .field("pausedPanel", &R::pausedPanel)
                                             .field("compeletePanel", &R::compeletePanel)
                                             .field("FailPanel", &R::FailPanel)
                                             .field("levelSelection", &R::levelSelection)
                                             .field("loadingPanel", &R::loadingPanel)
                                             .field("DrvCam", &R::DrvCam)
                                             .field("nosparticles", &R::nosparticles)
                                             .field("speedParticles", &R::speedParticles)
                                             .field("city", &R::city)
                                             .field("nextBtns", &R::nextBtns)
                                             .build();
  return type;
}

// Wraps the shared lookup with this type's name and the engine's log. The result can be null, so
// callers test it before use, as lockLevels does.
GameObject* RaceGamePlay::entry(const std::vector<GameObject*>& list, int index,
                                std::string_view field) {
  return platform::entryOrLog(engine().log(), typeInfo().name, list, index, field);
}

// The order matters: the run state is reset before the new race is set up, and car_ must be known
// before placeCarAndStartLevel, which takes it as an argument. The finish and the fail zones later
// read both numbers through playedLevel and shownCar.
void RaceGamePlay::onCreate() {
  // A new race: whatever ended the previous one is forgotten, so it can pay again.
  LevelRun::resetForNewLevel();
  instance = this;
  // Keeps the index of the car put on screen, so LevelfailPanel can hide that car without reading
  // the store again.
  car_ = director::copyCityAndShowStoredCar(*this, city, Cars);
  // The menu can reach this scene with nothing stored: no level, then level 1.
  const int stored = readLevelNumber(engine().settings(), engine().log(), keys::StuntLevel, 0);
  // Levels count from 1 and the lists from 0: race level 3 uses PlayLevels[2] and
  // LevelCarPositions[2]. The number kept is the returned one, which can differ from the stored
  // one: a stored 0 gives level 1.
  level_ = director::placeCarAndStartLevel(*this, stored, {"race level", "track"}, Cars, car_,
                                           LevelCarPositions, PlayLevels);
}

void RaceGamePlay::onDestroy() {
  // If a new director has already set the pointer, the old one must not clear it, or the
  // countdown, the finish and the fail zones would lose their panels.
  if (instance == this) instance = nullptr;
}

}  // namespace vondra
