#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace vondra::platform {

// The ads SDK's own thread. Events posted to it run one at a time, in order of when they are
// due (events due at the same time in the order they were posted). Each event may belong to an
// ad: once that ad is retired, none of its events runs again.
class AdsWorker {
 public:
  using Clock = std::chrono::steady_clock;

  // What an event belongs to. Retiring it drops its events.
  class Owner;

  AdsWorker();
  AdsWorker(const AdsWorker&) = delete;
  AdsWorker& operator=(const AdsWorker&) = delete;
  // Stops the thread; pending events are dropped.
  ~AdsWorker();

  std::shared_ptr<Owner> newOwner() const;

  // Runs `event` on the worker after `delay`. `owner` may be null (events of the SDK itself).
  void post(const std::shared_ptr<Owner>& owner, std::function<void()> event,
            Clock::duration delay = Clock::duration::zero());
  // Runs `event` on the worker and returns once it has run (true), or was dropped (its owner
  // retired, the worker stopped). Called on the worker itself, it runs `event` at once.
  bool postAndWait(const std::shared_ptr<Owner>& owner, std::function<void()> event);
  // After this returns, no event of `owner` runs again: pending ones are dropped, and one that is
  // running is waited for (unless the caller is that event itself).
  void retire(const std::shared_ptr<Owner>& owner);

  bool onWorkerThread() const;
  // Drops every pending event and ends the thread. Later posts are dropped at once.
  void stop();

 private:
  struct Core;
  std::shared_ptr<Core> core_;
};

}  // namespace vondra::platform
