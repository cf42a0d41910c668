#pragma once

#include "level/level_run.h"
#include "platform/core/component.h"
#include "platform/core/step_log.h"
#include "tasks/obstacle_hits.h"

namespace vondra::platform {
class Text;
}

namespace vondra {

// Road etiquette on the player's car: "use" markers show a hint, "off" markers take 100 coins
// (at most once a second), a collision with a "hit" obstacle counts once towards the level's
// hit limit (see ObstacleHits); the coin balance is shown every frame.
class indicator : public platform::Component {
  VONDRA_COMPONENT(indicator)
 public:
  static constexpr int kPenalty = 100;
  static constexpr int kBonus = 100;
  static constexpr float kMessageSeconds = 1.0f;
  static constexpr float kPenaltyPause = 1.0f;

  platform::GameObject* textUse = nullptr;
  platform::GameObject* textBonus = nullptr;
  platform::GameObject* textDeduct = nullptr;
  static inline bool& leftcheckIndicator = LevelRun::leftIndicator;
  static inline bool& rightcheckindicator = LevelRun::rightIndicator;
  platform::Text* SCORE = nullptr;

  void onStart() override;
  void onUpdate() override;
  void onTriggerEnter(platform::Collider& other) override;
  void onCollisionEnter(platform::Collision& collision) override;

  // Timed sequences.
  platform::Sequence use();
  platform::Sequence deduct();
  platform::Sequence bonus();
  platform::Sequence offAgain();

  bool deductionAllowed() const { return offcheck; }

 private:
  void show(platform::GameObject* object, bool shown, const char* field);

  bool offcheck = false;
  platform::OneTimeLog said_;
  ObstacleHits hits_;
};

}  // namespace vondra
