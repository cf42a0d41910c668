#pragma once

#include <cstdint>
#include <vector>

namespace vondra::platform {

// Slots for generation-checked handles. Anything that may outlive its target (delayed calls,
// queued ad work, the selected UI element) holds a handle, never a raw pointer: a destroyed
// target bumps its slot's generation, so a stale handle reads as null. Main thread only.
class HandleTable {
 public:
  static HandleTable& instance();
  struct Id {
    std::uint32_t index = 0;  // 0 means none
    std::uint32_t generation = 0;
    bool operator==(const Id&) const = default;
  };
  Id add(void* target);
  void remove(Id id);
  void* get(Id id) const;

 private:
  struct Slot {
    void* target = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots_{Slot{}};  // slot 0 stays empty
  std::vector<std::uint32_t> free_;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  explicit Handle(HandleTable::Id id) : id_(id) {}
  T* get() const { return static_cast<T*>(HandleTable::instance().get(id_)); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  HandleTable::Id id() const { return id_; }
  bool operator==(const Handle&) const = default;

 private:
  HandleTable::Id id_{};
};

}  // namespace vondra::platform
