#include "app/scenario/auto_drive_takeover.h"

#include "platform/core/engine.h"
#include "platform/vehicle/auto_driver.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/player_driver.h"

namespace vondra::app::scenario {

AutoDriveTakeover::AutoDriveTakeover(platform::Engine& engine) {
  platform::GameObject* car = engine.findWithTag("Player");
  if (car == nullptr) {
    problem_ =
        "no active object tagged \"Player\" in scene \"" + engine.activeScene().name() + "\"";
    return;
  }
  if (car->getComponent<platform::CarController>() == nullptr) {
    problem_ = "no CarController on the Player car \"" + car->name + "\"";
    return;
  }
  car_ = car->handle();

  if (auto* player = car->getComponent<platform::PlayerDriver>(); player && player->enabled()) {
    player->setEnabled(false);
    playerDriver_ = player->handle();
  }

  auto* driver = car->getComponent<platform::AutoDriver>();
  const bool added = driver == nullptr;
  // Added between frames it gets onCreate and onEnable at once, onStart before its update. It
  // stays on the car, disabled, for the next line that drives: destroyed, it would still be on
  // the car until the end of the next frame, where that line would find it.
  if (added) driver = &car->addComponent<platform::AutoDriver>();
  own_ = {driver->waypoints,   driver->target,     driver->loop,
          driver->targetSpeed, driver->stopAtGoal, !added && driver->enabled()};
  driver->waypoints.clear();
  driver->target = nullptr;
  driver->loop = false;
  driver->stopAtGoal = true;
  driver->restart();
  driver->setEnabled(true);
  driver_ = driver->handle();
}

platform::AutoDriver* AutoDriveTakeover::driver() const {
  return static_cast<platform::AutoDriver*>(driver_.get());
}

AutoDriveTakeover::~AutoDriveTakeover() {
  if (platform::AutoDriver* driver = this->driver()) {
    driver->waypoints = own_.waypoints;
    driver->target = own_.target;
    driver->loop = own_.loop;
    driver->targetSpeed = own_.targetSpeed;
    driver->stopAtGoal = own_.stopAtGoal;
    driver->restart();
    driver->setEnabled(own_.enabled);
  }
  if (platform::Component* player = playerDriver_.get()) player->setEnabled(true);
}

}  // namespace vondra::app::scenario
