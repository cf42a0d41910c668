// Scenes: the build list, loads asked for and taken at once, unloads, the persistent scene.

#include <string>

#include "platform/core/engine.h"
#include "platform/core/engine_batch.h"

namespace vondra::platform {

// With duplicate names the first entry wins; -1 means there is none.
int Engine::sceneIndex(std::string_view name) const {
  for (std::size_t i = 0; i < buildList_.size(); ++i)
    if (buildList_[i].name == name) return static_cast<int>(i);
  return -1;
}

void Engine::loadScene(std::string_view name) {
  const int index = sceneIndex(name);
  if (index < 0) {
    log_->write("error: scene \"" + std::string(name) + "\" is not in the build list");
    return;
  }
  loadScene(index);
}

// Only records the request, which frame() takes up after its destruction step. The last valid
// request wins: it replaces an earlier index and drops a waiting ad hoc build, while a bad index
// leaves both as they were.
void Engine::loadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    log_->write("error: no scene at build index " + std::to_string(buildIndex));
    return;
  }
  requestedScene_ = buildIndex;
  requestedAdHoc_ = false;
  requestedBuild_ = {};
}

void Engine::loadSceneNow(int buildIndex) {
  // Hooks and walks of the current frame still hold pointers into the old scene, so the load
  // becomes a request.
  if (inFrame_) {
    loadScene(buildIndex);
    return;
  }
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    log_->write("error: no scene at build index " + std::to_string(buildIndex));
    return;
  }
  // Drops waiting requests; otherwise the next frame would replace the scene built here.
  requestedScene_ = -1;
  requestedAdHoc_ = false;
  requestedBuild_ = {};
  const SceneEntry& entry = buildList_[buildIndex];
  buildScene(entry.name, buildIndex, entry.build);
}

void Engine::loadSceneNow(std::string name, const std::function<void(Scene&)>& build) {
  requestedScene_ = -1;
  if (inFrame_) {
    requestedAdHoc_ = true;
    requestedName_ = std::move(name);
    requestedBuild_ = build;
    return;
  }
  requestedAdHoc_ = false;
  requestedBuild_ = {};
  // A scene built this way has no place in the build list, hence index -1.
  buildScene(std::move(name), -1, build);
}

// The old scene's leaving hooks run while activeScene_ still points to it; only then is it
// replaced.
void Engine::buildScene(std::string name, int buildIndex,
                        const std::function<void(Scene&)>& build) {
  unloadScene(*activeScene_);
  compact();
  activeScene_ = std::make_unique<Scene>(*this, std::move(name), buildIndex);
  noteObjectsChanged();
  // Opened after the unload, so its starting index counts just the surviving components. It closes
  // when this function returns, and unless an outer batch is open, the new components get their
  // hooks then, with the scene fully built.
  Batch batch(*this);
  if (build) build(*activeScene_);
}

// Disables the scene's components in one pass and destroys them in a second, so an onDestroy hook
// runs after its neighbours were disabled.
void Engine::unloadScene(Scene& scene) {
  scene.unloading_ = true;
  const auto inScene = [&scene](const Component* c) {
    return !c->released_ && &c->object_->scene() == &scene;
  };
  std::vector<Component*> leaving;
  for (Component* c : components_)
    if (inScene(c)) leaving.push_back(c);
  // Nothing is freed before the end of this function, so `leaving` stays valid through hooks.
  for (Component* c : leaving) {
    if (c->released_) continue;
    stopSequencesOf(*c);
    disableNow(*c);
  }
  for (Component* c : leaving) {
    if (c->released_) continue;
    disableNow(*c);  // enabled again by another's onDisable
    if (c->created_) guarded(*c, "onDestroy", [c] { c->onDestroy(); });
    releaseComponent(*c);
  }
  // What those hooks made in this scene goes with it, without hooks of its own (they could
  // make more).
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (inScene(components_[i])) releaseComponent(*components_[i]);
  // The engine's lists hold raw pointers, so they must let go of the released components before
  // removeDestroyed() below.
  compact();
  noteObjectsChanged();
  for (const auto& o : scene.objects()) {
    o->released_ = true;
    HandleTable::instance().remove(o->handle_);
  }
  scene.removeDestroyed();
}

// Moves the whole tree from its root, since a child has to live in its parent's scene.
void Engine::dontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parent() != nullptr) root = root->parent();
  root->scene().moveTree(*root, *persistentScene_);
}

}  // namespace vondra::platform
