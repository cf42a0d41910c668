/*
 * Runs a tire change on the car as a set of coroutines started by one collision. The contact stops
 * the car and swaps the driving controls for the shop's objects; position() and standa() then
 * finish a frame later, while TireChange() carries the timeline, moving the machines on by
 * Animator parameters and showing or hiding the tires. Gpark() follows only if the level is still
 * being played. A missing machine or Animator costs only its own step, and the timeline goes on.
 */
#include "tasks/tire_shop.h"

#include <string>

#include "level/level_outcome.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "tasks/service_steps.h"

namespace vondra {

using platform::Animator;
using platform::Sequence;

const platform::TypeInfo& TireShop::staticType() {
  using T = TireShop;
  static const platform::TypeInfo type = platform::TypeBuilder<T>("TireShop")
                                             .field("dummies", &T::dummies)
                                             .field("tirepoint", &T::tirepoint)
                                             .field("stand", &T::stand)
                                             .field("changer", &T::changer)
                                             .field("changer1", &T::changer1)
                                             .field("CarPos", &T::CarPos)
                                             .field("Tire1", &T::Tire1)
                                             .field("TireCar", &T::TireCar)
                                             .field("Tire2", &T::Tire2)
                                             .field("TireShop1", &T::TireShop1)
                                             .field("Controls", &T::Controls)
                                             .field("RoadArrow", &T::RoadArrow)
                                             .field("parkingArrow", &T::parkingArrow)
                                             .field("gopark", &T::gopark)
                                             .build();
  return type;
}

// These belong to the change alone: TireShop1 shows from the contact to the end, Tire1 and Tire2
// from 5 to 21 seconds after it.
void TireShop::onStart() {
  platform::showOrLog(*this, Tire1, false, "Tire1");
  platform::showOrLog(*this, Tire2, false, "Tire2");
  platform::showOrLog(*this, TireShop1, false, "TireShop1");
}

void TireShop::onCollisionEnter(platform::Collision& collision) {
  // The marker is recognised by its object's name; `tirepoint` is not compared, only hidden below,
  // so it must refer to that same object for the marker to go.
  if (collision.gameObject == nullptr || collision.gameObject->name != "TirePoint") return;
  // Stopped once; with the controls hidden the driver cannot move it until the change ends.
  if (auto* body = getComponent<platform::Rigidbody>())
    body->velocity = platform::Vec3{0.0f};
  else
    platform::logSkipped(*this, "no rigid body on " + gameObject().name);
  platform::showOrLog(*this, Controls, false, "Controls");
  platform::showOrLog(*this, TireShop1, true, "TireShop1");
  // The three sequences overlap: the first two are done after a frame, and TireChange() counts its
  // waits from the contact, not from their end.
  startSequence(position());
  startSequence(standa());
  platform::showOrLog(*this, tirepoint, false, "tirepoint");
  startSequence(TireChange());
}

// The car is placed a frame after the contact, outside the collision callback. `dummies` is
// optional, so an unset one is passed over without a log line.
Sequence TireShop::position() {
  co_await platform::nextFrame();
  platform::showOrLog(*this, tirepoint, false, "tirepoint");
  service::placeAt(*this, CarPos, "CarPos");
  if (dummies != nullptr) dummies->setActive(true);
}

Sequence TireShop::standa() {
  co_await platform::nextFrame();
  startMachine(stand, "stand");
  startMachine(changer, "changer");
  startMachine(changer1, "changer1");
}

// The waits add up: Changebool1 is set at 5 seconds, Changebool2 at 5 + 7 = 12, Changebool3 at 12
// + 9 = 21 and the stand's TireChange at 21 + 5 = 26. TireCar is hidden just while Tire1 and Tire2
// show, from 5 to 21, so a changed wait has to suit both the tires and the animations.
Sequence TireShop::TireChange() {
  co_await platform::wait(5.0f);
  platform::showOrLog(*this, Tire2, true, "Tire2");
  platform::showOrLog(*this, Tire1, true, "Tire1");
  platform::showOrLog(*this, TireCar, false, "TireCar");
  setBool(changer1, "Changebool1", "changer1");
  setBool(changer, "Changebool1", "changer");
  co_await platform::wait(7.0f);
  setBool(changer, "Changebool2", "changer");
  setBool(changer1, "Changebool2", "changer1");
  co_await platform::wait(9.0f);
  platform::showOrLog(*this, Tire1, false, "Tire1");
  platform::showOrLog(*this, TireCar, true, "TireCar");
  platform::showOrLog(*this, Tire2, false, "Tire2");
  setBool(changer, "Changebool3", "changer");
  setBool(changer1, "Changebool3", "changer1");
  co_await platform::wait(5.0f);
  setBool(stand, "TireChange", "stand");
  platform::showOrLog(*this, TireShop1, false, "TireShop1");
  // A level that ended meanwhile (the clock ran out) keeps its panel: no driving controls and no
  // message to go and park over it.
  if (!LevelOutcome::isPlaying()) {
    engine().log().write(
        "TireShop: the level is over; the end of the tire change leaves the car as it is");
    // TireCar is back and TireShop1 hidden by now; only Controls and the message are left out.
    co_return;
  }
  platform::showOrLog(*this, Controls, true, "Controls");
  // Runs on its own, so TireChange() ends at 26 seconds while the message stays until about 29.
  startSequence(Gpark());
}

Sequence TireShop::Gpark() {
  platform::showOrLog(*this, gopark, true, "gopark");
  co_await platform::wait(3.0f);
  platform::showOrLog(*this, gopark, false, "gopark");
}

// Nothing is cached: an unset `changer1` gives four log lines in one change, one from
// startMachine() and one from each of its three setBool() calls.
platform::Animator* TireShop::animatorOf(platform::GameObject* machine, const char* field) {
  Animator* animator = machine != nullptr ? machine->getComponent<Animator>() : nullptr;
  if (animator == nullptr)
    platform::logSkipped(
        *this, std::string(field) + (machine == nullptr ? " is not set" : " has no Animator"));
  return animator;
}

void TireShop::startMachine(platform::GameObject* machine, const char* field) {
  if (Animator* animator = animatorOf(machine, field)) animator->setEnabled(true);
}

// Passes only true: a parameter set at its step is not cleared again by this class.
void TireShop::setBool(platform::GameObject* machine, const char* parameter, const char* field) {
  if (Animator* animator = animatorOf(machine, field)) animator->setBool(parameter, true);
}

}  // namespace vondra
