/*
 * Holds a car's figures and colours for other components to read; enabling it only writes a log
 * line.
 */
#include "garage/car_script.h"

#include "platform/core/engine.h"

namespace vondra {

const platform::TypeInfo& car_script::staticType() {
  using C = car_script;
  // Only the four figures are registered by name; the colours are plain members outside this
  // table.
  static const platform::TypeInfo type = platform::TypeBuilder<C>("car_script")
                                             .scalar("accelration", &C::accelration)
                                             .scalar("speed", &C::speed)
                                             .scalar("brakes", &C::brakes)
                                             .scalar("steering", &C::steering)
                                             .build();
  return type;
}

void car_script::onEnable() {
  engine().log().write("get_def_color");
}

}  // namespace vondra
