/*
 * Rewinds the state that the components of a level share, and reaches the car and the result
 * panels by tag. Each call looks its object up afresh and keeps no pointer; a missing one is
 * logged and skipped.
 */
#include "level/level_run.h"

#include <string>

#include "level/level_outcome.h"
#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/physics/rigidbody.h"

namespace vondra {

void LevelRun::resetForNewLevel() {
  // Also drops the kept scoring, so the next complete panel cannot show this level's stars.
  LevelOutcome::reset();
  timeOver = false;
  gamePaused = false;
  parked = false;
  hits = 0;
  hazardHit = false;
  checkpoint = 0;
  leftIndicator = false;
  rightIndicator = false;
  inBay = false;
}

void LevelRun::freezePlayer(const platform::Component& owner) {
  platform::GameObject* car = owner.engine().findWithTag("Player");
  // Searches up the parents, since the tagged object may sit below the one with the body.
  auto* body = car != nullptr ? car->getComponentInParent<platform::Rigidbody>() : nullptr;
  if (body != nullptr)
    body->isKinematic = true;
  else
    platform::logStep(owner, "no rigid body on an active \"Player\"; the car is not frozen");
}

platform::GameObject* LevelRun::uiChild(const platform::Component& owner, int index) {
  platform::GameObject* root = owner.engine().findWithTag("UI");
  if (root == nullptr) {
    platform::logSkipped(owner, "no active object tagged \"UI\"");
    return nullptr;
  }
  platform::GameObject* child = root->child(static_cast<std::size_t>(index));
  if (child == nullptr)
    platform::logSkipped(owner, "the \"UI\" root has no child " + std::to_string(index));
  return child;
}

void LevelRun::showResultPanel(const platform::Component& owner, int index) {
  // No message here: uiChild has already logged a miss.
  if (platform::GameObject* panel = uiChild(owner, index)) panel->setActive(true);
}

}  // namespace vondra
