/*
 * Runs what happens when a car's body enters a gate: the collider goes off, the checkpoint count
 * rises, coins are added and shown, and the level's controller is told. The count is static on
 * CheckpointController, so the gates share it, and it must rise before updatecheckpoint() is
 * called. A missing collider, label or controller is logged and the other steps still run.
 */
#include "race/stunt_counter.h"

#include <string>

#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/store/settings.h"
#include "platform/ui/text.h"
#include "race/checkpoint_controller.h"
#include "state/stored_keys.h"
#include "state/stored_progress.h"
#include "tasks/indicator.h"

namespace vondra {

namespace {
constexpr int kGateCoins = 5;
}

const platform::TypeInfo& StuntCounter::staticType() {
  using S = StuntCounter;
  static const platform::TypeInfo type =
      platform::TypeBuilder<S>("StuntCounter").scalar("check", &S::check).build();
  return type;
}

void StuntCounter::onStart() {
  // The flag is false until this runs, so a trigger that arrives earlier is ignored.
  check = true;
}

void StuntCounter::onTriggerEnter(platform::Collider& other) {
  if (other.gameObject().tag != "body" || !check) return;
  if (auto* gate = getComponent<platform::BoxCollider>())
    gate->setEnabled(false);
  else
    platform::logStep(*this,
                      "no BoxCollider on " + gameObject().name + "; the gate is not switched off");
  ++CheckpointController::currentcheckpoint;
  // The coins go in before showScore(), which reads the total back from the settings.
  addScore(engine().settings(), kGateCoins);
  showScore();
  platform::GameObject* level = engine().findWithTag("level");
  auto* controller = level != nullptr ? level->getComponent<CheckpointController>() : nullptr;
  if (controller != nullptr)
    controller->updatecheckpoint();
  else
    platform::logStep(*this,
                      level == nullptr
                          ? "no active object tagged \"level\"; the next gate is not shown"
                          : "the object tagged \"level\" has no CheckpointController; the next "
                            "gate is not shown");
  // Blocks a second payment even where no BoxCollider was found to switch off.
  check = false;
}

void StuntCounter::showScore() {
  auto* display = engine().findObjectOfType<indicator>();
  if (display == nullptr || display->SCORE == nullptr) {
    platform::logStep(*this, "no score label (indicator.SCORE); the coins are not shown");
    return;
  }
  display->SCORE->text = std::to_string(engine().settings().getInt(keys::Score, 0));
}

}  // namespace vondra
