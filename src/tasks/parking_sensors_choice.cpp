/*
 * Carries a press on the options panel through to the stored setting and the running sensors, then
 * repaints the two faces. The faces are painted from what the sensors report, not from the button
 * pressed, so storing, refreshing and marking have to happen in that order.
 */
#include "tasks/parking_sensors_choice.h"

#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "state/parking_sensors_setting.h"
#include "tasks/parking_sensors.h"

namespace vondra {

const platform::TypeInfo& ParkingSensorsChoice::staticType() {
  using C = ParkingSensorsChoice;
  static const platform::TypeInfo type = platform::TypeBuilder<C>("ParkingSensorsChoice")
                                             .op("SensorsOn", &C::SensorsOn)
                                             .op("SensorsOff", &C::SensorsOff)
                                             .field("onFace", &C::onFace)
                                             .field("offFace", &C::offFace)
                                             .build();
  return type;
}

void ParkingSensorsChoice::choose(bool on) {
  ParkingSensors* sensors = ParkingSensors::instance;
  if (sensors == nullptr) return;
  setParkingSensors(engine().settings(), sensors->mode, on);
  sensors->refresh();
  mark();
}

// With no sensors in the scene `on` is false, so the Off face gets `chosen`; either face may be
// unset.
void ParkingSensorsChoice::mark() const {
  const ParkingSensors* sensors = ParkingSensors::instance;
  const bool on = sensors != nullptr && sensors->switchedOn();
  if (onFace != nullptr) onFace->color = on ? chosen : unchosen;
  if (offFace != nullptr) offFace->color = on ? unchosen : chosen;
}

void ParkingSensorsChoice::onEnable() {
  mark();
}

}  // namespace vondra
