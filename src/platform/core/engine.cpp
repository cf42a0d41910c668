// The engine's life: what it makes and takes down, and its services.

#include "platform/core/engine.h"

#include <stdexcept>

namespace vondra::platform {

// Starts with two empty scenes, so activeScene() has one to return before any load, and at the end
// unloads both before freeing what is left.
Engine::Engine(DebugLog& log)
    : log_(&log),
      persistentScene_(std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1)),
      activeScene_(std::make_unique<Scene>(*this, "", -1)) {}

Engine::~Engine() {
  closing_ = true;
  unloadScene(*activeScene_);
  unloadScene(*persistentScene_);
  for (auto& s : sequences_)
    if (s->handle) s->handle.destroy();
  // Freed by hand because members declared after the scenes, such as components_, would otherwise
  // be destroyed before them.
  activeScene_.reset();
  persistentScene_.reset();
}

Settings& Engine::settings() const {
  if (settings_ == nullptr) throw std::logic_error("engine has no settings store");
  return *settings_;
}

Component* Engine::componentAt(HandleTable::Id id) {
  // The cast relies on having asked for HandleKind::Component.
  return static_cast<Component*>(HandleTable::instance().get(id, HandleKind::Component));
}

}  // namespace vondra::platform
