#include "scenes/level/rain_carry_over.h"

#include "level/game_play.h"
#include "platform/core/engine.h"
#include "scenes/city/city_look.h"
#include "tasks/car_wash.h"

namespace vondra::scenes {

const platform::TypeInfo& RainCarryOver::staticType() {
  static const platform::TypeInfo type =
      platform::TypeBuilder<RainCarryOver>("RainCarryOver").build();
  return type;
}

void RainCarryOver::onStart() {
  // The director copied the city when it was created, before any start.
  auto* city = engine().findObjectOfType<CityLook>();
  if (city == nullptr) return;
  // The cars' wash shows the copy's rain again after a wash in the rain.
  if (auto* director = gameObject().getComponent<GamePlay>())
    for (platform::GameObject* car : director->Cars)
      if (car != nullptr)
        if (auto* wash = car->getComponent<CarWash>()) wash->rain = city->rain;
  if (GamePlay::env) city->startRain();
}

}  // namespace vondra::scenes
