// Destruction: queued during the frame, carried out in its step 7, freed once no walk needs it.

#include <vector>

#include "platform/core/engine.h"

namespace vondra::platform {

void Engine::destroy(GameObject& object) {
  if (object.released_) return;
  destroyQueue_.push_back(object.handle());
}

void Engine::destroy(Component& component) {
  if (component.released_) return;
  destroyComponentQueue_.push_back(component.handle());
}

namespace {
// The object and its descendants, parents first.
std::vector<GameObject*> treeOf(GameObject& root) {
  std::vector<GameObject*> tree{&root};
  for (std::size_t i = 0; i < tree.size(); ++i)
    for (GameObject* child : tree[i]->children()) tree.push_back(child);
  return tree;
}
constexpr int kMaxDestroyRounds = 8;
}  // namespace

// Frame step 7. Hooks run here may ask for more destruction: that goes in the same step, for a
// few rounds, then waits for the next frame.
void Engine::destroyQueued() {
  std::vector<Handle<Component>> components;
  std::vector<Handle<GameObject>> objects;
  for (int round = 0; round < kMaxDestroyRounds; ++round) {
    if (destroyComponentQueue_.empty() && destroyQueue_.empty()) break;
    components.swap(destroyComponentQueue_);
    objects.swap(destroyQueue_);
    for (const Handle<Component>& h : components) {
      Component* c = h.get();
      if (c == nullptr || c->released_) continue;
      stopSequencesOf(*c);
      disableNow(*c);
      if (c->created_) guarded(*c, "onDestroy", [c] { c->onDestroy(); });
      releaseComponent(*c);
    }
    for (const Handle<GameObject>& h : objects)
      if (GameObject* o = h.get(); o != nullptr && !o->released_) destroyNow(*o);
    components.clear();
    objects.clear();
  }
  freeReleased();
}

// Runs the leaving hooks of the tree and releases it; the memory goes in freeReleased(). Hooks
// may add components or children to the dying tree, so each pass walks it afresh, by index.
void Engine::destroyNow(GameObject& object) {
  for (GameObject* o : treeOf(object))
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.released_) continue;
      stopSequencesOf(c);
      disableNow(c);
    }
  for (GameObject* o : treeOf(object))
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->released_) continue;
      disableNow(*c);  // a latecomer from an onDisable above
      if (c->created_) guarded(*c, "onDestroy", [c] { c->onDestroy(); });
      releaseComponent(*c);
    }
  // Whatever the onDestroy hooks added goes without hooks (they could add more).
  for (GameObject* o : treeOf(object)) {
    for (const auto& c : o->components_)
      if (!c->released_) releaseComponent(*c);
    o->released_ = true;
    HandleTable::instance().remove(o->handle_);
  }
  noteObjectsChanged();
  if (GameObject* parent = object.parent()) std::erase(parent->children_, &object);
  object.parent_ = nullptr;
  freePending_ = true;
}

void Engine::releaseComponent(Component& component) {
  component.released_ = true;
  component.refreshRunnable();
  stopSequencesOf(component);
  cancelInvoke(component, {});
  HandleTable::instance().remove(component.handle_);
  freePending_ = true;
}

// Frees what was released, once no walk holds a pointer to it.
void Engine::freeReleased() {
  if (!freePending_) return;
  freePending_ = false;
  compact();
  for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
    for (const auto& o : scene->objects_)
      if (!o->released_) std::erase_if(o->components_, [](const auto& c) { return c->released_; });
    scene->removeDestroyed();
  }
}

// Drops released components from the lists; runs before their memory is freed and never
// while a frame walks them.
void Engine::compact() {
  const auto gone = [](const Component* c) { return c->released_; };
  std::erase_if(components_, gone);
  for (auto& [type, list] : typedLists_) list->dropReleased();
  std::erase_if(updaters_, gone);
  std::erase_if(lateUpdaters_, gone);
}

}  // namespace vondra::platform
