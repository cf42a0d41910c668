// CarWash: the timed sequences of the mud pit, the wash bay and the fuel stop.

#include <cstddef>
#include <string>

#include "garage/frame_spinners.h"
#include "level/game_play.h"
#include "platform/anim/animation.h"
#include "platform/core/engine.h"
#include "platform/render/material.h"
#include "platform/ui/image.h"
#include "tasks/car_wash.h"
#include "tasks/service_steps.h"

namespace vondra {

using platform::Animation;
using platform::Sequence;

namespace {
// How long each message about the next task stays up; the mud pit's message keeps its own two
// seconds.
constexpr float kMessageSeconds = 6.0f;
}

// MudPOINt goes off before the message appears, and nothing in this sequence turns it on again.
Sequence CarWash::gwash() {
  platform::showOrLog(*this, MudPOINt, false, "MudPOINt");
  platform::showOrLog(*this, gowash, true, "gowash");
  co_await platform::wait(2.0f);
  platform::showOrLog(*this, gowash, false, "gowash");
}

// First link of the wash chain: soap runs 4 s, then wait 6 s, then CleanWait and gogas side by
// side. The car stays frozen from here until gogas releases it, about 20 s later.
Sequence CarWash::soap() {
  platform::showOrLog(*this, water1, true, "water1");
  setCamera(cam1, false, "cam1");
  setCamera(cam2, true, "cam2");
  service::setFrozen(*this, true);
  service::setEnabledByName<Animation>(*this, "Box001 (1)", true);
  co_await platform::wait(4.0f);
  platform::showOrLog(*this, water1, false, "water1");
  platform::showOrLog(*this, water2, true, "water2");
  platform::showOrLog(*this, water3, true, "water3");
  setBodyTexture(soaptexture);
  service::setEnabledByName<Animation>(*this, "Box001 (1)", false);
  // Started last, once the soap texture is on and the first machine has stopped; wait leaves
  // water2 and water3 running and switches them off itself.
  startSequence(wait());
}

Sequence CarWash::wait() {
  service::setEnabledByName<Animation>(*this, "Box001", true);
  service::setEnabledByName<Animation>(*this, "Box002", true);
  platform::showOrLog(*this, water2, true, "water2");
  platform::showOrLog(*this, water3, true, "water3");
  // Frozen here as well, so the hold does not depend on soap having run first.
  service::setFrozen(*this, true);
  co_await platform::wait(6.0f);
  service::setEnabledByName<Animation>(*this, "Box001", false);
  service::setEnabledByName<Animation>(*this, "Box002", false);
  platform::showOrLog(*this, water2, false, "water2");
  platform::showOrLog(*this, water3, false, "water3");
  startSequence(CleanWait());
  // Both count from the same moment: gogas moves the car out after 10 s, CleanWait gives back the
  // main camera and the clean texture after 10.5 s. Changing one delay shifts that order.
  startSequence(gogas());
}

void CarWash::setBrushes(bool running) {
  // Found again each time: nothing found before a wait is kept across it.
  service::setEnabledByName<Animation>(*this, "SideBrushes", running);
  service::setEnabledByName<Animation>(*this, "Clean3", running);
  service::setEnabledByName<rotater>(*this, "Clean1", running);
  service::setEnabledByName<rotater>(*this, "Clean2", running);
  // Clean3 is switched twice: its own Animation above, and here the rotaterx found in its
  // children.
  service::setEnabledByName<rotaterx>(*this, "Clean3", running, true);
}

Sequence CarWash::CleanWait() {
  setBrushes(true);
  co_await platform::wait(10.0f);
  setBrushes(false);
  co_await platform::wait(0.5f);
  // Each brush back to its rest place, positions only.
  const char* brushes[] = {"Clean2", "Clean1", "Clean3"};
  // The index pairs the two lists, so startPosition must hold the places of Clean2, Clean1 and
  // Clean3 in that order. With two entries, Clean3 stays where it stopped and "no entry 2" is
  // logged; the others are still placed.
  for (std::size_t i = 0; i < 3; ++i) {
    platform::GameObject* brush = engine().find(brushes[i]);
    platform::GameObject* rest = i < startPosition.size() ? startPosition[i] : nullptr;
    if (brush == nullptr)
      platform::logSkipped(*this, std::string("no active object named \"") + brushes[i] + "\"");
    else if (rest == nullptr)
      platform::logSkipped(*this, "startPosition has no entry " + std::to_string(i));
    else
      brush->transform().setPosition(rest->transform().position());
  }
  setCamera(cam1, true, "cam1");
  setCamera(cam2, false, "cam2");
  setBodyTexture(realtexture);
}

Sequence CarWash::gogas() {
  co_await platform::wait(10.0f);
  iswash2 = false;
  if (GamePlay::env) platform::showOrLog(*this, rain, true, "rain");
  // After an outcome the car stays put and frozen, yet the message for the next task below still
  // runs.
  if (mayRelease("the wash bay's exit")) {
    service::placeAt(*this, carpos1, "carpos1");
    service::setFrozen(*this, false);
    platform::showOrLog(*this, controls, true, "controls");
  }
  // Levels 0 and 1 go straight to parking, the listed ones to the tires, and the rest, such as 2,
  // 5 and 9, to the fuel stop. On level 4, gotire shows for 6 s and only then does tirepoint
  // appear.
  const int n = levelNumber();
  if (n == 0 || n == 1) {
    platform::showOrLog(*this, gopark, true, "gopark");
    co_await platform::wait(kMessageSeconds);
    platform::showOrLog(*this, gopark, false, "gopark");
  } else if (n == 3 || n == 4 || n == 6 || n == 7 || n == 8 || n == 10) {
    platform::showOrLog(*this, gotire, true, "gotire");
    co_await platform::wait(kMessageSeconds);
    platform::showOrLog(*this, gotire, false, "gotire");
    platform::showOrLog(*this, tirepoint, true, "tirepoint");
  } else {
    platform::showOrLog(*this, GoGasText, true, "GoGasText");
    co_await platform::wait(kMessageSeconds);
    platform::showOrLog(*this, GoGasText, false, "GoGasText");
    platform::showOrLog(*this, gaspoint, true, "gaspoint");
  }
}

// Follows the fuel stop. Levels 2 and 5, which gogas sends for fuel, are now told to park; another
// level, such as 9, gets the tire message.
Sequence CarWash::gpark() {
  co_await platform::wait(13.0f);
  platform::showOrLog(*this, parkbar, false, "parkbar");
  const int n = levelNumber();
  // Only the choice is kept across the wait; the message is read from its field again.
  const bool toPark = n == 2 || n == 5;
  platform::showOrLog(*this, toPark ? gopark : gotire, true, toPark ? "gopark" : "gotire");
  platform::showOrLog(*this, controls, false, "controls");
  co_await platform::wait(kMessageSeconds);
  platform::showOrLog(*this, toPark ? gopark : gotire, false, toPark ? "gopark" : "gotire");
  if (refuel != nullptr)
    refuel->setFillAmount(0.0f);
  else
    platform::logSkipped(*this, "refuel is not set");
  // The gauge is emptied before this check, so it is reset even when the car is not released.
  if (mayRelease("the fuel stop")) {
    platform::showOrLog(*this, controls, true, "controls");
    service::setFrozen(*this, false);
  }
}

}  // namespace vondra
