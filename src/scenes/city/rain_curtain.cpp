/*
 * Keeps the children of one object falling as rain about the main camera. Each late update reads
 * the camera and the clock, makes the seeds again when the number of children has changed, and
 * turns every seed into a world position that is written back as a local one. The fall is worked
 * out from the engine's time rather than added up, so only the seeds are carried from frame to
 * frame.
 */
#include "scenes/city/rain_curtain.h"

#include <cmath>
#include <cstdint>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"

namespace vondra::scenes {

using platform::Vec3;

namespace {

// Hashes `n` and `salt` to a repeatable fraction in [0, 1). The low 24 bits fit a float exactly,
// so the result cannot round up to 1.
float unit(std::uint32_t n, std::uint32_t salt) {
  std::uint32_t h = n * 2654435761u ^ salt * 2246822519u;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  return static_cast<float>(h & 0xffffffu) / static_cast<float>(0x1000000);
}

// `value` brought into [-half, half) by whole tiles.
float wrapped(float value, float half) {
  // With `half` 16 the tile is 32: 20 gives floor(36 / 32) = 1 and comes back as -12.
  const float tile = 2.0f * half;
  return value - tile * std::floor((value + half) / tile);
}

}  // namespace

const platform::TypeInfo& RainCurtain::staticType() {
  static const platform::TypeInfo info = platform::TypeBuilder<RainCurtain>("RainCurtain")
                                             .scalar("radius", &RainCurtain::radius)
                                             .scalar("height", &RainCurtain::height)
                                             .scalar("fallSpeed", &RainCurtain::fallSpeed)
                                             .build();
  return info;
}

void RainCurtain::onLateUpdate() {
  const platform::Camera* camera = platform::Camera::main(engine());
  if (camera == nullptr) return;
  const auto& drops = gameObject().children();
  if (seeds_.size() != drops.size()) {
    seeds_.clear();
    for (std::uint32_t i = 0; i < drops.size(); ++i)
      seeds_.push_back({(unit(i, 1) * 2.0f - 1.0f) * radius, unit(i, 2) * height,
                        (unit(i, 3) * 2.0f - 1.0f) * radius});
  }
  const Vec3 eye = camera->gameObject().transform().position();
  const glm::mat4 toLocal = glm::inverse(transform().localToWorld());
  // Periodic: kept small so a long game keeps its precision.
  const float fallen = static_cast<float>(std::fmod(
      engine().time().time * static_cast<double>(fallSpeed), static_cast<double>(height)));
  for (std::size_t i = 0; i < drops.size(); ++i) {
    const Vec3& seed = seeds_[i];
    Vec3 world{eye.x + wrapped(seed.x - eye.x, radius), 0.0f,
               eye.z + wrapped(seed.z - eye.z, radius)};
    Vec3 offset = world - eye;
    offset.y = 0.0f;
    const float near = glm::length(offset);
    if (near < clearance)
      world = eye + (near > 1e-3f ? offset / near : Vec3(1.0f, 0.0f, 0.0f)) * clearance;
    // Seed and fall together can pass `height`, hence the second fmod: 10 + 9 over 16 gives 3,
    // which puts the streak 9.6 - 3 = 6.6 above the eye.
    const float drop = std::fmod(seed.y + fallen, height);
    world.y = eye.y + height * 0.6f - drop;
    drops[i]->transform().localPosition = Vec3(toLocal * glm::vec4(world, 1.0f));
  }
}

}  // namespace vondra::scenes
