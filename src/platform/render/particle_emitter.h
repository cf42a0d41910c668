#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/particle_pool.h"

namespace vondra::platform {

// Throws particles while its object is shown: `rate` a second from a box of `area` round the
// object (its own axes), each with `velocity` (its own axes) give or take `spread`. Render
// data: only the windowed runtime's renderer runs it, so a headless run does none of this work
// and nothing in the game depends on it.
class ParticleEmitter : public Component {
  VONDRA_COMPONENT(ParticleEmitter)
 public:
  float rate = 20.0f;  // particles a second
  Vec3 area{0.0f};     // full size of the box they start in
  Vec3 velocity{0.0f, 1.0f, 0.0f};
  Vec3 spread{0.5f};
  float life = 1.0f;  // seconds, give or take lifeSpread
  float lifeSpread = 0.2f;
  float size = 0.1f;
  float endSize = 0.2f;
  Color color{1.0f};
  float gravity = 1.0f;
  float drag = 0.0f;
  float emission = 0.0f;
  float softness = 0.0f;

  // The particles `seconds` more of its flow makes, into `pool`.
  void emitInto(ParticlePool& pool, float seconds);

 private:
  float owed_ = 0.0f;  // part of a particle carried to the next call
  ParticleRandom random_;
};

// A patch of ground that throws up spray where a wheel rolls through it (the mud of a pit):
// a box of `size` on its object's axes, centred on the object. Render data, as above.
class GroundSpray : public Component {
  VONDRA_COMPONENT(GroundSpray)
 public:
  Vec3 size{1.0f};
  Color color{0.35f, 0.24f, 0.12f, 1.0f};
  float perMetre = 6.0f;  // particles for each metre a wheel rolls through it

  bool covers(const Vec3& worldPoint) const;
};

}  // namespace vondra::platform
