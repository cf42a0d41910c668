// What the physics tells the game after a step: the solid hits that began, the trigger overlaps
// that began, went on and ended, and what a ray meets.

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <map>
#include <utility>

#include "platform/core/engine.h"
#include "platform/physics/bullet/bullet_convert.h"
#include "platform/physics/bullet/bullet_physics.h"
#include "platform/physics/bullet/bullet_records.h"
#include "platform/physics/bullet/ray_cast.h"
#include "platform/physics/bullet/static_batches.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_dispatcher.h"

namespace vondra::platform::bullet {

namespace {

// A solid pair counts as touching while Bullet keeps a contact point for it (it keeps them a
// little apart, up to its breaking distance of 0.02 m), so a car pushed against a wall stays in
// one contact instead of flickering.
constexpr float kTouchingDistance = 0.02f;
// A body resting against another loses and finds its contact points from step to step, and a
// crash settles in a bounce or two: a touch counts as a new hit once the pair was apart for this
// many Bullet steps (0.5 s), or sooner when it comes at a real speed.
constexpr int kSeparationSteps = 50;
constexpr float kNewHitSpeed = 1.0f;

ColliderRecord* recordOfPart(const btCollisionObject* object) {
  return static_cast<ColliderRecord*>(object->getUserPointer());
}

struct ClosestSolid : btCollisionWorld::ClosestRayResultCallback {
  ClosestSolid(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {
    m_collisionFilterGroup = kBodyGroup;
    // Boxes are met exactly (castRay); for other convex shapes, Bullet's faster cast.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  int childIndex = -1;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                           bool normalInWorldSpace) override {
    childIndex = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
  }
};

}  // namespace

Collider* BulletPhysics::colliderOfHit(const btCollisionObject* object, int childIndex) const {
  const auto* owner = static_cast<const ObjectOwner*>(object->getUserPointer());
  if (owner == nullptr) return nullptr;
  if (owner->kind == ObjectOwner::Kind::Static)
    return owner->collider != nullptr ? owner->collider->collider : nullptr;
  if (owner->kind == ObjectOwner::Kind::Batch) {
    const StaticBatch* batch = owner->batch;
    if (batch == nullptr || childIndex < 0 ||
        static_cast<std::size_t>(childIndex) >= batch->children.size())
      return nullptr;
    return batch->children[static_cast<std::size_t>(childIndex)]->collider;
  }
  const BodyRecord* body = owner->body;
  if (body == nullptr || body->solids.empty()) return nullptr;
  if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < body->solids.size())
    return body->solids[static_cast<std::size_t>(childIndex)]->collider;
  return body->solids.front()->collider;
}

void BulletPhysics::collectImpacts(
    const std::unordered_map<const btCollisionObject*, Vec3>& before) {
  // Every pair not seen in this step is one step further apart.
  for (auto& [key, apart] : solidTouching_) ++apart;
  const int manifolds = dispatcher_->getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(m);
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      if (point.getDistance() > kTouchingDistance) continue;
      const btCollisionObject* first = manifold->getBody0();
      const btCollisionObject* second = manifold->getBody1();
      Collider* a = colliderOfHit(first, point.m_index0);
      Collider* b = colliderOfHit(second, point.m_index1);
      if (a == nullptr || b == nullptr || a == b) continue;
      Serial sa = colliderSerials_.at(a), sb = colliderSerials_.at(b);
      if (sa > sb) {
        std::swap(sa, sb);
        std::swap(a, b);
        std::swap(first, second);
      }
      auto velocityBefore = [&](const btCollisionObject* object) {
        auto found = before.find(object);
        return found != before.end() ? found->second : Vec3{0.0f};
      };
      const Vec3 impact = velocityBefore(second) - velocityBefore(first);
      auto [entry, began] = solidTouching_.try_emplace(PairKey{sa, sb}, 0);
      const bool touchedAgain = entry->second > 0 && glm::length(impact) >= kNewHitSpeed;
      entry->second = 0;
      if (began || touchedAgain) impacts_.push_back(Impact{a->handle(), b->handle(), impact});
    }
  }
  std::erase_if(solidTouching_, [](const auto& entry) { return entry.second > kSeparationSteps; });
}

void BulletPhysics::reportImpacts() {
  auto& contacts = engine_->service<ContactDispatcher>();
  const std::vector<Impact> impacts = std::move(impacts_);
  impacts_.clear();
  for (const Impact& impact : impacts) {
    auto* a = static_cast<Collider*>(impact.a.get());
    auto* b = static_cast<Collider*>(impact.b.get());
    if (a != nullptr && b != nullptr) contacts.collide(*a, *b, impact.velocityOfBSeenFromA);
  }
}

void BulletPhysics::reportTriggers() {
  // What overlaps now, by pair, the trigger first.
  std::map<PairKey, Overlap> now;
  const int manifolds = overlapDispatcher_->getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    btPersistentManifold* manifold = overlapDispatcher_->getManifoldByIndexInternal(m);
    bool overlapping = false;
    for (int p = 0; p < manifold->getNumContacts() && !overlapping; ++p)
      overlapping = manifold->getContactPoint(p).getDistance() <= 0.0f;
    if (!overlapping) continue;
    ColliderRecord* a = recordOfPart(manifold->getBody0());
    ColliderRecord* b = recordOfPart(manifold->getBody1());
    if (a == nullptr || b == nullptr) continue;
    // The trigger is the one named first: a zone before a body's trigger.
    ColliderRecord* trigger = a;
    ColliderRecord* other = b;
    const bool aZone = a->collider->isTrigger && a->body == nullptr;
    const bool bZone = b->collider->isTrigger && b->body == nullptr;
    if (bZone && !aZone)
      std::swap(trigger, other);
    else if (!aZone && !bZone && !a->collider->isTrigger)
      std::swap(trigger, other);
    const PairKey key{std::min(a->serial, b->serial), std::max(a->serial, b->serial)};
    now[key] = Overlap{trigger->collider->handle(), other->collider->handle(), false};
  }

  auto& contacts = engine_->service<ContactDispatcher>();
  const std::map<PairKey, Overlap> before = touching_;
  for (auto& [key, overlap] : now) {
    auto* trigger = static_cast<Collider*>(overlap.trigger.get());
    auto* other = static_cast<Collider*>(overlap.other.get());
    if (trigger == nullptr || other == nullptr) continue;
    auto was = before.find(key);
    if (was == before.end()) {
      // A contact a script already started stays the script's to end.
      overlap.owned = !contacts.touching(*trigger, *other);
      contacts.enter(*trigger, *other);
    } else {
      overlap.owned = was->second.owned;
      contacts.stay(*trigger, *other);
    }
  }
  for (const auto& [key, overlap] : before) {
    if (now.count(key) > 0 || !overlap.owned) continue;
    auto* trigger = static_cast<Collider*>(overlap.trigger.get());
    auto* other = static_cast<Collider*>(overlap.other.get());
    if (trigger != nullptr && other != nullptr && contacts.touching(*trigger, *other))
      contacts.exit(*trigger, *other);
  }
  // Hooks may have switched colliders off meanwhile: keep only pairs whose both sides live on.
  auto liveAs = [&](const Component* collider, Serial serial) {
    if (collider == nullptr) return false;
    auto found = colliderSerials_.find(static_cast<const Collider*>(collider));
    return found != colliderSerials_.end() && found->second == serial;
  };
  std::erase_if(now, [&](const auto& entry) {
    const auto [low, high] = entry.first;
    const Component* trigger = entry.second.trigger.get();
    const Component* other = entry.second.other.get();
    return !(liveAs(trigger, low) && liveAs(other, high)) &&
           !(liveAs(trigger, high) && liveAs(other, low));
  });
  touching_ = std::move(now);
}

std::optional<RaycastHit> BulletPhysics::raycast(const Vec3& origin, const Vec3& direction,
                                                 float maxDistance) const {
  if (!finite(origin) || !finite(direction) || !(maxDistance > 0.0f)) return std::nullopt;
  const float length = glm::length(direction);
  if (length < 1e-6f) return std::nullopt;
  const btVector3 from = toBt(origin);
  const btVector3 to = toBt(origin + direction / length * maxDistance);
  ClosestSolid ray(from, to);
  castRay(*dynamics_, from, to, ray);
  if (!ray.hasHit()) return std::nullopt;
  RaycastHit hit;
  hit.point = toVec3(ray.m_hitPointWorld);
  hit.normal = toVec3(ray.m_hitNormalWorld);
  hit.distance = ray.m_closestHitFraction * maxDistance;
  hit.collider = colliderOfHit(ray.m_collisionObject, ray.childIndex);
  return hit;
}

}  // namespace vondra::platform::bullet
