// Delayed calls of a component's operations by name.

#include <algorithm>
#include <string>

#include "platform/core/engine.h"

namespace vondra::platform {

void Engine::invoke(Component& target, std::string_view operation, float delay) {
  // An unknown name is logged at once and nothing is scheduled.
  if (target.typeInfo().findOperation(operation) == nullptr) {
    log_->write("error: " + target.typeInfo().name + " has no operation \"" +
                std::string(operation) + "\" to call later");
    return;
  }
  // Due in scaled time, so the wait stands still while the time scale is 0.
  delayedCalls_.push_back(
      DelayedCall{target.handle_, std::string(operation), time_.time + delay, time_.frameCount});
  // Matches the target's entries not yet done; cancelInvoke and isInvoking return early on zero.
  ++target.invokeCount_;
}

void Engine::cancelInvoke(const Component& target, std::string_view operation) {
  if (target.invokeCount_ == 0) return;
  for (auto& call : delayedCalls_)
    if (!call.done && call.target == target.handle_ &&
        (operation.empty() || call.operation == operation)) {
      // Marked, not erased, because an operation run by runDelayedCalls may cancel calls while
      // that loop indexes the list.
      call.done = true;
      --target.invokeCount_;
    }
}

bool Engine::isInvoking(const Component& target, std::string_view operation) const {
  if (target.invokeCount_ == 0) return false;
  return std::any_of(delayedCalls_.begin(), delayedCalls_.end(), [&](const DelayedCall& call) {
    return !call.done && call.target == target.handle_ &&
           (operation.empty() || call.operation == operation);
  });
}

void Engine::runDelayedCalls() {
  const std::size_t count = delayedCalls_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A call made in frame 10 with delay 0 is passed over in frame 10 and runs in frame 11. A due
    // time of 2.0 counts as reached at 1.9999995.
    if (delayedCalls_[i].done || delayedCalls_[i].frame >= time_.frameCount ||
        time_.time + kDueEpsilon < delayedCalls_[i].due)
      continue;
    // Done before it runs, so the operation may schedule itself again, and cancelling inside it
    // does not lower the count twice for this entry.
    delayedCalls_[i].done = true;
    // The call may schedule more calls (the vector may grow): copy what we need first.
    const HandleTable::Id target = delayedCalls_[i].target;
    const std::string operation = delayedCalls_[i].operation;
    Component* c = componentAt(target);
    if (c == nullptr) continue;
    --c->invokeCount_;
    const OperationInfo* op = c->typeInfo().findOperation(operation);
    if (op == nullptr) continue;
    guarded(*c, operation.c_str(), [c, op] { op->call(*c, {}); });
  }
  // Drops the calls that ran and the cancelled ones together, once no index is in use.
  std::erase_if(delayedCalls_, [](const DelayedCall& call) { return call.done; });
}

}  // namespace vondra::platform
