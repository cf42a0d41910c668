#include "platform/physics/bullet/ray_cast.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <cmath>

namespace vondra::platform::bullet {

bool rayMeetsBox(const btVector3& halfExtents, const btTransform& frame, const btVector3& from,
                 const btVector3& to, btScalar& fraction, btVector3& normal) {
  const btTransform toBox = frame.inverse();
  const btVector3 start = toBox(from);
  const btVector3 along = toBox(to) - start;
  btScalar enter = -BT_LARGE_FLOAT;
  btScalar leave = BT_LARGE_FLOAT;
  int faceAxis = -1;
  btScalar faceSide = 0.0f;
  for (int axis = 0; axis < 3; ++axis) {
    const btScalar half = halfExtents[axis];
    if (std::abs(along[axis]) < btScalar(1e-12)) {
      // Parallel to this pair of faces: inside the slab or never in the box.
      if (start[axis] < -half || start[axis] > half) return false;
      continue;
    }
    const btScalar inverse = btScalar(1.0) / along[axis];
    btScalar near = (-half - start[axis]) * inverse;
    btScalar far = (half - start[axis]) * inverse;
    btScalar side = -1.0f;  // coming in through the face on the low side
    if (near > far) {
      std::swap(near, far);
      side = 1.0f;
    }
    if (near > enter) {
      enter = near;
      faceAxis = axis;
      faceSide = side;
    }
    if (far < leave) leave = far;
  }
  // A ray starting inside (enter below zero) does not meet the box from within.
  if (faceAxis < 0 || enter > leave || enter < 0.0f || enter > 1.0f) return false;
  btVector3 face(0, 0, 0);
  face[faceAxis] = faceSide;
  fraction = enter;
  normal = frame.getBasis() * face;
  return true;
}

void castAgainst(const btCollisionObject& object, const btVector3& from, const btVector3& to,
                 btCollisionWorld::RayResultCallback& result) {
  const btCollisionShape* shape = object.getCollisionShape();
  if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
    const auto* box = static_cast<const btBoxShape*>(shape);
    btScalar fraction = 1.0f;
    btVector3 normal;
    if (!rayMeetsBox(box->getHalfExtentsWithMargin(), object.getWorldTransform(), from, to,
                     fraction, normal))
      return;
    if (!(fraction < result.m_closestHitFraction)) return;
    btCollisionWorld::LocalRayResult hit(&object, nullptr, normal, fraction);
    result.addSingleResult(hit, true);
    return;
  }
  const btTransform rayFrom(btQuaternion::getIdentity(), from);
  const btTransform rayTo(btQuaternion::getIdentity(), to);
  btCollisionWorld::rayTestSingle(rayFrom, rayTo, const_cast<btCollisionObject*>(&object), shape,
                                  object.getWorldTransform(), result);
}

namespace {

// btCollisionWorld::rayTest's walk over the broadphase, with castAgainst for each object.
struct BroadphaseRay : btBroadphaseRayCallback {
  BroadphaseRay(const btVector3& from, const btVector3& to,
                btCollisionWorld::RayResultCallback& result)
      : from_(from), to_(to), result_(result) {
    btVector3 direction = to - from;
    direction.normalize();
    for (int axis = 0; axis < 3; ++axis) {
      m_rayDirectionInverse[axis] = direction[axis] == btScalar(0.0)
                                        ? btScalar(BT_LARGE_FLOAT)
                                        : btScalar(1.0) / direction[axis];
      m_signs[axis] = m_rayDirectionInverse[axis] < 0.0;
    }
    m_lambda_max = direction.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    if (result_.m_closestHitFraction == btScalar(0.0)) return false;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (result_.needsCollision(const_cast<btBroadphaseProxy*>(proxy)))
      castAgainst(*object, from_, to_, result_);
    return true;
  }
  btVector3 from_;
  btVector3 to_;
  btCollisionWorld::RayResultCallback& result_;
};

struct Gatherer : btBroadphaseAabbCallback {
  Gatherer(const btCollisionWorld::RayResultCallback& filter,
           std::vector<const btCollisionObject*>& objects)
      : filter_(filter), objects_(objects) {}
  bool process(const btBroadphaseProxy* proxy) override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (filter_.needsCollision(const_cast<btBroadphaseProxy*>(proxy))) objects_.push_back(object);
    return true;
  }
  const btCollisionWorld::RayResultCallback& filter_;
  std::vector<const btCollisionObject*>& objects_;
};

}  // namespace

void castRay(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& result) {
  BroadphaseRay ray(from, to, result);
  // The broadphase walks itself without changing; Bullet's own rayTest is const the same way.
  const_cast<btCollisionWorld&>(world).getBroadphase()->rayTest(from, to, ray);
}

void RayNeighbourhood::gather(const btCollisionWorld& world, const btVector3& low,
                              const btVector3& high,
                              const btCollisionWorld::RayResultCallback& filter) {
  objects_.clear();
  Gatherer gatherer(filter, objects_);
  const_cast<btCollisionWorld&>(world).getBroadphase()->aabbTest(low, high, gatherer);
}

void RayNeighbourhood::cast(const btVector3& from, const btVector3& to,
                            btCollisionWorld::RayResultCallback& result) const {
  for (const btCollisionObject* object : objects_) {
    if (result.m_closestHitFraction == btScalar(0.0)) return;
    castAgainst(*object, from, to, result);
  }
}

}  // namespace vondra::platform::bullet
