#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/particle_pool.h"
#include "platform/render/skid_marks.h"

namespace vondra::platform {
class CarController;
class Engine;
class GroundSpray;
}  // namespace vondra::platform

namespace vondra::app {

// What the cars of a scene throw up and leave behind, worked out from what the physics last
// wrote (it only reads the cars): spray from the wheels that roll through a GroundSpray patch,
// dark skid marks and a little tyre smoke where a tyre slides or locks, sparks where a car's
// speed is knocked off it at once (a hard hit). The renderer runs it once a drawn frame.
class CarEffects {
 public:
  // A change of speed in one frame this big, across the ground, is a hard hit.
  static constexpr float kHardHit = 4.0f;

  void advance(const platform::Engine& engine, float seconds, platform::ParticlePool& particles,
               platform::SkidMarks& skids);
  void clear() { cars_.clear(); }

 private:
  struct Track {
    bool laying = false;
    platform::Vec3 last{0.0f};
    float owedSpray = 0.0f;
    float owedSmoke = 0.0f;
  };
  struct Followed {
    const platform::CarController* car = nullptr;
    std::array<Track, 4> wheels{};
    bool known = false;  // position and velocity below are from a frame before
    platform::Vec3 position{0.0f};
    platform::Vec3 velocity{0.0f};
    float sparkWait = 0.0f;
    std::uint32_t seen = 0;
  };

  void follow(Followed& state, const std::vector<const platform::GroundSpray*>& patches,
              float seconds, platform::ParticlePool& particles, platform::SkidMarks& skids);
  void throwSparks(const platform::Vec3& at, const platform::Vec3& away, float hardness,
                   platform::ParticlePool& particles);

  std::vector<Followed> cars_;
  std::vector<const platform::GroundSpray*> patches_;  // kept for its memory
  std::uint32_t frame_ = 0;
  platform::ParticleRandom random_{0x5eed1234u};
};

}  // namespace vondra::app
