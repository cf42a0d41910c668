#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/math.h"

namespace vondra::platform {

// A small bright or dusty speck the renderer draws as a round billboard: thrown, pulled down by
// `gravity` (a share of the world's), slowed by `drag`, growing from `size` to `endSize` and
// fading out over its `life`. Visual only: nothing in the game reads a particle.
struct Particle {
  Vec3 position{0.0f};
  Vec3 velocity{0.0f};
  Color color{1.0f};
  float size = 0.1f;     // metres across at birth
  float endSize = 0.1f;  // at the end of its life
  float life = 1.0f;     // seconds
  float age = 0.0f;
  float gravity = 1.0f;
  float drag = 0.0f;      // share of the speed lost each second
  float emission = 0.0f;  // 0 lit by the scene, 1 its own light (sparks)
  float softness = 0.0f;  // 0 a solid drop with a soft rim, 1 a puff that thins to its edge

  float lifeShare() const { return life > 0.0f ? age / life : 1.0f; }
  float currentSize() const;
  // Its colour's opacity now: full for the first half of its life, then fading to nothing.
  float currentAlpha() const;
};

// The effects' own dice (a small xorshift): the same seed throws the same spray, and the game's
// own randomness is never drawn from.
class ParticleRandom {
 public:
  explicit ParticleRandom(std::uint32_t seed = 0x9e3779b9u) : state_(seed != 0 ? seed : 1u) {}
  // 0 .. 1.
  float next();
  float between(float low, float high) { return low + (high - low) * next(); }
  // Each part between -spread and +spread of its own.
  Vec3 around(const Vec3& centre, const Vec3& spread);

 private:
  std::uint32_t state_;
};

// Every live particle of a scene in one block of fixed capacity, so a burst of spray never
// allocates and never grows the picture's cost: a particle emitted into a full pool takes the
// place of one already there, going round the pool in turn (a full pool keeps its newest).
class ParticlePool {
 public:
  explicit ParticlePool(std::size_t capacity);

  std::size_t capacity() const { return particles_.capacity(); }
  std::size_t size() const { return particles_.size(); }
  std::span<const Particle> particles() const { return particles_; }

  // Adds `particle` (its age set to 0).
  void emit(const Particle& particle);
  // Moves every particle on by `seconds` and drops those whose life is over.
  void advance(float seconds);
  void clear();

 private:
  std::vector<Particle> particles_;
  std::size_t recycle_ = 0;  // the next place a full pool gives up
};

}  // namespace vondra::platform
