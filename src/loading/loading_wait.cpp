/*
 * Starts its coroutine from onEnable, so the four-second pause runs again each time the screen is
 * enabled. The screen switches itself off last, after CarSelection is opened, and does so even
 * when CarSelection is unset.
 */
#include "loading/loading_wait.h"

#include "platform/core/engine.h"

namespace vondra {

namespace {
constexpr float kWaitSeconds = 4.0f;
}

const platform::TypeInfo& LoadingWait::staticType() {
  static const platform::TypeInfo type = platform::TypeBuilder<LoadingWait>("LoadingWait")
                                             .field("CarSelection", &LoadingWait::CarSelection)
                                             .build();
  return type;
}

void LoadingWait::onEnable() {
  startSequence(Wait());
}

platform::Sequence LoadingWait::Wait() {
  co_await platform::wait(kWaitSeconds);
  if (CarSelection != nullptr)
    CarSelection->setActive(true);
  else
    engine().log().write("LoadingWait: CarSelection is not set; nothing to open");
  gameObject().setActive(false);
}

}  // namespace vondra
