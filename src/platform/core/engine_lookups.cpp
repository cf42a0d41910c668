// Lookups by name, tag and type over the loaded and the persistent scene.

#include "platform/core/engine.h"

namespace vondra::platform {

// A visitor returns true to end the whole search, in both scenes. The active scene is walked
// first, so its match wins over one in the persistent scene.
void Engine::searchObjects(const std::function<bool(GameObject&)>& visit) const {
  for (const Scene* scene : {activeScene_.get(), persistentScene_.get()})
    for (const auto& o : scene->objects())
      if (o->activeInHierarchy() && !o->released() && visit(*o)) return;
}

GameObject* Engine::find(std::string_view name) const {
  GameObject* found = nullptr;
  searchObjects([&](GameObject& o) {
    if (o.name != name) return false;
    found = &o;
    return true;
  });
  return found;
}

// A remembered hit counts only while objectsChanges_ equals the value stored with it. A null
// result is remembered too, so asking again for an absent tag costs no second walk.
GameObject* Engine::findWithTag(std::string_view tag) const {
  auto remembered = tagHits_.find(tag);
  if (remembered != tagHits_.end() && remembered->second.changes == objectsChanges_)
    return remembered->second.object;
  GameObject* found = nullptr;
  searchObjects([&](GameObject& o) {
    if (o.tag != tag) return false;
    found = &o;
    return true;
  });
  if (remembered == tagHits_.end()) remembered = tagHits_.emplace(std::string(tag), TagHit{}).first;
  remembered->second = TagHit{objectsChanges_, found};
  return found;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  searchObjects([&](GameObject& o) {
    if (o.tag == tag) found.push_back(&o);
    // Never ends the search, so matches from both scenes are collected.
    return false;
  });
  return found;
}

}  // namespace vondra::platform
