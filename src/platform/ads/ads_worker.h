#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace vondra::platform {

// The ads SDK's own thread. Events posted to it run one at a time, in order of when they are
// due (events due at the same time in the order they were posted). Each event may belong to an
// ad: once that ad is retired, none of its events runs again.
//
// Its time is the wall clock, or game time that the game moves on once a frame (advance): a run
// of fixed frames (a script, a picture, a benchmark) then sees every ad event on the same frame
// however fast or busy the machine is.
class AdsWorker {
 public:
  using Clock = std::chrono::steady_clock;
  enum class TimeSource { Wall, Game };

  // What an event belongs to. Retiring it drops its events.
  class Owner;

  explicit AdsWorker(TimeSource time = TimeSource::Wall);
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

  // Game time only: moves the worker's clock on by `by` and returns once every event due by then
  // has run, those they post for now or earlier included. Not from the worker itself.
  void advance(Clock::duration by);
  TimeSource timeSource() const;

  bool onWorkerThread() const;
  // Drops every pending event and ends the thread. Later posts are dropped at once.
  void stop();

 private:
  struct Core;
  std::shared_ptr<Core> core_;
};

}  // namespace vondra::platform
