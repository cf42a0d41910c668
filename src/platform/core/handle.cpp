/*
 * Hands out ids made of a slot index and a generation, and turns them back into pointers. Freed
 * slots are reused, but removal raises the generation, so ids given out earlier no longer match.
 */
#include "platform/core/handle.h"

namespace vondra::platform {

HandleTable& HandleTable::instance() {
  static HandleTable table;
  return table;
}

HandleTable::Id HandleTable::add(void* target, HandleKind kind) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back(Slot{});
  }
  slots_[index].target = target;
  slots_[index].kind = kind;
  return Id{index, slots_[index].generation};
}

void HandleTable::remove(Id id) {
  if (id.index == 0 || id.index >= slots_.size()) return;
  Slot& slot = slots_[id.index];
  // A second remove with the same id stops here, so a slot never enters free_ twice.
  if (slot.generation != id.generation) return;
  slot.target = nullptr;
  ++slot.generation;
  // Skips 0 on wrap-around, the generation of a default Id.
  if (slot.generation == 0) slot.generation = 1;
  free_.push_back(id.index);
}

void* HandleTable::get(Id id, HandleKind kind) const {
  if (id.index == 0 || id.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[id.index];
  return slot.generation == id.generation && slot.kind == kind ? slot.target : nullptr;
}

}  // namespace vondra::platform
