/*
 * Completes a level once enough wheel markers stand in the bay to fill the progress bar. Trigger
 * callbacks change CFS, and onUpdate() moves the bar towards it a step at a time. A full bar leads
 * to complete(), which asks LevelOutcome before it freezes, pays and schedules acitve() to show
 * the panel.
 */
#include "tasks/parking_lot.h"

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
#include "platform/ui/image.h"
#include "state/stored_keys.h"
#include "tasks/parking_wheel_count.h"

namespace vondra {

using platform::GameObject;

namespace {

// Moves the fill one step towards the count: the first matching row wins; other counts leave it.
float stepped(float count, float fill) {
  constexpr float s = ParkingLot::kStep;
  // Rising rows come before falling ones: at count 0.5 a fill of 0.3 goes to 0.31 and one of 0.8
  // to 0.79. The exact comparisons suit quarter counts, since 0.25, 0.5, 0.75 and 1 are all exact
  // as floats.
  if (count == 0.25f && fill <= 0.25f) return fill + s;
  if (count == 0.5f && fill <= 0.5f) return fill + s;
  if (count == 0.75f && fill <= 0.75f) return fill + s;
  if (count == 1.0f && fill <= 1.0f) return fill + s;
  if (count == 0.75f && fill >= 0.75f) return fill - s;
  if (count == 0.5f && fill >= 0.5f) return fill - s;
  if (count == 0.25f && fill >= 0.25f) return fill - s;
  if (count == 0.0f && fill >= 0.0f) return fill - s;
  return fill;
}

}  // namespace

const platform::TypeInfo& ParkingLot::staticType() {
  using P = ParkingLot;
  static const platform::TypeInfo type = [] {
    platform::TypeInfo info = platform::TypeBuilder<P>("ParkingLot")
                                  .op("acitve", &P::acitve)
                                  .field("controls", &P::controls)
                                  .field("drvCamer", &P::drvCamer)
                                  .field("progress", &P::progress)
                                  .field("FullImage", &P::FullImage)
                                  .field("firework", &P::firework)
                                  .scalarRead("CFS", &P::count)
                                  .scalar("stay", &P::stay)
                                  .scalar("exit", &P::exit)
                                  .build();
    return info;
  }();
  return type;
}

void ParkingLot::onTriggerEnter(platform::Collider& other) {
  if (parking::isWheelMarker(other)) CFS = parking::counted(CFS, +1);
}

void ParkingLot::onTriggerExit(platform::Collider& other) {
  if (parking::isWheelMarker(other)) CFS = parking::counted(CFS, -1);
}

void ParkingLot::onUpdate() {
  if (progress == nullptr) {
    said_.write(*this, "progress is not set; the bay does nothing");
    return;
  }
  progress->setFillAmount(stepped(CFS, progress->fillAmount()));
  // Read back rather than reused, because stepped() does not clamp: at count 0 a fill of 0 yields
  // -0.01. The tests below go by what the image reports.
  const float fill = progress->fillAmount();

  // When the count returns to zero the image stays on until the bar has drained too.
  if (CFS > 0.0f) {
    if (FullImage != nullptr) FullImage->setActive(true);
  } else if (fill == 0.0f) {
    if (FullImage != nullptr) FullImage->setActive(false);
  }

  if (fill == 1.0f && !TimeController::isTimeOver) complete();
}

void ParkingLot::complete() {
  // Asked before anything else happens, so a refused completion neither freezes the car nor pays.
  if (!LevelOutcome::complete()) {
    // The bar may stay full for many frames: say it once.
    said_.write(*this, "the level is already over; no completion");
    return;
  }
  LevelRun::freezePlayer(*this);
  platform::showOrLog(*this, controls, false, "controls");
  // onUpdate() may have switched this image on earlier in the same frame. Clearing CFS below keeps
  // the next update from showing it again and lets the bar step down from full.
  platform::showOrLog(*this, FullImage, false, "FullImage");
  platform::showOrLog(*this, drvCamer, false, "drvCamer");
  platform::showOrLog(*this, firework, true, "firework");
  // The panel method is looked up by the name registered in staticType(), so both spellings must
  // change together.
  invoke("acitve", kPanelDelay);

  const int n = playedLevel(*this);
  payWithStars(*this, keys::ModeWash, n, kReward, keys::LevelPrefix,
               runningLevelResult(*this, &gameObject()));
  TimeController::parktest = true;
  CFS = 0.0f;
  engine().log().write("hello");
}

void ParkingLot::acitve() {
  LevelRun::showResultPanel(*this, LevelRun::kCompletePanel);
}

}  // namespace vondra
