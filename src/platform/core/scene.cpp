/*
 * Owns a scene's objects in one flat list, while the tree itself lives in the parent and child
 * pointers of the objects. Creating, moving and removing objects edit that list and tell the
 * engine that the objects changed. Lookups walk the list in order, so the order of insertion
 * decides which of two equally named roots is found first.
 */
#include "platform/core/scene.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace vondra::platform {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(&engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
  // Components first: their destructors may still look at their objects.
  for (auto& object : objects_) object->components_.clear();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
  // A child joins its parent's scene, even when this is called on another one.
  Scene& home = parent != nullptr ? parent->scene() : *this;
  auto object = std::make_unique<GameObject>(home, std::move(name));
  GameObject& ref = *object;
  home.objects_.push_back(std::move(object));
  engine_->noteObjectsChanged();
  if (parent != nullptr) {
    ref.parent_ = parent;
    parent->children_.push_back(&ref);
    // A child made under an inactive parent starts out inactive in the hierarchy.
    ref.activeInHierarchy_ = parent->activeInHierarchy_;
  }
  return ref;
}

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> found;
  for (const auto& o : objects_)
    if (o->parent() == nullptr) found.push_back(o.get());
  return found;
}

GameObject* Scene::findPath(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view root = path.substr(0, slash);
  for (const auto& o : objects_) {
    if (o->parent() != nullptr || o->name != root || o->released()) continue;
    if (slash == std::string_view::npos) return o.get();
    // For "A/B/C" the child search gets "B/C"; if this root lacks it, a later root also named "A"
    // is tried.
    if (GameObject* found = o->findChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Scene::moveTree(GameObject& root, Scene& destination) {
  if (&destination == this) return;
  auto it = std::find_if(objects_.begin(), objects_.end(),
                         [&](const auto& o) { return o.get() == &root; });
  if (it == objects_.end()) return;
  // Ownership is taken out before the erase, which would otherwise free the object. Parents land
  // in the destination ahead of their children.
  auto owned = std::move(*it);
  objects_.erase(it);
  owned->scene_ = &destination;
  destination.objects_.push_back(std::move(owned));
  engine_->noteObjectsChanged();
  const std::vector<GameObject*> children = root.children_;
  for (GameObject* child : children) moveTree(*child, destination);
}

void Scene::removeDestroyed() {
  std::vector<std::unique_ptr<GameObject>> dead;
  for (auto& o : objects_)
    if (o->released()) dead.push_back(std::move(o));
  std::erase_if(objects_, [](const auto& o) { return o == nullptr; });
  engine_->noteObjectsChanged();
  // The dead objects have left the list but are all still allocated here, so a component's
  // destructor can reach its own object or another dead one. They are freed on return.
  for (auto& o : dead) o->components_.clear();
}

}  // namespace vondra::platform
