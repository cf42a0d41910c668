#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/object_tag.h"
#include "platform/core/transform.h"

namespace vondra::platform {

class Component;
class Scene;
class Engine;

// A scene object: a name, a tag, an active flag, a place in the hierarchy, a transform and its
// components. Owned by its scene; destroy it through Engine::destroy.
class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  ObjectTag tag{*this, "Untagged"};

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  Engine& engine() const;
  Handle<GameObject> handle() const { return Handle<GameObject>(handle_); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs onDisable (and stops sequences) or onCreate/onEnable down the hierarchy.
  void setActive(bool active);

  GameObject* parent() const { return parent_; }
  void setParent(GameObject* parent);
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t index) const;  // null past the end
  // A direct child by name, or a path of names "A/B/C"; inactive children count.
  GameObject* findChild(std::string_view path) const;
  const std::vector<GameObject*>& children() const { return children_; }

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    ref.template noteHooksOf<T>();
    attach(std::move(component));
    return ref;
  }
  // Takes a component already made (a copy of a template's).
  Component& attach(std::unique_ptr<Component> component);

  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
  }
  // This object first, then its descendants depth first; inactive ones only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (GameObject* c : children_)
      if (T* t = c->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    collectInChildren<T>(found, includeInactive);
    return found;
  }
  // This object first, then its parents.
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_)
      if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Released at the end of the frame it was destroyed in (destroy() only queues it): gone from
  // the scene, though its memory lives until the engine frees it.
  bool released() const { return released_; }

 private:
  friend class Scene;
  friend class Engine;

  template <class T>
  void collectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    for (GameObject* c : children_) c->collectInChildren<T>(found, includeInactive);
  }
  void refreshActiveInHierarchy(bool runHooks);

  Scene* scene_;
  Transform transform_;
  HandleTable::Id handle_{};
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool released_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace vondra::platform
