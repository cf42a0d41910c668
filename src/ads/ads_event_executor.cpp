#include "ads/ads_event_executor.h"

#include <utility>

#include "platform/core/engine.h"

namespace vondra {

const platform::TypeInfo& AdsEventExecutor::staticType() {
  static const platform::TypeInfo type =
      platform::TypeBuilder<AdsEventExecutor>("AdsEventExecutor").build();
  return type;
}

void AdsEventExecutor::ExecuteInUpdate(std::function<void()> action) {
  std::lock_guard<std::mutex> lock(adEventsQueueLock);
  adEventsQueue.push_back(std::move(action));
  adEventsQueueEmpty = false;
}

void AdsEventExecutor::InvokeInUpdate(AdsEvent eventParam) {
  ExecuteInUpdate([event = std::move(eventParam)] { event.Invoke(); });
}

void AdsEventExecutor::onUpdate() {
  std::vector<std::function<void()>> actions;
  {
    // The flag is read under the lock too: a producer thread writes it.
    std::lock_guard<std::mutex> lock(adEventsQueueLock);
    if (adEventsQueueEmpty) return;
    actions.swap(adEventsQueue);
    adEventsQueueEmpty = true;
  }
  // Outside the lock, so an action may queue more; one that fails must not drop the rest.
  // Each is an ad event of its own (a reward, a close), saved apart from the others.
  for (auto& action : actions) engine().guardedEvent(*this, "queued ad work", action);
}

}  // namespace vondra
