/*
 * Runs a start countdown as one timed sequence that shows and hides scene objects, begun on start
 * and again through countDo. The component publishes itself in `instance` when it starts and
 * withdraws when it is destroyed.
 */
#include "race/countdowns.h"

#include "platform/core/engine.h"
#include "race/race_step.h"

namespace vondra {

using platform::Sequence;

namespace {
constexpr float kSign = 1.0f;
}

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
  // If another countdown has taken `instance` since, that one must stay, so this clears just its
  // own entry.
  if (instance == this) instance = nullptr;
}

void countdowns::countDo() {
  startSequence(ccount());
}

Sequence countdowns::ccount() {
  setShownOrLog(*this, dummycars, true, "dummycars");
  setShownOrLog(*this, three, true, "three");
  // Each sign is hidden in the same step that shows the next: three from 0 s, two from 1 s, one
  // from 2 s, go from 3 s until 4 s.
  co_await platform::wait(kSign);
  setShownOrLog(*this, three, false, "three");
  setShownOrLog(*this, two, true, "two");
  co_await platform::wait(kSign);
  setShownOrLog(*this, two, false, "two");
  setShownOrLog(*this, one, true, "one");
  co_await platform::wait(kSign);
  setShownOrLog(*this, one, false, "one");
  setShownOrLog(*this, go, true, "go");
  co_await platform::wait(kSign);
  setShownOrLog(*this, go, false, "go");
  // No wait separates these two lines, so the dummies give way to the live cars in one step.
  setShownOrLog(*this, dummycars, false, "dummycars");
  setShownOrLog(*this, Aicar, true, "Aicar");
}

}  // namespace vondra
