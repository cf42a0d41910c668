/*
 * Shows a bay's wheel count on a bar at once, without stepping towards it. Trigger callbacks
 * change CFS; onUpdate() copies it to the bar and then shows or hides FullImage to match.
 */
#include "tasks/parking_lot1.h"

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "tasks/parking_wheel_count.h"

namespace vondra {

const platform::TypeInfo& ParkingLot1::staticType() {
  using P = ParkingLot1;
  static const platform::TypeInfo type = [] {
    platform::TypeInfo info = platform::TypeBuilder<P>("ParkingLot1")
                                  .field("progress", &P::progress)
                                  .field("FullImage", &P::FullImage)
                                  .scalarRead("CFS", &P::count)
                                  .scalar("stay", &P::stay)
                                  .scalar("exit", &P::exit)
                                  .build();
    return info;
  }();
  return type;
}

void ParkingLot1::onTriggerEnter(platform::Collider& other) {
  if (parking::isWheelMarker(other)) CFS = parking::counted(CFS, +1);
}

void ParkingLot1::onTriggerExit(platform::Collider& other) {
  if (parking::isWheelMarker(other)) CFS = parking::counted(CFS, -1);
}

void ParkingLot1::onUpdate() {
  if (progress == nullptr) {
    said_.write(*this, "progress is not set; no bar shown");
  } else {
    progress->setFillAmount(CFS);
  }
  // The two fields are independent: a missing bar is logged, yet the image is still handled.
  if (FullImage == nullptr) return;
  if (CFS == 0.0f)
    FullImage->setActive(false);
  else if (CFS > 0.0f)
    FullImage->setActive(true);
  // Must follow the count test, because it overrides it: at 0.5 the image stays shown, while a
  // full bar hides what the count has just switched on.
  if (progress != nullptr && progress->fillAmount() == 1.0f) FullImage->setActive(false);
}

}  // namespace vondra
