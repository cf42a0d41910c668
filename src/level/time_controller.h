#pragma once

#include <vector>

#include "level/level_run.h"
#include "platform/core/component.h"
#include "platform/core/step_log.h"

namespace vondra::platform {
class Text;
}

namespace vondra {

// The level's time limit: counts it down in scaled time once the task panel is gone, shows
// minutes and seconds, and when it runs out fails the level (half a second later the failed
// panel shows and the car is frozen).
class TimeController : public platform::Component {
  VONDRA_COMPONENT(TimeController)
 public:
  // A test drive's limit, shown as 66:40.
  static constexpr float kTrialSeconds = 4000.0f;

  platform::Text* timeTM = nullptr;
  std::vector<int> timeToCompleteLevels;  // seconds, indexed by level number (0: none stored)
  float timeToCompleteLevel = 0.0f;       // seconds left; the scene value serves unmatched levels
  // The level has ended as failed (this timer or the hit counter).
  static inline bool& isTimeOver = LevelRun::timeOver;
  // While set the countdown stands still.
  static inline bool& isGamePaused = LevelRun::gamePaused;
  platform::GameObject* buttonPaused = nullptr;
  platform::GameObject* zoomSprite = nullptr;  // may be unset
  // The car was parked: running out of time no longer fails the level.
  static inline bool& parktest = LevelRun::parked;
  platform::GameObject* player1 = nullptr;
  // The level's task panel: the clock waits while the player reads it, so the limit is the
  // player's driving time (unset: the clock runs from the start).
  platform::GameObject* objectivePanel = nullptr;

  void onCreate() override;
  void onStart() override;
  void onUpdate() override;

  void Pasue();

  // Timed sequence started when the time runs out.
  platform::Sequence wait();

 private:
  // The time-out was handled (or found the level already done): checked once.
  bool expired_ = false;
  platform::OneTimeLog said_;
};

}  // namespace vondra
