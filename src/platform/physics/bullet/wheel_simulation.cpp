#include "platform/physics/bullet/wheel_simulation.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/physics/bullet/bullet_convert.h"
#include "platform/physics/bullet/bullet_records.h"
#include "platform/physics/wheel_collider.h"

namespace vondra::platform::bullet {

namespace {

// Tyres roll: a small drag against the motion, and a share of the lateral grip the side of a
// tyre gives up when it is locked by the handbrake.
constexpr float kRollingResistance = 0.015f;
// Tyre forces act this far from the contact towards the centre-of-mass height: the higher, the
// less the car leans in a turn (1 would be no lean at all).
constexpr float kRollCentreShare = 0.75f;
// The box the wheels' objects are looked up in reaches this far past their rays, so an object
// the broadphase would give a ray is never missing for a rounding.
constexpr float kNeighbourhoodPad = 0.05f;

// The nearest hit along a wheel's ray that is not its own car.
struct WheelRay : btCollisionWorld::ClosestRayResultCallback {
  WheelRay(const btVector3& from, const btVector3& to, const btCollisionObject* self)
      : ClosestRayResultCallback(from, to), self_(self) {
    m_collisionFilterGroup = kBodyGroup;
    // Bullet's faster cast against convex shapes; the ground and the roads are boxes.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (proxy->m_clientObject == self_) return false;
    return ClosestRayResultCallback::needsCollision(proxy);
  }
  const btCollisionObject* self_;
};

btVector3 velocityAt(const btRigidBody& rigid, const btVector3& worldPoint) {
  return rigid.getVelocityInLocalPoint(worldPoint - rigid.getCenterOfMassPosition());
}

void pushAt(btRigidBody& rigid, const btVector3& impulse, const btVector3& worldPoint) {
  rigid.applyImpulse(impulse, worldPoint - rigid.getCenterOfMassPosition());
}

}  // namespace

void WheelSimulation::apply(BodyRecord& body, float seconds) {
  btRigidBody& rigid = *body.rigid;
  const btTransform& frame = rigid.getWorldTransform();
  const btVector3 up = frame.getBasis().getColumn(1);
  const btVector3 forward = frame.getBasis().getColumn(2);
  const btVector3 centre = rigid.getCenterOfMassPosition();

  // Cast every wheel first: the anti-roll bar needs both sides of an axle.
  auto rayOf = [&](const WheelMount& mount) {
    const float reach = std::max(0.0f, mount.wheel->suspensionDistance) + mount.wheel->radius;
    const btVector3 from = frame * mount.mount;
    return std::pair{from, from - up * reach};
  };
  if (body.wheels.empty()) return;
  btVector3 low = frame * body.wheels.front().mount;
  btVector3 high = low;
  for (const WheelMount& mount : body.wheels) {
    const auto [from, to] = rayOf(mount);
    low.setMin(from);
    low.setMin(to);
    high.setMax(from);
    high.setMax(to);
  }
  const btVector3 pad(kNeighbourhoodPad, kNeighbourhoodPad, kNeighbourhoodPad);
  // A wheel ray only for its filter: not its own car, only what bodies meet.
  near_.gather(*world_, low - pad, high + pad, WheelRay(low, high, &rigid));
  for (WheelMount& mount : body.wheels) {
    const WheelCollider& wheel = *mount.wheel;
    const float travel = std::max(0.0f, wheel.suspensionDistance);
    const auto [from, to] = rayOf(mount);
    WheelRay ray(from, to, &rigid);
    near_.cast(from, to, ray);
    mount.grounded = ray.hasHit();
    if (!mount.grounded) {
      mount.compressed = 0.0f;
      continue;
    }
    const float reach = ray.m_closestHitFraction * (travel + wheel.radius);
    mount.compressed = std::clamp(travel + wheel.radius - reach, 0.0f, travel);
    mount.contact = ray.m_hitPointWorld;
    mount.normal = ray.m_hitNormalWorld.fuzzyZero() ? up : ray.m_hitNormalWorld.normalized();
  }

  // Springs first, all from the same moment, so neither side of the car pushes first.
  struct Tyre {
    WheelMount* mount = nullptr;
    btVector3 along, across, grip;
    float sideLimit = 0.0f;
    float holdLimit = 0.0f;
    float side = 0.0f;  // impulses so far this step
    float hold = 0.0f;
  };
  Tyre tyres[8];
  int count = 0;
  float loads[8] = {};
  const std::size_t wheelCount = std::min<std::size_t>(body.wheels.size(), 8);
  for (std::size_t i = 0; i < wheelCount; ++i) {
    WheelMount& mount = body.wheels[i];
    const WheelCollider& wheel = *mount.wheel;
    if (!mount.grounded) continue;
    const float closing = -velocityAt(rigid, mount.contact).dot(up);
    float load = wheel.spring * mount.compressed + wheel.damper * closing;
    if (mount.axlePartner >= 0) {
      const WheelMount& other = body.wheels[static_cast<std::size_t>(mount.axlePartner)];
      load += wheel.antiRoll * (mount.compressed - other.compressed);
    }
    loads[i] = std::max(0.0f, load);
  }
  for (std::size_t i = 0; i < wheelCount; ++i) {
    WheelMount& mount = body.wheels[i];
    if (!mount.grounded) {
      mount.rollingSpeed *= std::max(0.0f, 1.0f - seconds);
      continue;
    }
    pushAt(rigid, up * (loads[i] * seconds), mount.contact);
  }

  // Then the tyres: the engine's push once, then the grip that holds the car on its line,
  // solved back and forth over the wheels so that no wheel's order leans the car to a side.
  for (std::size_t i = 0; i < wheelCount; ++i) {
    WheelMount& mount = body.wheels[i];
    const WheelCollider& wheel = *mount.wheel;
    if (!mount.grounded) continue;
    const float steer = btRadians(wheel.steerAngle);
    const btVector3 heading = forward.rotate(up, steer);
    btVector3 along = heading - mount.normal * heading.dot(mount.normal);
    if (along.fuzzyZero()) continue;
    along.normalize();
    Tyre& tyre = tyres[count++];
    tyre.mount = &mount;
    tyre.along = along;
    tyre.across = mount.normal.cross(along).normalized();
    tyre.grip = mount.contact + up * ((centre - mount.contact).dot(up) * kRollCentreShare);
    mount.rollingSpeed = velocityAt(rigid, mount.contact).dot(along);

    const float gripImpulse = loads[i] * seconds;
    const float alongLimit = wheel.forwardGrip * gripImpulse;
    float drive = wheel.radius > 0.0f ? wheel.motorTorque / wheel.radius * seconds : 0.0f;
    drive = std::clamp(drive, -alongLimit, alongLimit);
    pushAt(rigid, along * drive, tyre.grip);
    // What the engine takes of the tyre's grip is not there to hold it sideways.
    const float sideGrip = wheel.sideGrip * gripImpulse;
    tyre.sideLimit = std::sqrt(std::max(0.0f, sideGrip * sideGrip - drive * drive));
    tyre.holdLimit =
        (wheel.radius > 0.0f ? std::abs(wheel.brakeTorque) / wheel.radius : 0.0f) * seconds +
        kRollingResistance * gripImpulse;
    tyre.holdLimit = std::min(tyre.holdLimit, alongLimit);
  }
  // The passes push at fixed points in fixed directions, so each push's turn per unit and the
  // impulse that stops a point are worked out once; the body's velocities are carried here and
  // written back after the last pass.
  struct Push {
    btVector3 direction;
    btVector3 turn;         // the spin one unit of impulse adds
    float stopping = 0.0f;  // impulse per metre a second of motion along `direction`
  };
  const btMatrix3x3& inverseInertia = rigid.getInvInertiaTensorWorld();
  const float inverseMass = rigid.getInvMass();
  auto pushFor = [&](const btVector3& arm, const btVector3& direction) {
    Push push;
    push.direction = direction;
    push.turn = inverseInertia * arm.cross(direction);
    const float denominator = inverseMass + direction.dot(push.turn.cross(arm));
    push.stopping = denominator > 1e-9f ? 1.0f / denominator : 0.0f;
    return push;
  };
  Push across[8], along[8];
  btVector3 arms[8];
  for (int k = 0; k < count; ++k) {
    arms[k] = tyres[k].grip - centre;
    across[k] = pushFor(arms[k], tyres[k].across);
    along[k] = pushFor(arms[k], tyres[k].along);
  }
  btVector3 linear = rigid.getLinearVelocity();
  btVector3 angular = rigid.getAngularVelocity();
  auto stop = [&](const Push& push, const btVector3& arm) {
    return -(linear + angular.cross(arm)).dot(push.direction) * push.stopping;
  };
  auto apply = [&](const Push& push, float impulse) {
    linear += push.direction * (impulse * inverseMass);
    angular += push.turn * impulse;
  };
  constexpr int kPasses = 4;
  for (int pass = 0; pass < kPasses; ++pass) {
    for (int step = 0; step < count; ++step) {
      const int k = pass % 2 == 0 ? step : count - 1 - step;
      Tyre& tyre = tyres[k];
      // Across: cancel the slide, as far as the tyre holds.
      const float side =
          std::clamp(tyre.side + stop(across[k], arms[k]), -tyre.sideLimit, tyre.sideLimit);
      apply(across[k], side - tyre.side);
      tyre.side = side;
      // Along: brakes and rolling hold back, never past a stop.
      const float hold =
          std::clamp(tyre.hold + stop(along[k], arms[k]), -tyre.holdLimit, tyre.holdLimit);
      apply(along[k], hold - tyre.hold);
      tyre.hold = hold;
    }
  }
  rigid.setLinearVelocity(linear);
  rigid.setAngularVelocity(angular);
}

void WheelSimulation::publish(BodyRecord& body, float seconds) {
  const btTransform& frame = body.rigid->getWorldTransform();
  const btVector3 up = frame.getBasis().getColumn(1);
  for (WheelMount& mount : body.wheels) {
    WheelCollider& wheel = *mount.wheel;
    const float travel = std::max(0.0f, wheel.suspensionDistance);
    wheel.isGrounded = mount.grounded;
    wheel.compression = travel > 0.0f ? mount.compressed / travel : 0.0f;
    if (mount.grounded) {
      wheel.groundPoint = toVec3(mount.contact);
      wheel.groundNormal = toVec3(mount.normal);
    } else {
      wheel.groundPoint = toVec3(frame * mount.mount - up * (travel + wheel.radius));
      wheel.groundNormal = toVec3(up);
    }
    if (wheel.radius > 0.0f) {
      const float turned = btDegrees(mount.rollingSpeed / wheel.radius * seconds);
      wheel.spinDegrees = std::fmod(wheel.spinDegrees + turned, 360.0f);
    }
  }
}

}  // namespace vondra::platform::bullet
