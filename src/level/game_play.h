#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace vondra::platform {
class AudioClip;
class AudioSource;
class Light;
class Material;
class Sprite;
}  // namespace vondra::platform

namespace vondra {

// The director of the "VondraWash", "VondraStunt" and "VondraParking" scenes: builds the city,
// shows the stored car at the level's start marker and switches that level on; serves pause,
// settings, restart, home, help, objective, sky, music, engine, seat-lock and steering buttons;
// after a completion, leads through the in-scene level selection to a reload of the scene.
//
// It finds by tag: "UI", the interface root (child 0 the complete panel, 1 the failed panel, 3
// the pause panel); "MainCamera", the object with the follow camera (VehicleCamera) that Pause
// switches off and `focus` on; "DRVCAMERA", the object whose VehicleCamera `setting` switches
// off and `close` back on. A lookup that finds nothing skips its step with one log line.
class GamePlay : public platform::Component {
  VONDRA_COMPONENT(GamePlay)
 public:
  platform::GameObject* DrvCanvas = nullptr;
  std::vector<platform::GameObject*> Cars;               // entry i: car index i
  std::vector<platform::GameObject*> PlayLevels;         // entry n - 1: level n's content
  std::vector<platform::GameObject*> LevelCarPositions;  // entry n - 1: level n's start
  // Rain chosen; outlives the scene, read by the car service sequence.
  static inline bool env = false;
  platform::GameObject* message = nullptr;
  platform::GameObject* start = nullptr;  // the engine button (an Image)
  std::shared_ptr<platform::Sprite> stop;
  std::shared_ptr<platform::Sprite> run;
  bool checkEngine = false;
  std::shared_ptr<platform::Material> night;
  std::shared_ptr<platform::Material> Day;
  platform::Light* Dlight = nullptr;
  platform::GameObject* Controls = nullptr;
  platform::GameObject* plane = nullptr;
  std::vector<platform::GameObject*> Levels;        // entry j: the open button of level j + 2
  std::vector<platform::GameObject*> LockedLevels;  // entry j: its locked look
  std::vector<platform::GameObject*> HelpPlaques;   // entry n - 1: level n's help picture
  platform::GameObject* city = nullptr;             // template copied at the origin
  platform::GameObject* nextBtns = nullptr;
  platform::GameObject* levelcomp = nullptr;
  platform::GameObject* levelselectionss = nullptr;
  platform::GameObject* loading = nullptr;
  platform::GameObject* statement = nullptr;
  platform::AudioSource* bgAudioSource = nullptr;
  std::vector<std::shared_ptr<platform::AudioClip>> bgAudioClips;

 private:
  int musicIndex = 0;

 public:
  platform::GameObject* lockbtn = nullptr;
  platform::GameObject* unlockbtn = nullptr;
  platform::GameObject* seatLock = nullptr;
  platform::GameObject* seatunlock = nullptr;

  // The level this scene plays (the stored "Level", or 1 when that has no content here) and
  // the car it shows; set when the component is created.
  int playedLevel() const { return level_; }
  int shownCar() const { return car_; }
  int currentTrack() const { return musicIndex; }

  void onCreate() override;
  void onStart() override;

  void Pause();
  void Resume();
  void setting();
  void close();
  void MainMenu();
  void Restart();
  void next();
  void SaveSelectedLevel();
  void nextlevel();
  void Skip();
  void Help();
  void objective();
  void TimeScale();
  void Night();
  void day();
  void Rain();
  void ChangeMusic();
  void StopStartEngine();
  void seatLockk();
  void seatUnlockk();
  void Tilt();
  void Button();
  void Steering();
  void WashLocker();
  void StuntLocker();
  void ParkLocker();

  // Delayed calls.
  void focus();
  void offlock();
  void onunlock();

  // Timed sequences.
  platform::Sequence StartWait();
  platform::Sequence load1();
  platform::Sequence load11();
  platform::Sequence show();

 private:
  platform::Sequence reloadAfter(float seconds);
  void lockLevels(std::string_view prefix);
  void showInterstitial();
  void setFollowCamera(bool enabled);
  // The child of the "UI" root at `index`, or null after one log line.
  platform::GameObject* uiChild(int index);
  void setShown(platform::GameObject* object, bool shown, std::string_view field);
  // Entry `index` of `list` (named `field`), or null after one log line.
  platform::GameObject* entry(const std::vector<platform::GameObject*>& list, int index,
                              std::string_view field);
  void say(std::string_view line);

  int level_ = 1;
  int car_ = 0;
  // The camera `setting` switched off, for `close` to switch back on.
  platform::Handle<platform::Component> settingCamera_;
};

}  // namespace vondra
