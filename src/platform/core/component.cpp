/*
 * Passes a component's requests on to the object that holds it and to the engine, which runs its
 * sequences and delayed calls. Those paths go through object_, so they need a component that is
 * already attached.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace vondra::platform {

Component::~Component() {
  HandleTable::instance().remove(handle_);
}

const TypeInfo& Component::typeInfo() const {
  static const TypeInfo plain{"Component", {}, {}, {}};
  return plain;
}

Transform& Component::transform() const {
  return object_->transform();
}
Scene& Component::scene() const {
  return object_->scene();
}
Engine& Component::engine() const {
  return object_->engine();
}

void Component::setEnabled(bool enabled) {
  // Setting the value it already has ends here, so the engine hears of real changes only.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  engine().componentEnabledChanged(*this);
}

// Worked out afresh, and unlike runnable_ it can be true before onStart ran.
bool Component::isActiveAndEnabled() const {
  return enabled_ && !released_ && object_->activeInHierarchy();
}

// Engine::walk tests this cached flag alone, so call this after a change to any of its inputs.
void Component::refreshRunnable() {
  runnable_ = created_ && started_ && enabled_ && !released_ && object_->activeInHierarchy();
}

SequenceId Component::startSequence(Sequence sequence) {
  return engine().startSequence(*this, std::move(sequence));
}
void Component::stopSequence(SequenceId id) {
  engine().stopSequence(id);
}
void Component::stopAllSequences() {
  engine().stopSequencesOf(*this);
}

void Component::invoke(std::string_view operation, float delay) {
  engine().invoke(*this, operation, delay);
}
void Component::cancelInvoke(std::string_view operation) {
  engine().cancelInvoke(*this, operation);
}
bool Component::isInvoking(std::string_view operation) const {
  return engine().isInvoking(*this, operation);
}

}  // namespace vondra::platform
