#pragma once

#include "app/render/car_effects.h"
#include "platform/render/particle_pool.h"
#include "platform/render/skid_marks.h"

namespace vondra::platform {
class Engine;
class Scene;
}  // namespace vondra::platform

namespace vondra::app {

// The scene's particles and skid marks, moved on once a drawn frame: the emitters shown and the
// cars' wheels add to them. Only the renderer runs it, so headless runs do none of this work,
// and it only reads the scene: the physics and the game never see a particle. A new scene
// starts clean.
class SceneEffects {
 public:
  static constexpr std::size_t kParticleCapacity = 1536;
  static constexpr std::size_t kSkidPieces = 2048;
  static constexpr float kSkidFadeSeconds = 24.0f;

  // `seconds` of scaled game time since the last call (0 while the game is paused).
  void advance(const platform::Engine& engine, float seconds);
  void clear();

  const platform::ParticlePool& particles() const { return particles_; }
  const platform::SkidMarks& skids() const { return skids_; }

 private:
  platform::ParticlePool particles_{kParticleCapacity};
  platform::SkidMarks skids_{kSkidPieces, kSkidFadeSeconds};
  CarEffects cars_;
  const platform::Scene* scene_ = nullptr;
};

}  // namespace vondra::app
