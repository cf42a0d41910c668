/*
 * Completes a stunt level some time after an object tagged "body" enters the zone. Entry, or the
 * registered Wait operation, starts a sequence whose delay ends in complete(). That method checks
 * its guards first, then freezes the player, swaps the controls for the result panel and pays.
 * Nothing here cancels the wait when the body leaves again.
 */
#include "tasks/parking_impossible_lot.h"

#include <string>

#include "level/level_outcome.h"
#include "level/level_run.h"
#include "level/level_scoring.h"
#include "level/played_level.h"
#include "level/time_controller.h"
#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/settings.h"
#include "state/stored_keys.h"

namespace vondra {

using platform::GameObject;

const platform::TypeInfo& ImpossibleParkingLot::staticType() {
  using P = ImpossibleParkingLot;
  static const platform::TypeInfo type = [] {
    platform::TypeInfo info = platform::TypeBuilder<P>("ImpossibleParkingLot")
                                  .field("controls", &P::controls)
                                  .scalarRead("CFS", &P::count)
                                  .build();
    // A sequence, so it starts rather than runs.
    info.operations.push_back({"Wait", platform::OperationInfo::Argument::None,
                               [](platform::Component& c, std::string_view) {
                                 auto& zone = static_cast<P&>(c);
                                 zone.startSequence(zone.Wait());
                               }});
    return info;
  }();
  return type;
}

void ImpossibleParkingLot::onTriggerEnter(platform::Collider& other) {
  // Each matching entry starts its own sequence, so several can be waiting at once; completed_
  // lets one of them through.
  if (other.gameObject().tag == "body") startSequence(Wait());
}

platform::Sequence ImpossibleParkingLot::Wait() {
  co_await platform::wait(kDelay);
  complete();
}

void ImpossibleParkingLot::complete() {
  platform::DebugLog& log = engine().log();
  if (completed_) {
    log.write(
        "ImpossibleParkingLot: this zone has already completed the level; no second completion");
    return;
  }
  // Time is tested first, so LevelOutcome::complete() is not even asked once time has run out. A
  // refusal leaves completed_ false.
  if (TimeController::isTimeOver || !LevelOutcome::complete()) {
    log.write("ImpossibleParkingLot: the level is already over; no completion");
    return;
  }
  // Set only after the outcome is accepted and ahead of the payout, so a sequence still waiting
  // cannot pay a second time.
  completed_ = true;
  LevelRun::freezePlayer(*this);
  platform::showOrLog(*this, controls, false, "controls");
  LevelRun::showResultPanel(*this, LevelRun::kCompletePanel);

  const int n = playedLevel(*this);
  payWithStars(*this, keys::ModeStunt, n, kReward, keys::StuntLevelPrefix,
               runningLevelResult(*this, &gameObject()));
  TimeController::parktest = true;
  CFS = 0.0f;
  log.write("hello");
}

}  // namespace vondra
