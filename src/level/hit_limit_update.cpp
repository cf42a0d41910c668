/*
 * Derives the hits left from the limit and the shared count, shows them, and asks LevelOutcome to
 * fail the level when none remain. The panel, car and timer steps follow only if that failure is
 * accepted.
 */
#include "level/hit_limit_update.h"

#include <string>

#include "level/fail_reasons.h"
#include "level/hit_limit.h"
#include "level/level_outcome.h"
#include "level/level_run.h"
#include "level/time_controller.h"
#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/ui/text.h"

namespace vondra {

namespace {

void show(level& limit, const std::string& text) {
  if (limit.HitText != nullptr)
    limit.HitText->text = text;
  else
    limit.said.write(limit, "HitText is not set; the hits left are not shown");
}

}  // namespace

void updateHitLimit(level& limit) {
  const int left = limit.totalHit - level::hitcount;
  // With a limit of 3, 2 hits show "1" and the third goes on to fail. Once `mission` is set, later
  // frames end here.
  if (left > 0 || limit.mission) {
    show(limit, std::to_string(left));
    return;
  }
  show(limit, "0");
  // A completed (or otherwise failed) level keeps its outcome.
  if (!LevelOutcome::fail(fail_reasons::kHitLimit)) {
    // `mission` stays false on this path, so it is reached again on later frames; `said` keeps it
    // to one line.
    limit.said.write(limit, "the level is already over; the hit limit does not fail it");
    return;
  }
  platform::showOrLog(limit, limit.failedPanel, true, "failedPanel");
  platform::showOrLog(limit, limit.controls, false, "controls");
  LevelRun::freezePlayer(limit);
  limit.mission = true;
  TimeController::isTimeOver = true;
}

}  // namespace vondra
