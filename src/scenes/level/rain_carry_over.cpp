#include "scenes/level/rain_carry_over.h"

#include "level/game_play.h"
#include "platform/core/engine.h"
#include "scenes/city/city_look.h"

namespace vondra::scenes {

const platform::TypeInfo& RainCarryOver::staticType() {
  static const platform::TypeInfo type =
      platform::TypeBuilder<RainCarryOver>("RainCarryOver").build();
  return type;
}

void RainCarryOver::onStart() {
  if (!GamePlay::env) return;
  // The director copied the city when it was created, before any start.
  if (auto* city = engine().findObjectOfType<CityLook>()) city->startRain();
}

}  // namespace vondra::scenes
