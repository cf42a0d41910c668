/*
 * On start, launches a coroutine that suspends for wait_time seconds and then asks the engine for
 * the scene at index 1.
 */
#include "loading/intro_wait.h"

#include "platform/core/engine.h"

namespace vondra {

namespace {
constexpr int kMenuSceneIndex = 1;
}

const platform::TypeInfo& intro_wait::staticType() {
  static const platform::TypeInfo type = platform::TypeBuilder<intro_wait>("intro_wait").build();
  return type;
}

void intro_wait::onStart() {
  startSequence(wait_for_intro());
}

platform::Sequence intro_wait::wait_for_intro() {
  co_await platform::wait(wait_time);
  engine().loadScene(kMenuSceneIndex);
}

}  // namespace vondra
