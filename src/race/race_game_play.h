#pragma once

#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace vondra {

// The director of "RacingScene": builds the city, shows the stored car at the start marker of
// the stored race level and switches that level's track on; serves pause, resume, restart,
// home, the steering choice and the boost effects; after a finish, leads through the in-scene
// level selection to a reload of the scene. The countdown, the finish and the fail zones reach
// its panels through `instance`.
class RaceGamePlay : public platform::Component {
  VONDRA_COMPONENT(RaceGamePlay)
 public:
  std::vector<platform::GameObject*> Cars;               // entry i: car index i
  std::vector<platform::GameObject*> PlayLevels;         // entry n - 1: race level n's track
  std::vector<platform::GameObject*> LevelCarPositions;  // entry n - 1: race level n's start
  std::vector<platform::GameObject*> Levels;             // entry j: the open button of level j + 2
  std::vector<platform::GameObject*> LockedLevels;       // entry j: its locked look
  platform::GameObject* DRVCanves = nullptr;
  platform::GameObject* pausedPanel = nullptr;
  platform::GameObject* compeletePanel = nullptr;
  platform::GameObject* FailPanel = nullptr;
  platform::GameObject* levelSelection = nullptr;
  platform::GameObject* loadingPanel = nullptr;
  platform::GameObject* DrvCam = nullptr;  // carries the follow camera
  platform::GameObject* nosparticles = nullptr;
  platform::GameObject* speedParticles = nullptr;
  platform::GameObject* city = nullptr;  // template copied at the origin
  static inline RaceGamePlay* instance = nullptr;
  platform::GameObject* nextBtns = nullptr;

  // The race level this scene plays (the stored "StuntLevel", or 1 when that is no level here)
  // and the car it shows (the stored "SelectedVehicle", or 0); set when created.
  int playedLevel() const { return level_; }
  int shownCar() const { return car_; }

  void onCreate() override;
  void onDestroy() override;

  void restartLevel();
  void home();
  void pause();
  void resume();
  void next();
  void StuntLocker();
  void WashLocker();
  void SaveSelectedLevel();
  void nextlevel();
  void Tilt();
  void Button();
  void Steering();
  void nosOn();
  void nosOff();

  // Timed sequences.
  platform::Sequence load();
  platform::Sequence load1();

 private:
  void lockLevels(std::string_view prefix);
  void showInterstitial();
  void setFollowDistance(float distance);
  // Entry `index` of `list` (named `field`), or null after one log line.
  platform::GameObject* entry(const std::vector<platform::GameObject*>& list, int index,
                              std::string_view field);

  int level_ = 1;
  int car_ = 0;
};

}  // namespace vondra
