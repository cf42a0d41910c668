// The component hooks outside the frame walks: create, enable, start, disable.

#include <string>

#include "platform/core/engine.h"
#include "platform/core/failure_text.h"

namespace vondra::platform {

void Engine::logFailure(const Component& component, const char* hook) {
  log_->write("error: " + component.typeInfo().name + "." + hook + " on " +
              component.gameObject().name + ": " + failureText());
}

// Clears the flag before calling the hook, so an onDisable that leads back here for the same
// component returns at once. The flag pairs each onDisable with an onEnable that was begun.
void Engine::disableNow(Component& c) {
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  guarded(c, "onDisable", [&c] { c.onDisable(); });
}

void Engine::registerComponent(Component& component) {
  component.handle_ = HandleTable::instance().add(&component, HandleKind::Component);
  components_.push_back(&component);
  for (auto& [type, list] : typedLists_) list->add(&component);
  // Only those whose type has the hook: the walks never test the many that have neither.
  if (component.overridesUpdate_) updaters_.push_back(&component);
  if (component.overridesLateUpdate_) lateUpdaters_.push_back(&component);
  if (building()) return;
  if (component.object_->activeInHierarchy()) activate(component);
}

void Engine::flushBatch(std::size_t firstComponent) {
  // Reads the size on each pass and walks by index, because hooks run by activate may append
  // components and move the vector's storage.
  for (std::size_t i = firstComponent; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c != nullptr && !c->created_ && c->object_->activeInHierarchy()) activate(*c);
  }
}

void Engine::activate(Component& c) {
  if (c.released_) return;
  if (!c.created_) {
    if (building()) return;  // the batch gives it its hooks
    // Set before the hook, so a nested activate from inside onCreate cannot run onCreate twice.
    c.created_ = true;
    guarded(c, "onCreate", [&c] { c.onCreate(); });
  }
  // Reads the flags afresh, since onCreate may have disabled the component or its object.
  if (c.enabled_ && !c.enableCalled_ && c.object_->activeInHierarchy()) {
    c.enableCalled_ = true;
    guarded(c, "onEnable", [&c] { c.onEnable(); });
  }
  if (c.enabled_ && !c.started_) requestStart(c);
  c.refreshRunnable();
}

void Engine::deactivate(Component& c, bool stopSequences) {
  if (stopSequences) stopSequencesOf(c);
  disableNow(c);
  c.refreshRunnable();
}

void Engine::componentEnabledChanged(Component& c) {
  if (c.released_ || !c.object_->activeInHierarchy()) {
    c.refreshRunnable();
    return;
  }
  if (c.enabled_)
    activate(c);
  else
    deactivate(c, false);  // a disabled component's sequences go on
}

void Engine::requestStart(Component& c) {
  // Keeps at most one queue entry per component.
  if (c.pendingStart_) return;
  c.pendingStart_ = true;
  pendingStarts_.push_back(c.handle_);
}

void Engine::runPendingStarts() {
  // onStart may create components whose own onStart then runs in this same step.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    // The queue holds handles, so a component whose handle was removed while it waited reads as
    // null.
    Component* c = componentAt(pendingStarts_[i]);
    if (c == nullptr) continue;
    // Cleared before the checks: a component skipped here as inactive can be queued again by a
    // later activate.
    c->pendingStart_ = false;
    if (c->started_ || !c->isActiveAndEnabled()) continue;  // asks again when enabled
    c->started_ = true;
    guarded(*c, "onStart", [c] { c->onStart(); });
    c->refreshRunnable();
  }
  pendingStarts_.clear();
}

}  // namespace vondra::platform
