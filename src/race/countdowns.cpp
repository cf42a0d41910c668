/*
 * Starts the shared countdown with this component's own signs, once at onStart and again for each
 * countDo. The timing itself is in countDown; ccount supplies the fields and no follow-up action.
 */
#include "race/countdowns.h"

#include "platform/core/engine.h"
#include "race/countdown_signs.h"

namespace vondra {

using platform::Sequence;

const platform::TypeInfo& countdowns::staticType() {
  using C = countdowns;
  static const platform::TypeInfo type = platform::TypeBuilder<C>("countdowns")
                                             .op("countDo", &C::countDo)
                                             .field("three", &C::three)
                                             .field("two", &C::two)
                                             .field("one", &C::one)
                                             .field("go", &C::go)
                                             .field("dummycars", &C::dummycars)
                                             .field("Aicar", &C::Aicar)
                                             .build();
  return type;
}

void countdowns::onStart() {
  instance = this;
  startSequence(ccount());
}

void countdowns::onDestroy() {
  // Another countdowns may have taken over the pointer by now; clearing it unconditionally would
  // drop that one.
  if (instance == this) instance = nullptr;
}

void countdowns::countDo() {
  startSequence(ccount());
}

Sequence countdowns::ccount() {
  // The braces fill CountdownSigns by position, so their order has to match the struct's.
  return countDown(*this, {three, two, one, go, dummycars, Aicar});
}

}  // namespace vondra
