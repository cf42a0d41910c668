#include "platform/ads/ads_worker.h"

#include <condition_variable>
#include <exception>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>

namespace vondra::platform {

class AdsWorker::Owner {
 public:
  bool retired = false;  // guarded by the worker's mutex
};

struct AdsWorker::Core {
  struct Done {
    bool done = false;
    bool ran = false;
  };
  struct Task {
    std::shared_ptr<Owner> owner;
    std::function<void()> event;
    std::shared_ptr<Done> done;  // set for postAndWait
  };
  using Queue = std::multimap<Clock::time_point, Task>;

  explicit Core(TimeSource source) : time(source) {}

  const TimeSource time;
  std::mutex mutex;
  std::condition_variable wake;      // the worker waits for work
  std::condition_variable finished;  // callers wait for an event to end
  Queue queue;
  bool stopping = false;
  bool busy = false;               // an event runs now
  const Owner* running = nullptr;  // the owner of the event that runs now
  Clock::time_point gameNow{};     // game time: where advance has moved the clock
  std::thread thread;
  std::thread::id threadId;

  static void runGuarded(const std::function<void()>& event) {
    // A throwing handler must not end the SDK's thread (that would end the game).
    try {
      if (event) event();
    } catch (const std::exception& e) {
      std::cerr << "ads: an event handler threw: " << e.what() << std::endl;
    } catch (...) {
      std::cerr << "ads: an event handler threw" << std::endl;
    }
  }

  static void markDone(Queue& tasks) {
    for (auto& entry : tasks)
      if (entry.second.done) entry.second.done->done = true;
  }

  // Under the mutex.
  Clock::time_point now() const { return time == TimeSource::Game ? gameNow : Clock::now(); }
  bool dueWorkLeft() const { return busy || (!queue.empty() && queue.begin()->first <= now()); }

  void run() {
    std::unique_lock lock(mutex);
    while (!stopping) {
      if (queue.empty()) {
        wake.wait(lock);
        continue;
      }
      const auto first = queue.begin();
      // A copy: the entry may be dropped while the worker waits.
      const Clock::time_point due = first->first;
      if (due > now()) {
        if (time == TimeSource::Game)
          wake.wait(lock);  // until advance moves the clock, or new work comes
        else
          wake.wait_until(lock, due);
        continue;
      }
      Task task = std::move(first->second);
      queue.erase(first);
      const bool live = !task.owner || !task.owner->retired;
      running = live ? task.owner.get() : nullptr;
      busy = true;
      lock.unlock();
      if (live) runGuarded(task.event);
      const std::shared_ptr<Done> done = std::move(task.done);
      // What the event holds (perhaps the last reference to an ad) goes outside the lock.
      task = Task{};
      lock.lock();
      running = nullptr;
      busy = false;
      if (done) {
        done->done = true;
        done->ran = live;
      }
      finished.notify_all();
    }
  }
};

AdsWorker::AdsWorker(TimeSource time) : core_(std::make_shared<Core>(time)) {
  // The thread keeps the core alive, so it may outlive this object when stopped from itself.
  core_->thread = std::thread([core = core_] { core->run(); });
  core_->threadId = core_->thread.get_id();
}

AdsWorker::~AdsWorker() {
  stop();
}

std::shared_ptr<AdsWorker::Owner> AdsWorker::newOwner() const {
  return std::make_shared<Owner>();
}

AdsWorker::TimeSource AdsWorker::timeSource() const {
  return core_->time;
}

void AdsWorker::advance(Clock::duration by) {
  if (core_->time != TimeSource::Game || onWorkerThread()) return;
  std::unique_lock lock(core_->mutex);
  if (by > Clock::duration::zero()) core_->gameNow += by;
  // Most frames nothing falls due: the worker sleeps on, with no thread switch a frame.
  if (!core_->dueWorkLeft()) return;
  core_->wake.notify_one();
  core_->finished.wait(lock, [&] { return core_->stopping || !core_->dueWorkLeft(); });
}

bool AdsWorker::onWorkerThread() const {
  return std::this_thread::get_id() == core_->threadId;
}

void AdsWorker::post(const std::shared_ptr<Owner>& owner, std::function<void()> event,
                     Clock::duration delay) {
  {
    std::lock_guard lock(core_->mutex);
    if (core_->stopping) return;
    core_->queue.emplace(core_->now() + delay, Core::Task{owner, std::move(event), nullptr});
  }
  core_->wake.notify_one();
}

bool AdsWorker::postAndWait(const std::shared_ptr<Owner>& owner, std::function<void()> event) {
  if (onWorkerThread()) {
    bool live = false;
    {
      std::lock_guard lock(core_->mutex);
      live = !core_->stopping && (!owner || !owner->retired);
    }
    if (live) Core::runGuarded(event);
    return live;
  }
  auto done = std::make_shared<Core::Done>();
  {
    std::lock_guard lock(core_->mutex);
    if (core_->stopping) return false;
    core_->queue.emplace(core_->now(), Core::Task{owner, std::move(event), done});
  }
  core_->wake.notify_one();
  std::unique_lock lock(core_->mutex);
  core_->finished.wait(lock, [&] { return done->done; });
  return done->ran;
}

void AdsWorker::retire(const std::shared_ptr<Owner>& owner) {
  if (!owner) return;
  Core::Queue dropped;
  std::unique_lock lock(core_->mutex);
  owner->retired = true;
  for (auto it = core_->queue.begin(); it != core_->queue.end();) {
    auto next = std::next(it);
    if (it->second.owner == owner) dropped.insert(core_->queue.extract(it));
    it = next;
  }
  Core::markDone(dropped);
  core_->finished.notify_all();
  if (!onWorkerThread()) core_->finished.wait(lock, [&] { return core_->running != owner.get(); });
  lock.unlock();
  dropped.clear();
}

void AdsWorker::stop() {
  // What the dropped events hold may be the last reference to this worker's owner.
  const std::shared_ptr<Core> core = core_;
  Core::Queue dropped;
  {
    std::lock_guard lock(core->mutex);
    core->stopping = true;
    dropped.swap(core->queue);
    Core::markDone(dropped);
  }
  core->wake.notify_all();
  core->finished.notify_all();
  dropped.clear();
  if (!core->thread.joinable()) return;
  if (std::this_thread::get_id() == core->threadId)
    core->thread.detach();  // a handler dropped the last reference to the SDK
  else
    core->thread.join();
}

}  // namespace vondra::platform
