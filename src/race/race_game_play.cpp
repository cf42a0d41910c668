// RaceGamePlay: registration, the scene set-up and the guards its operations share.

#include "race/race_game_play.h"

#include <string>

#include "level/level_run.h"
#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/store/settings.h"
#include "state/level_number.h"
#include "state/stored_keys.h"

namespace vondra {

using platform::GameObject;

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

GameObject* RaceGamePlay::entry(const std::vector<GameObject*>& list, int index,
                                std::string_view field) {
  return platform::entryOrLog(engine().log(), typeInfo().name, list, index, field);
}

void RaceGamePlay::onCreate() {
  // A new race: whatever ended the previous one is forgotten, so it can pay again.
  LevelRun::resetForNewLevel();
  const platform::Settings& settings = engine().settings();

  if (city != nullptr)
    engine().instantiate(*city, platform::Vec3{0.0f}, platform::identityRotation());
  else
    platform::logStep(*this, "city is not set; no city copied");

  instance = this;

  car_ = settings.getInt(keys::SelectedVehicle, 0);
  if (car_ < 0 || static_cast<std::size_t>(car_) >= Cars.size()) {
    platform::logStep(*this, "stored SelectedVehicle " + std::to_string(car_) +
                                 " is not a car of this scene (" + std::to_string(Cars.size()) +
                                 " cars); showing car 0");
    car_ = 0;
  }
  GameObject* car = entry(Cars, car_, "Cars");
  if (car != nullptr) car->setActive(true);

  // The menu can reach this scene with nothing stored: no level, then level 1.
  level_ = readLevelNumber(settings, engine().log(), keys::StuntLevel, 0);
  if (level_ < 1 || static_cast<std::size_t>(level_) > PlayLevels.size()) {
    platform::logStep(*this, "race level " + std::to_string(level_) +
                                 " has no track in this scene (" +
                                 std::to_string(PlayLevels.size()) + " levels); playing level 1");
    level_ = 1;
  }
  GameObject* marker = entry(LevelCarPositions, level_ - 1, "LevelCarPositions");
  if (car != nullptr && marker != nullptr) {
    car->transform().setPosition(marker->transform().position());
    car->transform().setRotation(marker->transform().rotation());
  }
  if (GameObject* track = entry(PlayLevels, level_ - 1, "PlayLevels")) track->setActive(true);
}

void RaceGamePlay::onDestroy() {
  if (instance == this) instance = nullptr;
}

}  // namespace vondra
