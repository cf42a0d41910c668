/*
 * Draws random numbers for spray, derives a particle's size and opacity from its age, and keeps
 * live particles in one reserved block. Particles enter through emit; advance then ages and moves
 * them and removes the expired, which frees places for later emits.
 */
#include "platform/render/particle_pool.h"

#include <algorithm>

namespace vondra::platform {

namespace {
constexpr float kGravity = 9.81f;
}  // namespace

float ParticleRandom::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The top 24 bits fit a float exactly, so the result stays below 1.
  return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

Vec3 ParticleRandom::around(const Vec3& centre, const Vec3& spread) {
  const float x = between(-spread.x, spread.x);
  const float y = between(-spread.y, spread.y);
  const float z = between(-spread.z, spread.z);
  return centre + Vec3{x, y, z};
}

float Particle::currentSize() const {
  return size + (endSize - size) * std::clamp(lifeShare(), 0.0f, 1.0f);
}

float Particle::currentAlpha() const {
  const float share = std::clamp(lifeShare(), 0.0f, 1.0f);
  return color.a * std::clamp(2.0f * (1.0f - share), 0.0f, 1.0f);
}

ParticlePool::ParticlePool(std::size_t capacity) {
  // At least one place, so the modulo in emit never divides by zero.
  particles_.reserve(std::max<std::size_t>(capacity, 1));
}

void ParticlePool::emit(const Particle& particle) {
  Particle born = particle;
  born.age = 0.0f;
  if (particles_.size() < particles_.capacity()) {
    particles_.push_back(born);
    return;
  }
  // Full: the places are taken in turn, so no one place flickers.
  recycle_ %= particles_.size();
  particles_[recycle_++] = born;
}

void ParticlePool::advance(float seconds) {
  if (!(seconds > 0.0f)) return;
  const Vec3 fall{0.0f, -kGravity * seconds, 0.0f};
  for (Particle& p : particles_) {
    p.age += seconds;
    // The floor of 0 makes a long step stop the particle, not reverse it: drag 4 over 0.5 s would
    // give -1.
    p.velocity = p.velocity * std::max(0.0f, 1.0f - p.drag * seconds) + fall * p.gravity;
    p.position += p.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void ParticlePool::clear() {
  particles_.clear();
  recycle_ = 0;
}

}  // namespace vondra::platform
