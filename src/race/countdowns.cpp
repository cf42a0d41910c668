#include "race/countdowns.h"

#include "platform/core/engine.h"
#include "platform/core/step_log.h"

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
  if (instance == this) instance = nullptr;
}

void countdowns::countDo() {
  startSequence(ccount());
}

Sequence countdowns::ccount() {
  platform::showOrLog(*this, dummycars, true, "dummycars");
  platform::showOrLog(*this, three, true, "three");
  co_await platform::wait(kSign);
  platform::showOrLog(*this, three, false, "three");
  platform::showOrLog(*this, two, true, "two");
  co_await platform::wait(kSign);
  platform::showOrLog(*this, two, false, "two");
  platform::showOrLog(*this, one, true, "one");
  co_await platform::wait(kSign);
  platform::showOrLog(*this, one, false, "one");
  platform::showOrLog(*this, go, true, "go");
  co_await platform::wait(kSign);
  platform::showOrLog(*this, go, false, "go");
  platform::showOrLog(*this, dummycars, false, "dummycars");
  platform::showOrLog(*this, Aicar, true, "Aicar");
}

}  // namespace vondra
