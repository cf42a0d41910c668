#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace vondra::platform {

class Component;
class GameObject;

// What a slot holds, so that an id is never read as the other kind of thing.
enum class HandleKind : std::uint8_t { Object, Component };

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
  Id add(void* target, HandleKind kind);
  void remove(Id id);
  // The target, or null when the id is stale or names the other kind.
  void* get(Id id, HandleKind kind) const;

 private:
  struct Slot {
    void* target = nullptr;
    std::uint32_t generation = 1;
    HandleKind kind = HandleKind::Object;
  };
  std::vector<Slot> slots_{Slot{}};  // slot 0 stays empty
  std::vector<std::uint32_t> free_;
};

// A handle to a scene object (Handle<GameObject>) or a component (Handle<Component>, or of a
// component type, which reads null for a component of another type).
template <class T>
class Handle {
 public:
  Handle() = default;
  explicit Handle(HandleTable::Id id) : id_(id) {}
  T* get() const {
    if constexpr (std::is_same_v<std::remove_const_t<T>, GameObject>) {
      return static_cast<T*>(HandleTable::instance().get(id_, HandleKind::Object));
    } else {
      auto* component =
          static_cast<Component*>(HandleTable::instance().get(id_, HandleKind::Component));
      if constexpr (std::is_same_v<std::remove_const_t<T>, Component>)
        return component;
      else
        return dynamic_cast<T*>(component);
    }
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  HandleTable::Id id() const { return id_; }
  bool operator==(const Handle&) const = default;

 private:
  HandleTable::Id id_{};
};

}  // namespace vondra::platform
