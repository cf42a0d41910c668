#pragma once

#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/step_log.h"
#include "platform/render/sprite.h"
#include "state/test_drive.h"

namespace vondra::platform {
class AudioSource;
class Text;
}  // namespace vondra::platform

namespace vondra {

// The menu's controller: steps the player from the engine-start panel through the main panel,
// the showroom and the mode selection to the level selection, and loads the chosen level.
// Showroom operations live in ui_manager_showroom.cpp, level selection in ui_manager_levels.cpp.
class UI_Manager : public platform::Component {
  VONDRA_COMPONENT(UI_Manager)
 public:
  platform::Text* score = nullptr;
  platform::Text* carcost = nullptr;
  // Test drive asked for (the flag the level's clock reads), cleared each time the menu starts.
  static inline bool& Trialbool = TestDrive::asked;
  std::vector<std::shared_ptr<platform::Sprite>> loadingImages;
  platform::GameObject* Loading_Panel = nullptr;
  std::vector<platform::GameObject*> screens;

 private:
  int panelCounter = 0;

 public:
  platform::GameObject* MainmenuSelection = nullptr;
  platform::GameObject* CarsSelection = nullptr;
  platform::GameObject* LevelSelection = nullptr;
  platform::GameObject* ModeSelection = nullptr;

 private:
  int CurrentActiveCarIndex = 0;

 public:
  platform::GameObject* LockIcon = nullptr;
  platform::GameObject* SelectButton = nullptr;
  std::vector<platform::GameObject*> Cars;
  std::vector<platform::GameObject*> Levels;
  std::vector<platform::GameObject*> LockedLevels;
  std::shared_ptr<platform::Sprite> Selectb;
  std::shared_ptr<platform::Sprite> wachadd;
  platform::GameObject* simpleLoading = nullptr;
  platform::GameObject* neddle1 = nullptr;
  platform::GameObject* niddel2 = nullptr;
  platform::GameObject* meterbtns = nullptr;
  float rotatespeed = 1.2f;
  platform::GameObject* garage = nullptr;
  platform::GameObject* engineStart = nullptr;
  int specccc = 0;
  std::vector<platform::GameObject*> spec;
  int totalWashLevel = 0;
  int totalStuntLevel = 0;
  int totalSimulatorLevel = 0;
  std::vector<int> carPrice;
  platform::GameObject* scorePannel = nullptr;
  platform::GameObject* nextbtn = nullptr;

 private:
  float wait = 7.0f;

 public:
  // The pages RateUs, More and Mprivacy open; set by the scene.
  std::string RateUsLink;
  std::string MoreGamesLink;
  std::string PrivacyLink;

  // What the private state reads now (tests and the next component look, never write).
  int shownScreenIndex() const { return panelCounter; }
  int browsedCarIndex() const { return CurrentActiveCarIndex; }

  void onCreate() override;
  void onStart() override;
  void onUpdate() override;

  // Main panel and panel steps.
  void engineStart1();
  void mterstart();
  void Play();
  void modeselected();
  void WashMode();
  void StuntMode();
  void parkMode();
  void racingMode();
  void ShowNextToLoading();
  void ShowPrevPanel();
  void resetCounter();
  void Tilt();
  void Button();
  void Steering();
  void RateUs();
  void More();
  void Mprivacy();
  void Exit();
  void racesceneload();

  // Showroom.
  void Next();
  void Previous();
  void SaveSelectedVehicleAndAds();
  void Car1(int a);
  void Newbuy();
  void Newselect();
  void setcar();
  void Trial();
  void CarsLocker();
  void specficationon();

  // Level selection.
  void WashLocker();
  void StuntLocker();
  void ParkLocker();
  void SaveSelectedLevel();
  void nextscne();

  // Timed sequences.
  platform::Sequence load();
  platform::Sequence load2();
  platform::Sequence nextPanel();
  platform::Sequence prevPanel();

 private:
  void HideInactiveCarsAndShowActiveOnly();
  void showInterstitial();
  // Steps screens[panelCounter] to screens[panelCounter + step].
  void stepScreens(int step);

  // Lock display and select-or-buy for car `car` (CarsLocker/Newbuy, SaveSelectedVehicleAndAds/
  // Newselect); `relock` redraws the lock display after a purchase.
  void showLockFor(int car);
  void selectOrBuy(int car, void (UI_Manager::*relock)());
  // Level buttons for a mode with `total` levels whose unlock keys start with `prefix`.
  void lockLevels(int total, std::string_view prefix, const char* mode);

  platform::AudioSource* menuMusic();
  platform::Text* selectLabel();
  // Shows or hides `object`; a missing one is logged under `field` and skipped.
  void setShown(platform::GameObject* object, bool shown, std::string_view field);
  // Entry `index` of `list` (named `field`), or null after logging why there is none.
  platform::GameObject* entry(const std::vector<platform::GameObject*>& list, int index,
                              std::string_view field);
  void missing(std::string_view field);

  // For the per-frame steps: the same line only once, not sixty times a second.
  platform::OneTimeLog faults_;
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace vondra
