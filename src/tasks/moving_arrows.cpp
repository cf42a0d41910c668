/*
 * Lights three objects in turn through a sequence that onStart begins and that restarts itself
 * after each cycle. Missing parts are logged once and tolerated.
 */
#include "tasks/moving_arrows.h"

#include "platform/core/engine.h"

namespace vondra {

using platform::GameObject;

const platform::TypeInfo& MovingArrows::staticType() {
  using M = MovingArrows;
  static const platform::TypeInfo type = platform::TypeBuilder<M>("MovingArrows")
                                             .field("one", &M::one)
                                             .field("two", &M::two)
                                             .field("three", &M::three)
                                             .scalar("speed", &M::speed)
                                             .build();
  return type;
}

void MovingArrows::onStart() {
  if (one == nullptr || two == nullptr || three == nullptr)
    engine().log().write("MovingArrows: a part of the arrow on " + gameObject().name +
                         " is not set; it is left out");
  startSequence(arrows());
}

// Switches every set part, so exactly the lit one stays active: light(two) turns one and three
// off.
void MovingArrows::light(GameObject* lit) {
  for (GameObject* part : {one, two, three})
    if (part != nullptr) part->setActive(part == lit);
}

// With speed 0.5 a cycle takes 1.5 seconds. An unset part still takes its turn, during which all
// the others are dark.
platform::Sequence MovingArrows::arrows() {
  light(one);
  co_await platform::wait(speed);
  light(two);
  co_await platform::wait(speed);
  light(three);
  co_await platform::wait(speed);
  startSequence(arrows());
}

}  // namespace vondra
