#include "app/render/car_effects.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/render/particle_emitter.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/wheel_slip.h"

namespace vondra::app {

using platform::Particle;
using platform::Vec3;

namespace {
// A tyre lays its mark in pieces this long; a jump further than kBrokenTrack (a car set back on
// the road) starts a new mark instead of joining the old one.
constexpr float kPieceLength = 0.3f;
constexpr float kBrokenTrack = 3.0f;
// Marks lie this far above the road, so they never sink into it.
constexpr float kMarkLift = 0.02f;
// A wheel rolling slower than this through mud throws nothing.
constexpr float kSprayFromSpeed = 0.8f;
// Smoke from a skid this strong, so many puffs a second at its strongest.
constexpr float kSmokeFrom = 0.55f;
constexpr float kSmokeRate = 14.0f;
// A car moved further than its speed explains was put somewhere: no hit, no marks joined.
constexpr float kPlacedFurther = 2.0f;
constexpr float kSparkPause = 0.25f;
constexpr int kMostSparks = 64;

Vec3 flat(const Vec3& v) {
  return Vec3{v.x, 0.0f, v.z};
}

}  // namespace

void CarEffects::advance(const platform::Engine& engine, float seconds,
                         platform::ParticlePool& particles, platform::SkidMarks& skids) {
  if (!(seconds > 0.0f)) return;  // paused: nothing moves, nothing is thrown
  ++frame_;
  patches_.clear();
  for (const platform::GroundSpray* patch : engine.componentsOf<platform::GroundSpray>())
    if (patch->isActiveAndEnabled()) patches_.push_back(patch);

  for (const platform::CarController* car : engine.componentsOf<platform::CarController>()) {
    // A car that has let go (its driver took its hands off) can still slide and hit.
    if (!car->gameObject().activeInHierarchy()) continue;
    auto it =
        std::find_if(cars_.begin(), cars_.end(), [car](const Followed& f) { return f.car == car; });
    if (it == cars_.end()) {
      cars_.push_back(Followed{});
      it = std::prev(cars_.end());
      it->car = car;
    }
    it->seen = frame_;
    follow(*it, patches_, seconds, particles, skids);
  }
  std::erase_if(cars_, [this](const Followed& f) { return f.seen != frame_; });
}

void CarEffects::follow(Followed& state, const std::vector<const platform::GroundSpray*>& patches,
                        float seconds, platform::ParticlePool& particles,
                        platform::SkidMarks& skids) {
  const platform::CarController& car = *state.car;
  const auto* body = car.gameObject().getComponent<platform::Rigidbody>();
  const Vec3 position = car.gameObject().transform().position();
  const Vec3 velocity = body != nullptr ? body->velocity : Vec3{0.0f};
  const bool frozen = body == nullptr || body->isKinematic;
  const bool placed =
      state.known &&
      glm::length(position - state.position) >
          (glm::length(velocity) + glm::length(state.velocity)) * seconds + kPlacedFurther;
  if (frozen || placed) {
    for (Track& track : state.wheels) track.laying = false;
    state.known = !frozen;
    state.position = position;
    state.velocity = frozen ? Vec3{0.0f} : velocity;
    return;
  }

  // A hard hit: the speed across the ground knocked off in one frame. Landing from a jump is
  // not one (its change is upwards).
  state.sparkWait = std::max(0.0f, state.sparkWait - seconds);
  if (state.known) {
    const Vec3 knock = flat(velocity - state.velocity);
    const float hardness = glm::length(knock);
    if (hardness >= kHardHit && state.sparkWait <= 0.0f) {
      const Vec3 away = knock / hardness;  // the way the hit pushed the car
      // The car's edge on the side it was hit: as far out as its wheels, and a little more.
      float reach = 0.0f;
      for (const platform::WheelCollider* wheel : car.wheels)
        if (wheel != nullptr)
          reach = std::max(reach, glm::dot(flat(wheel->groundPoint - position), -away));
      const Vec3 at = position - away * (reach + 0.45f) + Vec3{0.0f, 0.6f, 0.0f};
      throwSparks(at, away, hardness, particles);
      state.sparkWait = kSparkPause;
    }
  }
  state.known = true;
  state.position = position;
  state.velocity = velocity;

  const std::size_t wheels = std::min(car.wheels.size(), state.wheels.size());
  for (std::size_t i = 0; i < wheels; ++i) {
    const platform::WheelCollider* wheel = car.wheels[i];
    Track& track = state.wheels[i];
    if (wheel == nullptr || !wheel->isGrounded) {
      track.laying = false;
      continue;
    }
    const platform::WheelSlip slip = platform::wheelSlipOf(car, *wheel);
    const Vec3 ground = wheel->groundPoint;
    const Vec3 up = wheel->groundNormal;
    const platform::GroundSpray* patch = nullptr;
    for (const platform::GroundSpray* p : patches)
      if (p->covers(ground)) {
        patch = p;
        break;
      }

    if (patch != nullptr) {
      // Mud: no marks, but what the tyre picks up it throws back and up behind it.
      track.laying = false;
      const float speed = std::abs(slip.along);
      if (speed < kSprayFromSpeed) continue;
      track.owedSpray = std::min(track.owedSpray + speed * seconds * patch->perMetre, 12.0f);
      const float back = slip.along >= 0.0f ? -1.0f : 1.0f;
      const Vec3 side = glm::cross(up, slip.heading);
      while (track.owedSpray >= 1.0f) {
        track.owedSpray -= 1.0f;
        Particle p;
        p.position = ground + slip.heading * (back * wheel->radius * 0.5f) +
                     up * (wheel->radius * random_.between(0.1f, 0.6f)) +
                     side * random_.between(-0.12f, 0.12f);
        p.velocity = slip.heading * (back * random_.between(0.8f, 1.6f) * (0.35f * speed + 0.8f)) +
                     up * random_.between(1.6f, 3.2f + 0.12f * speed) +
                     side * random_.between(-1.2f, 1.2f);
        const float shade = random_.between(0.75f, 1.15f);
        p.color = platform::Color{Vec3{patch->color} * shade, patch->color.a};
        p.size = random_.between(0.1f, 0.2f);
        p.endSize = p.size * 1.4f;
        p.life = random_.between(0.5f, 0.9f);
        p.gravity = 1.0f;
        p.drag = 0.6f;
        particles.emit(p);
      }
      continue;
    }

    const float strength = platform::skidStrength(slip, car.brake);
    if (strength <= 0.0f) {
      track.laying = false;
      continue;
    }
    const Vec3 point = ground + up * kMarkLift;
    const float halfWidth = std::max(0.06f, wheel->radius * 0.32f);
    if (!track.laying || glm::length(point - track.last) > kBrokenTrack) {
      track.laying = true;
      track.last = point;
    } else if (glm::length(point - track.last) >= kPieceLength) {
      skids.lay(track.last, point, up, halfWidth, strength);
      track.last = point;
    }
    if (strength >= kSmokeFrom) {
      track.owedSmoke = std::min(track.owedSmoke + kSmokeRate * strength * seconds, 4.0f);
      while (track.owedSmoke >= 1.0f) {
        track.owedSmoke -= 1.0f;
        Particle p;
        p.position = ground + up * 0.15f;
        p.velocity = up * random_.between(0.4f, 0.9f) + slip.heading * (slip.along * 0.1f) +
                     Vec3{random_.between(-0.4f, 0.4f), 0.0f, random_.between(-0.4f, 0.4f)};
        const float grey = random_.between(0.72f, 0.85f);
        p.color = platform::Color{grey, grey, grey, 0.45f};
        p.size = 0.3f;
        p.endSize = 1.1f;
        p.life = random_.between(0.7f, 1.1f);
        p.gravity = -0.02f;
        p.drag = 1.5f;
        p.softness = 1.0f;
        particles.emit(p);
      }
    }
  }
}

void CarEffects::throwSparks(const Vec3& at, const Vec3& away, float hardness,
                             platform::ParticlePool& particles) {
  const int count = std::min(kMostSparks, 20 + static_cast<int>(hardness * 3.0f));
  for (int i = 0; i < count; ++i) {
    // Scraped off along the face of what was hit, fanning out past the car's sides and up,
    // a few bouncing back the way the car was pushed.
    const Vec3 along = glm::cross(away, Vec3{0.0f, 1.0f, 0.0f});
    Vec3 direction = along * random_.between(-1.4f, 1.4f) + away * random_.between(0.0f, 0.6f) +
                     Vec3{0.0f, random_.between(0.6f, 1.6f), 0.0f};
    const float length = glm::length(direction);
    direction = length > 1e-4f ? direction / length : Vec3{0.0f, 1.0f, 0.0f};
    Particle p;
    p.position = at + random_.around(Vec3{0.0f}, Vec3{0.25f, 0.15f, 0.25f});
    p.velocity = direction * random_.between(4.0f, 9.0f);
    const float heat = random_.next();
    p.color = platform::Color{1.0f, 0.6f + 0.35f * heat, 0.2f + 0.4f * heat, 1.0f};
    p.size = random_.between(0.09f, 0.15f);
    p.endSize = 0.03f;
    p.life = random_.between(0.35f, 0.7f);
    p.gravity = 1.0f;
    p.drag = 0.6f;
    p.emission = 1.0f;
    p.softness = 0.3f;
    particles.emit(p);
  }
}

}  // namespace vondra::app
