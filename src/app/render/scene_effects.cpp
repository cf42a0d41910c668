#include "app/render/scene_effects.h"

#include "platform/core/engine.h"
#include "platform/render/particle_emitter.h"

namespace vondra::app {

void SceneEffects::advance(const platform::Engine& engine, float seconds) {
  // A scene load makes a new scene while the old one still stands, so the two never share an
  // address: a different one is a different scene.
  if (scene_ != &engine.activeScene()) {
    clear();
    scene_ = &engine.activeScene();
  }
  if (!(seconds > 0.0f)) return;
  particles_.advance(seconds);
  skids_.advance(seconds);
  for (platform::ParticleEmitter* emitter : engine.componentsOf<platform::ParticleEmitter>())
    if (emitter->isActiveAndEnabled()) emitter->emitInto(particles_, seconds);
  cars_.advance(engine, seconds, particles_, skids_);
}

void SceneEffects::clear() {
  particles_.clear();
  skids_.clear();
  cars_.clear();
  scene_ = nullptr;
}

}  // namespace vondra::app
