#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/handle.h"
#include "platform/core/sequence.h"
#include "platform/core/type_info.h"

namespace vondra::platform {

class Collider;
class Engine;
class GameObject;
class Scene;
class Transform;
struct Collision;

using SequenceId = std::uint64_t;

// The base of everything attached to a scene object. The engine calls the hooks; game code
// overrides the ones it needs. See Engine for the order of a frame.
class Component {
 public:
  Component() = default;
  // A copy (a template copied into the scene) takes the settings, not the engine state.
  Component(const Component& other)
      : enabled_(other.enabled_),
        overridesUpdate_(other.overridesUpdate_),
        overridesLateUpdate_(other.overridesLateUpdate_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  virtual const TypeInfo& typeInfo() const;

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  Scene& scene() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  Handle<Component> handle() const { return Handle<Component>(handle_); }

  template <class T>
  T* getComponent() const;

  // Hooks, all empty by default.
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onUpdate() { overridesUpdate_ = false; }
  virtual void onLateUpdate() { overridesLateUpdate_ = false; }
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onCollisionEnter(Collision& /*collision*/) {}

  // Timed sequences: runs `sequence` at once up to its first wait. Ends on its own, when the
  // object stops being active in the hierarchy, or when the scene unloads.
  SequenceId startSequence(Sequence sequence);
  void stopSequence(SequenceId id);
  void stopAllSequences();

  // Delayed calls: runs this component's operation `operation` (registered in its TypeInfo)
  // after `delay` seconds of scaled time.
  void invoke(std::string_view operation, float delay);
  void cancelInvoke(std::string_view operation = {});
  bool isInvoking(std::string_view operation) const;

 private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;

  void refreshRunnable();
  // Tells the frame's walks, from the concrete type, which per-frame hooks it leaves empty, so
  // they never visit it for those.
  template <class T>
  void noteHooksOf();

  GameObject* object_ = nullptr;
  HandleTable::Id handle_{};
  bool enabled_ = true;
  bool created_ = false;       // onCreate ran
  bool started_ = false;       // onStart ran
  bool enableCalled_ = false;  // onEnable ran without a matching onDisable
  bool released_ = false;      // released at the end of the frame it was destroyed in
  bool runnable_ = false;      // created, started, enabled and active: gets onUpdate
  // Whether the hook may do something: cleared from the type when it is made, or by the empty
  // default the first time it runs (a type whose hook could not be told apart at compile time).
  bool overridesUpdate_ = true;
  bool overridesLateUpdate_ = true;
  bool pendingStart_ = false;
  // Live sequences and pending delayed calls: lets the many components that have none skip the
  // engine's lists when they are disabled or destroyed.
  mutable std::uint32_t sequenceCount_ = 0;
  mutable std::uint32_t invokeCount_ = 0;
};

}  // namespace vondra::platform

#include "platform/core/game_object.h"

namespace vondra::platform {
namespace detail {
// Whether T, or a class between it and Component, declares the hook. A hook that cannot be
// named from here (declared private, or overloaded) counts as declared: such a type stays on
// the walk's list and leaves it after its first call of the empty default, if that is what it
// has.
template <class T>
constexpr bool declaresUpdate() {
  if constexpr (requires { &T::onUpdate; })
    return !std::is_same_v<decltype(&T::onUpdate), void (Component::*)()>;
  else
    return true;
}
template <class T>
constexpr bool declaresLateUpdate() {
  if constexpr (requires { &T::onLateUpdate; })
    return !std::is_same_v<decltype(&T::onLateUpdate), void (Component::*)()>;
  else
    return true;
}
}  // namespace detail

template <class T>
void Component::noteHooksOf() {
  overridesUpdate_ = detail::declaresUpdate<T>();
  overridesLateUpdate_ = detail::declaresLateUpdate<T>();
}

template <class T>
T* Component::getComponent() const {
  return object_->getComponent<T>();
}
}  // namespace vondra::platform
