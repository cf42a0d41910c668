/*
 * Turns the player's car entering the zone into a single completion. The outcome is claimed from
 * LevelOutcome first; only then is the car frozen, the panel shown, the controls hidden and the
 * level paid with its stars. An entry after a failure or an earlier completion stops at that
 * claim, so it neither pays nor opens the panel.
 */
#include "level/level_complete.h"

#include <string>

#include "level/level_outcome.h"
#include "level/level_scoring.h"
#include "level/played_level.h"
#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "state/stored_keys.h"

namespace vondra {

namespace {
constexpr int kReward = 100;
}

const platform::TypeInfo& LevelComplete::staticType() {
  using L = LevelComplete;
  static const platform::TypeInfo type = platform::TypeBuilder<L>("LevelComplete")
                                             .field("levelComplete", &L::levelComplete)
                                             .scalar("a", &L::a)
                                             .scalar("OneTime", &L::OneTime)
                                             .build();
  return type;
}

void LevelComplete::onTriggerEnter(platform::Collider& other) {
  platform::DebugLog& log = engine().log();
  const std::string& tag = other.gameObject().tag;
  log.write(tag);
  // Either tag counts as the car. If colliders with both tags enter, the second finds the level
  // already over.
  if (tag != "Player" && tag != "body") return;
  if (!LevelOutcome::complete()) {
    log.write("LevelComplete: the level is already over; no completion");
    return;
  }
  // A kinematic body no longer answers to forces, which holds the car in the goal.
  if (platform::Rigidbody* body = other.attachedRigidbody())
    body->isKinematic = true;
  else
    log.write("LevelComplete: " + other.gameObject().name + " has no rigid body; not frozen");
  platform::showOrLog(*this, levelComplete, true, "levelComplete");

  const int level = playedLevel(*this);
  log.write(std::to_string(level));
  if (platform::GameObject* controls = engine().findWithTag("DrvCanvas"))
    controls->setActive(false);
  else
    log.write("LevelComplete: no active object tagged \"DrvCanvas\"; step skipped");
  payWithStars(*this, keys::ModeParking, level, kReward, keys::ParkLevelPrefix,
               runningLevelResult(*this, &gameObject()));
  // Comes last because the payment above is still handed this component and its object.
  gameObject().setActive(false);
}

}  // namespace vondra
