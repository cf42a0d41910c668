/*
 * Makes particles at a steady rate into a pool the caller passes in, and tests whether a point
 * lies in a ground spray's box. Both work in the object's position and rotation and leave its
 * scale out.
 */
#include "platform/render/particle_emitter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/type_info.h"

namespace vondra::platform {

namespace {
// Whatever the frame's length, a frame makes no more than this many of one emitter's particles
// (a long stall would otherwise pour out a second's worth at once).
constexpr float kMostAFrame = 64.0f;
}  // namespace

const TypeInfo& ParticleEmitter::staticType() {
  static const TypeInfo type = TypeBuilder<ParticleEmitter>("ParticleEmitter").build();
  return type;
}

void ParticleEmitter::emitInto(ParticlePool& pool, float seconds) {
  // Written as negations so that NaN also returns here.
  if (!(seconds > 0.0f) || !(rate > 0.0f)) return;
  // The fraction left over waits for the next frame: at rate 30 and 0.02 seconds, two frames owe
  // 1.2, which makes one particle and keeps 0.2.
  owed_ = std::min(owed_ + rate * seconds, kMostAFrame);
  const Transform& place = gameObject().transform();
  const Vec3 origin = place.position();
  const Quat turn = place.rotation();
  while (owed_ >= 1.0f) {
    owed_ -= 1.0f;
    Particle p;
    p.position = origin + turn * random_.around(Vec3{0.0f}, area * 0.5f);
    // Velocity turns with the object, while gravity is copied unturned.
    p.velocity = turn * random_.around(velocity, spread);
    // The floor keeps a wide lifeSpread from giving a zero or negative life.
    p.life = std::max(0.05f, random_.between(life - lifeSpread, life + lifeSpread));
    p.size = size * random_.between(0.8f, 1.2f);
    p.endSize = endSize * random_.between(0.8f, 1.2f);
    p.color = color;
    p.gravity = gravity;
    p.drag = drag;
    p.emission = emission;
    p.softness = softness;
    pool.emit(p);
  }
}

const TypeInfo& GroundSpray::staticType() {
  static const TypeInfo type = TypeBuilder<GroundSpray>("GroundSpray").build();
  return type;
}

bool GroundSpray::covers(const Vec3& worldPoint) const {
  const Transform& place = gameObject().transform();
  // Undoing the rotation lets a turned box be tested axis by axis.
  const Vec3 local = glm::inverse(place.rotation()) * (worldPoint - place.position());
  const Vec3 half = size * 0.5f;
  return std::abs(local.x) <= half.x && std::abs(local.y) <= half.y && std::abs(local.z) <= half.z;
}

}  // namespace vondra::platform
