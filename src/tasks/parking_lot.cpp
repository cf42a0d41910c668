#include "tasks/parking_lot.h"

#include <string>

#include "level/level_outcome.h"
#include "level/played_level.h"
#include "level/time_controller.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/settings.h"
#include "platform/ui/image.h"
#include "state/stored_keys.h"
#include "state/stored_progress.h"
#include "tasks/parking_wheel_count.h"

namespace vondra {

using platform::GameObject;

namespace {
constexpr int kCompletePanel = 0;

// Moves the fill one step towards the count: the first matching row wins; other counts leave it.
float stepped(float count, float fill) {
  constexpr float s = ParkingLot::kStep;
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

void setShown(platform::DebugLog& log, GameObject* object, bool shown, const char* field) {
  if (object != nullptr)
    object->setActive(shown);
  else
    log.write(std::string("ParkingLot: ") + field + " is not set; step skipped");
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
                                  .scalar("stay", &P::stay)
                                  .scalar("exit", &P::exit)
                                  .build();
    // Private, so no member pointer: scripts still read the count.
    info.scalars.insert(
        info.scalars.begin(),
        {"CFS", platform::ScalarFieldInfo::Kind::Float, [](const platform::Component& c) {
           return static_cast<double>(static_cast<const P&>(c).count());
         }});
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
  platform::DebugLog& log = engine().log();
  if (progress == nullptr) {
    if (!warnedProgress_) log.write("ParkingLot: progress is not set; the bay does nothing");
    warnedProgress_ = true;
    return;
  }
  progress->setFillAmount(stepped(CFS, progress->fillAmount()));
  const float fill = progress->fillAmount();

  if (CFS > 0.0f) {
    if (FullImage != nullptr) FullImage->setActive(true);
  } else if (fill == 0.0f) {
    if (FullImage != nullptr) FullImage->setActive(false);
  }

  if (fill == 1.0f && !TimeController::isTimeOver) complete();
}

void ParkingLot::complete() {
  platform::DebugLog& log = engine().log();
  if (!LevelOutcome::complete()) {
    // The bar may stay full for many frames: say it once.
    if (!warnedRefused_) log.write("ParkingLot: the level is already over; no completion");
    warnedRefused_ = true;
    return;
  }
  GameObject* car = engine().findWithTag("Player");
  auto* body = car != nullptr ? car->getComponentInParent<platform::Rigidbody>() : nullptr;
  if (body != nullptr)
    body->isKinematic = true;
  else
    log.write("ParkingLot: no rigid body on an active \"Player\"; the car is not frozen");
  setShown(log, controls, false, "controls");
  setShown(log, FullImage, false, "FullImage");
  setShown(log, drvCamer, false, "drvCamer");
  setShown(log, firework, true, "firework");
  invoke("acitve", kPanelDelay);

  platform::Settings& settings = engine().settings();
  const int n = playedLevel(*this);
  payAndUnlockLevel(settings, kReward, keys::LevelPrefix, n + 1);
  TimeController::parktest = true;
  CFS = 0.0f;
  log.write("hello");
}

void ParkingLot::acitve() {
  GameObject* ui = engine().findWithTag("UI");
  GameObject* panel = ui != nullptr ? ui->child(kCompletePanel) : nullptr;
  if (panel != nullptr)
    panel->setActive(true);
  else
    engine().log().write(ui == nullptr
                             ? "ParkingLot: no active object tagged \"UI\"; step skipped"
                             : "ParkingLot: the \"UI\" root has no child 0; step skipped");
}

}  // namespace vondra
