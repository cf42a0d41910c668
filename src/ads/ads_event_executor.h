#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/component.h"

namespace vondra {

// An event whose listeners take no arguments, for work that an ad event hands to the main loop.
class AdsEvent {
 public:
  void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void Invoke() const {
    for (const auto& listener : listeners_) listener();
  }

 private:
  std::vector<std::function<void()>> listeners_;
};

// The main-loop queue for work handed over by the ads SDK, whose events arrive on a thread of
// its own. Anything may queue from any thread; the queue is drained each frame, outside the lock,
// so a queued action may queue more (those run in the next frame). Sits on the ad manager's
// object so it lives as long as the manager.
class AdsEventExecutor : public platform::Component {
  VONDRA_COMPONENT(AdsEventExecutor)
 public:
  // Class-wide, guarded by adEventsQueueLock (read them only under it).
  static inline std::vector<std::function<void()>> adEventsQueue;
  static inline bool adEventsQueueEmpty = true;
  static inline std::mutex adEventsQueueLock;

  static void ExecuteInUpdate(std::function<void()> action);
  // Queues the invocation of `eventParam`'s listeners (a copy: the caller's event may go away).
  static void InvokeInUpdate(AdsEvent eventParam);

  void onUpdate() override;
};

}  // namespace vondra
