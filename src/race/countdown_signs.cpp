/*
 * Runs the start countdown as one coroutine that pauses between sign changes. The signs arrive as
 * references to the owner's fields, so the owner has to outlive the sequence.
 */
#include "race/countdown_signs.h"

#include "platform/core/step_log.h"

namespace vondra {

namespace {
constexpr float kSign = 1.0f;
}

platform::Sequence countDown(const platform::Component& owner, CountdownSigns signs,
                             std::function<void()> after) {
  platform::showOrLog(owner, signs.dummycars, true, "dummycars");
  platform::showOrLog(owner, signs.three, true, "three");
  // Counted from the start, three shows at 0 s, two at 1, one at 2 and go at 3; the cars are
  // swapped at 4.
  co_await platform::wait(kSign);
  platform::showOrLog(owner, signs.three, false, "three");
  platform::showOrLog(owner, signs.two, true, "two");
  co_await platform::wait(kSign);
  platform::showOrLog(owner, signs.two, false, "two");
  platform::showOrLog(owner, signs.one, true, "one");
  co_await platform::wait(kSign);
  platform::showOrLog(owner, signs.one, false, "one");
  platform::showOrLog(owner, signs.go, true, "go");
  co_await platform::wait(kSign);
  platform::showOrLog(owner, signs.go, false, "go");
  platform::showOrLog(owner, signs.dummycars, false, "dummycars");
  platform::showOrLog(owner, signs.Aicar, true, "Aicar");
  // An empty std::function throws when called, hence the test.
  if (after) after();
}

}  // namespace vondra
