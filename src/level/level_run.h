#pragma once

namespace vondra::platform {
class Component;
class GameObject;
}  // namespace vondra::platform

namespace vondra {

// The level being played: its class-wide state and the steps that end it, which every mode's
// triggers share. The state is class-wide because the components of one level read each other's
// through it; each component still names its own part under the name its scripts read (for
// example `TimeController::isTimeOver` is `timeOver`). resetForNewLevel() starts all of it
// afresh: the directors call it when a level scene is created, the test fixtures around each
// test. The outcome itself is LevelOutcome's; resetForNewLevel() resets it too.
class LevelRun {
 public:
  // The children of the object tagged "UI" that end a level.
  static constexpr int kCompletePanel = 0;
  static constexpr int kFailedPanel = 1;

  static inline bool timeOver = false;        // TimeController::isTimeOver: the level has failed
  static inline bool gamePaused = false;      // TimeController::isGamePaused: the clock stands
  static inline bool parked = false;          // TimeController::parktest: time can no longer fail
  static inline int hits = 0;                 // level::hitcount: obstacle hits so far
  static inline bool hazardHit = false;       // LevelFail::fail: a hazard zone failed the level
  static inline int checkpoint = 0;           // CheckpointController::currentcheckpoint
  static inline bool leftIndicator = false;   // indicator::leftcheckIndicator
  static inline bool rightIndicator = false;  // indicator::rightcheckindicator
  static inline bool inBay = false;           // Parking::Success: the car stands in the bay

  // Every flag above back to its start, and the outcome back to playing. The rain
  // (`GamePlay::env`) is not the level's: it carries over to the next level on purpose.
  static void resetForNewLevel();

  // Freezes the player's car (the rigid body of the active object tagged "Player"), or says on
  // `owner`'s behalf that there is none.
  static void freezePlayer(const platform::Component& owner);
  // Child `index` of the active object tagged "UI", or null after one line saying why.
  static platform::GameObject* uiChild(const platform::Component& owner, int index);
  // Shows the result panel `index` (kCompletePanel, kFailedPanel); see uiChild.
  static void showResultPanel(const platform::Component& owner, int index);
};

}  // namespace vondra
