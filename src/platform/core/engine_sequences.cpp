// Timed sequences: started with their owner, resumed when due, stopped with it.

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/failure_text.h"

namespace vondra::platform {

namespace {
// Who a sequence belongs to, for its failure line.
std::string ownerText(const Component* owner) {
  // The owner is null once its handle has gone stale.
  return owner ? owner->typeInfo().name + " on " + owner->gameObject().name
               : std::string("a destroyed component");
}
}  // namespace

// Takes the coroutine over from the Sequence. Returns 0 when nothing was started; otherwise an id,
// which may name a sequence that already ended during its first run.
SequenceId Engine::startSequence(Component& owner, Sequence sequence) {
  Sequence::Handle handle = sequence.release();
  if (!handle) return 0;
  if (owner.released_ || !owner.object_->activeInHierarchy()) {
    // Like the hooks: an inactive object runs no sequences.
    handle.destroy();
    log_->write("error: sequence of " + owner.typeInfo().name + " not started: " +
                owner.gameObject().name + (owner.released_ ? " is destroyed" : " is inactive"));
    return 0;
  }
  handle.promise().engine = this;
  auto entry = std::make_unique<RunningSequence>();
  entry->id = nextSequenceId_++;
  entry->owner = owner.handle_;
  entry->handle = handle;
  // Refers to the heap entry, not the vector slot, so it stays valid when the first run starts
  // more sequences and sequences_ grows.
  RunningSequence& ref = *entry;
  sequences_.push_back(std::move(entry));
  ++owner.sequenceCount_;
  const SequenceId id = ref.id;
  resume(ref);  // up to the first wait, in this call
  return id;
}

void Engine::resume(RunningSequence& s) {
  s.executing = true;
  ++sequenceDepth_;
  {
    // Each step up to the next wait is one action.
    const Action action(*this, componentAt(s.owner), "sequence step");
    s.handle.resume();
  }
  --sequenceDepth_;
  s.executing = false;
  if (s.handle.done()) {
    if (auto failure = s.handle.promise().failure) {
      try {
        std::rethrow_exception(failure);
      } catch (...) {
        log_->write("error: sequence of " + ownerText(componentAt(s.owner)) +
                    " failed: " + failureText());
      }
    }
    finish(s);
  } else if (s.cancelled) {
    finish(s);
  }
}

// Destroys the frame but leaves the entry in the list, marked dead, so loops over sequences_ are
// not upset. The owner's count drops once per sequence, and only if the owner still exists.
void Engine::finish(RunningSequence& s) {
  if (s.handle) s.handle.destroy();
  s.handle = {};
  if (s.dead) return;
  s.dead = true;
  if (Component* owner = componentAt(s.owner)) --owner->sequenceCount_;
}

void Engine::stopSequence(SequenceId id) {
  for (auto& s : sequences_) {
    if (s->id != id || s->dead) continue;
    // A coroutine must not be destroyed while it runs, so an executing one is only flagged and
    // resume finishes it when control comes back.
    s->cancelled = true;
    if (!s->executing) finish(*s);  // a running one ends when it next suspends
  }
}

void Engine::stopSequencesOf(const Component& owner) {
  // The count of live sequences spares the walk for owners that have none.
  if (owner.sequenceCount_ == 0) return;
  for (auto& s : sequences_) {
    if (s->dead || !(s->owner == owner.handle_)) continue;
    s->cancelled = true;
    if (!s->executing) finish(*s);
  }
}

std::size_t Engine::runningSequenceCount() const {
  return static_cast<std::size_t>(
      std::count_if(sequences_.begin(), sequences_.end(), [](const auto& s) { return !s->dead; }));
}

void Engine::runSequences() {
  // The count is fixed up front: sequences started during this pass have already run to their
  // first wait and are left for a later pass.
  const std::size_t count = sequences_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RunningSequence& s = *sequences_[i];
    if (s.dead || s.cancelled || s.executing) continue;
    if (s.handle.promise().due()) resume(s);
  }
  if (sequenceDepth_ == 0) std::erase_if(sequences_, [](const auto& s) { return s->dead; });
}

}  // namespace vondra::platform
