/*
 * Keeps objects in their hierarchy and passes changes on to the engine. An object is active in the
 * hierarchy when its own flag and its parent's state both are, and that result is cached in each
 * object. setActive and setParent both end in refreshActiveInHierarchy, which carries a flip down
 * the tree and has the engine run the component hooks. Those hooks can change the tree in turn, so
 * the walks check their state again as they go.
 */
#include "platform/core/game_object.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace vondra::platform {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(&scene), transform_(*this) {
  handle_ = HandleTable::instance().add(this, HandleKind::Object);
}

GameObject::~GameObject() {
  if (transform_.listed_) engine().movedObjects().forget(*this);
  HandleTable::instance().remove(handle_);
}

ObjectTag& ObjectTag::operator=(std::string value) {
  value_ = std::move(value);
  // Lookups by tag remember their hits, so a new tag has to make them search again.
  owner_->engine().noteObjectsChanged();
  return *this;
}

Engine& GameObject::engine() const {
  return scene_->engine();
}

Component& GameObject::attach(std::unique_ptr<Component> component) {
  Component& ref = *component;
  // Must be set before registerComponent, which reads the object and, outside a batch, may run
  // onCreate at once.
  ref.object_ = this;
  components_.push_back(std::move(component));
  engine().registerComponent(ref);
  return ref;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  refreshActiveInHierarchy(true);
}

// An unchanged state ends the walk here, sparing the whole subtree. Without runHooks only the
// runnable flags are brought up to date.
void GameObject::refreshActiveInHierarchy(bool runHooks) {
  const bool now = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  Engine& e = engine();
  e.noteObjectsChanged();
  // Hooks may change the hierarchy under us: walk by index and stop once our state flips.
  for (std::size_t i = 0; i < components_.size() && activeInHierarchy_ == now; ++i) {
    Component& c = *components_[i];
    if (!runHooks) {
      c.refreshRunnable();
      continue;
    }
    if (now)
      e.activate(c);
    else
      e.deactivate(c, true);
  }
  if (activeInHierarchy_ != now) return;
  // A copy, because a child's hooks may add or move children; one that has left this parent is
  // skipped.
  const std::vector<GameObject*> children = children_;
  for (GameObject* child : children)
    if (child->parent_ == this) child->refreshActiveInHierarchy(runHooks);
}

void GameObject::setParent(GameObject* parent) {
  if (parent == parent_) return;
  for (GameObject* p = parent; p != nullptr; p = p->parent_)
    if (p == this) return;  // would make a cycle
  if (parent_ != nullptr) std::erase(parent_->children_, this);
  parent_ = parent;
  transform_.changed();
  if (parent_ != nullptr) {
    parent_->children_.push_back(this);
    // A child lives in its parent's scene.
    if (&parent_->scene() != scene_) scene_->moveTree(*this, parent_->scene());
  }
  // The new parent may change the outcome: an active object put under an inactive one gets its
  // onDisable here.
  refreshActiveInHierarchy(true);
}

GameObject* GameObject::child(std::size_t index) const {
  return index < children_.size() ? children_[index] : nullptr;
}

// For "A/B" the first turn finds A and leaves "B", and the second finds B and stops. An empty path
// gives this object itself. The first child with a matching name is followed, with no return to a
// later namesake if the rest fails.
GameObject* GameObject::findChild(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (GameObject* c : current->children_)
      if (c->name == part) {
        next = c;
        break;
      }
    if (next == nullptr) return nullptr;
    current = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<GameObject*>(current);
}

}  // namespace vondra::platform
