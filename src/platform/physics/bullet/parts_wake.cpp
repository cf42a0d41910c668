/*
 * Works out which rigid bodies have parts near enough to a zone, or to another body when either
 * carries a trigger, to be worth holding in the overlap world. boundParts stores one box in the
 * body's own frame, and decide carries it into the world with the body's transform, so a moving
 * body costs one box transform and not a walk over its parts. All world boxes are collected before
 * the first comparison, because bodies are also tested against each other. The answer is left in
 * partsAwake.
 */
#include "platform/physics/bullet/parts_wake.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <LinearMath/btAabbUtil2.h>

#include "platform/physics/bullet/bullet_records.h"
#include "platform/physics/collider.h"
#include "platform/physics/wheel_collider.h"

namespace vondra::platform::bullet {

void boundParts(BodyRecord& body) {
  body.partsBounded = false;
  body.hasTriggerPart = false;
  for (ColliderRecord* record : body.parts) {
    if (!record->partObject) continue;
    const btCollisionShape& shape = *record->partObject->getCollisionShape();
    body.hasTriggerPart = body.hasTriggerPart || record->collider->isTrigger;
    btTransform at = record->partInBody;
    const float travel = record->wheel != nullptr ? record->wheel->suspensionDistance : 0.0f;
    // A wheel hangs anywhere from its mount to the end of its travel.
    for (int end = 0; end < (travel > 0.0f ? 2 : 1); ++end) {
      // Slides the part down its own up axis. With a travel of 0.3 the second pass bounds the
      // wheel 0.3 below its mount, and the box round both ends covers every place between.
      if (end == 1) at.setOrigin(at.getOrigin() - at.getBasis().getColumn(1) * travel);
      btVector3 low, high;
      shape.getAabb(at, low, high);
      if (!body.partsBounded) {
        body.partsLow = low;
        body.partsHigh = high;
        body.partsBounded = true;
      }
      body.partsLow.setMin(low);
      body.partsHigh.setMax(high);
    }
    record->boundTravel = travel;
  }
}

void PartsWake::decide(const std::map<std::uint64_t, std::unique_ptr<BodyRecord>>& bodies,
                       const std::vector<ColliderRecord*>& zones) {
  bounds_.clear();
  for (const auto& [serial, record] : bodies) {
    BodyRecord& body = *record;
    if (!body.rigid) continue;
    for (const WheelMount& mount : body.wheels) {
      // boundTravel is a copy of the distance last bounded, so an exact comparison will do. One
      // call bounds all the parts again, hence the break.
      if (mount.wheel->suspensionDistance != mount.record->boundTravel) {
        boundParts(body);
        break;
      }
    }
    if (!body.partsBounded) continue;
    btVector3 low, high;
    btTransformAabb(body.partsLow, body.partsHigh, 0.0f, body.rigid->getWorldTransform(), low,
                    high);
    bounds_.push_back({&body, low, high});
  }
  for (const Bounds& bounds : bounds_) {
    BodyRecord& body = *bounds.body;
    // Two distances keep a body near the limit from joining and leaving on alternate steps. At a
    // gap of 0.6 an awake body stays awake and a sleeping one stays asleep.
    const float distance = body.partsAwake ? kSleepDistance : kWakeDistance;
    const btVector3 pad(distance, distance, distance);
    const btVector3 low = bounds.low - pad;
    const btVector3 high = bounds.high + pad;
    bool near = false;
    for (const ColliderRecord* zone : zones) {
      if (!zone->partObject || !zone->partInWorld) continue;
      const btBroadphaseProxy* proxy = zone->partObject->getBroadphaseHandle();
      if (proxy != nullptr && TestAabbAgainstAabb2(low, high, proxy->m_aabbMin, proxy->m_aabbMax)) {
        near = true;
        break;
      }
    }
    // Two bodies meet in the overlap world only through a trigger one of them carries.
    for (const Bounds& other : bounds_) {
      if (near) break;
      if (other.body == &body || !(body.hasTriggerPart || other.body->hasTriggerPart)) continue;
      near = TestAabbAgainstAabb2(low, high, other.low, other.high);
    }
    body.partsAwake = near;
  }
}

}  // namespace vondra::platform::bullet
