/*
 * Turns the race director's boost on and off from button events and keeps an object at the tail of
 * the player's car. Press, release and time-out go through one setter, which holds the director,
 * the lit mark and the pending `runOut` call in step.
 */
#include "scenes/race/boost_switch.h"

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "race/race_game_play.h"

namespace vondra::scenes {

const platform::TypeInfo& BoostSwitch::staticType() {
  using B = BoostSwitch;
  static const platform::TypeInfo type = platform::TypeBuilder<B>("BoostSwitch")
                                             .op("hold", &B::hold)
                                             .op("letGo", &B::letGo)
                                             .op("runOut", &B::runOut)
                                             .field("director", &B::director)
                                             .field("lit", &B::lit)
                                             .scalar("seconds", &B::seconds)
                                             .build();
  return type;
}

// Without a director `on_` stays false, so a later release does nothing either.
void BoostSwitch::set(bool on) {
  if (director == nullptr) {
    engine().log().write("BoostSwitch: no director; the boost is not switched");
    return;
  }
  on_ = on;
  if (on)
    director->nosOn();
  else
    director->nosOff();
  if (lit != nullptr) lit->setActive(on);
  // Drops the call left from an earlier burn. With `seconds` at 3, a press at 0, a release at 1
  // and a press at 2 would otherwise go out at 3 instead of 5.
  cancelInvoke("runOut");
  if (on) invoke("runOut", seconds);
}

void BoostSwitch::hold() {
  set(true);
}

void BoostSwitch::letGo() {
  // When the burn has run out under a held button, the release still comes; `on_` is false by
  // then, so `nosOff` is not called twice.
  if (on_) set(false);
}

void BoostSwitch::runOut() {
  if (on_) set(false);
}

const platform::TypeInfo& FollowPlayerCar::staticType() {
  using F = FollowPlayerCar;
  static const platform::TypeInfo type = platform::TypeBuilder<F>("FollowPlayerCar")
                                             .scalar("height", &F::height)
                                             .scalar("behind", &F::behind)
                                             .build();
  return type;
}

void FollowPlayerCar::onLateUpdate() {
  platform::GameObject* car = engine().findWithTag("Player");
  if (car == nullptr) return;
  // The tail of the car's body, whichever car it is.
  float tail = 2.0f;
  // Half the box's length, taken from the car's origin: a box 4.4 long puts the tail 2.2 back.
  // Without a body or a box the 2.0 stands.
  if (platform::GameObject* body = car->findChild("body"))
    if (auto* box = body->getComponent<platform::BoxCollider>()) tail = box->size.z * 0.5f;
  const platform::Transform& at = car->transform();
  transform().setPosition(at.position() + at.up() * height - at.forward() * (tail + behind));
  transform().setRotation(at.rotation());
}

}  // namespace vondra::scenes
