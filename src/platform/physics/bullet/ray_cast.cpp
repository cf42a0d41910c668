/*
 * Casts rays against Bullet objects, with boxes solved directly and other shapes handed to Bullet.
 * castShape is the centre: it answers a box with rayMeetsBox, opens a compound and calls itself
 * for the children, and sends the rest to rayTestSingle. castRay reaches it through the broadphase
 * for one ray, while RayNeighbourhood gathers shapes once and then casts several rays at that
 * list. The result callback is shared state all along the way: its closest fraction shrinks with
 * the hits it accepts, and later shapes are measured against it.
 */
#include "platform/physics/bullet/ray_cast.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <LinearMath/btAabbUtil2.h>

#include <cmath>

namespace vondra::platform::bullet {

// Cuts the ray with the three pairs of faces in the box's own frame and keeps the latest entry and
// the earliest exit. With a half extent of 1, a start at x = -3 and a run of 4 along x, near is
// 0.5 and far is 1.0, so the ray meets the low x face halfway. The frame must be a rotation and a
// translation without scale, since btTransform's inverse relies on that. On a miss, fraction and
// normal are left as they were.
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
    // A ray running towards lower values reaches the high face first, so the two crossings change
    // places and the normal's sign turns with them.
    if (near > far) {
      std::swap(near, far);
      side = 1.0f;
    }
    // The box is entered only when the last slab is, so the largest near names the face. On an
    // exact tie, as at an edge, the earlier axis keeps it.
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

namespace {

// A compound's child met by Bullet's own test, reported with the child's index as Bullet's own
// walk over a compound reports it.
struct ChildResult : btCollisionWorld::RayResultCallback {
  // Starts from the caller's closest hit and flags, so Bullet drops farther hits at once and uses
  // the cast the caller chose.
  ChildResult(int child, btCollisionWorld::RayResultCallback& user) : user_(user), child_(child) {
    m_closestHitFraction = user.m_closestHitFraction;
    m_flags = user.m_flags;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return user_.needsCollision(proxy);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& hit, bool inWorld) override {
    btCollisionWorld::LocalShapeInfo part{-1, child_};
    // A more inner index already set by Bullet is left alone. The pointer leads to a local, so the
    // receiver must copy the index during the call and not keep the pointer.
    if (hit.m_localShapeInfo == nullptr) hit.m_localShapeInfo = &part;
    const btScalar kept = user_.addSingleResult(hit, inWorld);
    // Copied back so that Bullet measures what remains of this child against the hit just
    // accepted.
    m_closestHitFraction = user_.m_closestHitFraction;
    return kept;
  }
  btCollisionWorld::RayResultCallback& user_;
  int child_;
};

// One shape at `frame`, as part `child` of `object` (-1 for the object's own shape).
void castShape(const btCollisionObject& object, const btCollisionShape& shape,
               const btTransform& frame, int child, const btVector3& from, const btVector3& to,
               btCollisionWorld::RayResultCallback& result);

// Each child the ray's box meets, in the order of the compound's own tree.
struct CompoundChildren : btDbvt::ICollide {
  CompoundChildren(const btCollisionObject& object, const btCompoundShape& compound,
                   const btTransform& frame, const btVector3& from, const btVector3& to,
                   btCollisionWorld::RayResultCallback& result)
      : object_(object),
        compound_(compound),
        frame_(frame),
        from_(from),
        to_(to),
        result_(result) {}
  void Process(const btDbvtNode* leaf) override { castChild(leaf->dataAsInt); }
  void castChild(int child) {
    // Nothing can be nearer than a hit at the very start of the ray, so the remaining children are
    // skipped.
    if (result_.m_closestHitFraction == btScalar(0.0)) return;
    castShape(object_, *compound_.getChildShape(child), frame_ * compound_.getChildTransform(child),
              child, from_, to_, result_);
  }
  const btCollisionObject& object_;
  const btCompoundShape& compound_;
  const btTransform& frame_;  // where the compound stands, which need not be its object's place
  const btVector3& from_;
  const btVector3& to_;
  btCollisionWorld::RayResultCallback& result_;
};

// Takes from and to in world space at every depth, with frame as the shape's world placement. In
// nested compounds the index reported is the one in the innermost compound. It asks no filter, so
// callers must have settled needsCollision for the object beforehand.
void castShape(const btCollisionObject& object, const btCollisionShape& shape,
               const btTransform& frame, int child, const btVector3& from, const btVector3& to,
               btCollisionWorld::RayResultCallback& result) {
  if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
    const auto& box = static_cast<const btBoxShape&>(shape);
    btScalar fraction = 1.0f;
    btVector3 normal;
    // Bullet keeps a box's half extents less its margin, so the margin is added back to get the
    // full size.
    if (!rayMeetsBox(box.getHalfExtentsWithMargin(), frame, from, to, fraction, normal)) return;
    // A hit at the same distance as the closest so far is dropped, so the first shape met keeps
    // it.
    if (!(fraction < result.m_closestHitFraction)) return;
    btCollisionWorld::LocalShapeInfo part{-1, child};
    btCollisionWorld::LocalRayResult hit(&object, child >= 0 ? &part : nullptr, normal, fraction);
    // The true says the normal is already in world space; rayMeetsBox has turned it.
    result.addSingleResult(hit, true);
    return;
  }
  if (shape.isCompound()) {
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    CompoundChildren children(object, compound, frame, from, to, result);
    // The tree's bounds are in the compound's frame, so the ray is taken there for the search
    // only. A compound built without a tree has all its children tried in turn.
    if (const btDbvt* tree = compound.getDynamicAabbTree(); tree != nullptr && tree->m_root) {
      const btTransform toCompound = frame.inverse();
      btDbvt::rayTest(tree->m_root, toCompound(from), toCompound(to), children);
    } else {
      for (int i = 0; i < compound.getNumChildShapes(); ++i) children.castChild(i);
    }
    return;
  }
  const btTransform rayFrom(btQuaternion::getIdentity(), from);
  const btTransform rayTo(btQuaternion::getIdentity(), to);
  auto* target = const_cast<btCollisionObject*>(&object);
  if (child < 0) {
    btCollisionWorld::rayTestSingle(rayFrom, rayTo, target, &shape, frame, result);
    return;
  }
  ChildResult childResult(child, result);
  btCollisionWorld::rayTestSingle(rayFrom, rayTo, target, &shape, frame, childResult);
}

}  // namespace

void castAgainst(const btCollisionObject& object, const btVector3& from, const btVector3& to,
                 btCollisionWorld::RayResultCallback& result) {
  castShape(object, *object.getCollisionShape(), object.getWorldTransform(), -1, from, to, result);
}

namespace {

// btCollisionWorld::rayTest's walk over the broadphase, with castAgainst for each object.
struct BroadphaseRay : btBroadphaseRayCallback {
  // Prepares what the broadphase needs for its box tests. A ray from the origin to (3, 0, 4) has
  // direction (0.6, 0, 0.8) and m_lambda_max 5, its length. An axis without motion gets a huge
  // inverse in place of a division by zero.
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
    // After a hit at fraction zero each further object is turned away before its filter or shape
    // is looked at.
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

// Asks the filter once per object while gathering, which is why the casts that follow do not ask
// it again.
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

// Keeps pointers to objects and shapes, and copies of their placements. The list must be gathered
// again once one of them moves or goes away, before the next cast.
void RayNeighbourhood::gather(const btCollisionWorld& world, const btVector3& low,
                              const btVector3& high,
                              const btCollisionWorld::RayResultCallback& filter) {
  objects_.clear();
  shapes_.clear();
  Gatherer gatherer(filter, objects_);
  const_cast<btCollisionWorld&>(world).getBroadphase()->aabbTest(low, high, gatherer);
  for (const btCollisionObject* object : objects_) {
    const btCollisionShape* shape = object->getCollisionShape();
    const btTransform& frame = object->getWorldTransform();
    const btDbvt* tree = shape->isCompound()
                             ? static_cast<const btCompoundShape*>(shape)->getDynamicAabbTree()
                             : nullptr;
    // A plain shape, or a compound without a tree, goes in whole; castShape opens such a compound
    // when the ray is cast.
    if (tree == nullptr) {
      shapes_.push_back({object, shape, frame, -1});
      continue;
    }
    if (tree->m_root == nullptr) continue;
    // The children whose bounds meet the box, seen from the compound, in its tree's order.
    const auto& compound = *static_cast<const btCompoundShape*>(shape);
    btVector3 localLow, localHigh;
    // The box round the turned box can be larger than the original but never smaller, so it may
    // admit an extra child and loses none. A square of half size 1 seen from a compound turned by
    // 45 degrees about the vertical becomes one of about 1.41.
    btTransformAabb(low, high, 0.0f, frame.inverse(), localLow, localHigh);
    const btDbvtVolume box = btDbvtVolume::FromMM(localLow, localHigh);
    stack_.clear();
    stack_.push_back(tree->m_root);
    while (!stack_.empty()) {
      const btDbvtNode* node = stack_.back();
      stack_.pop_back();
      if (!Intersect(node->volume, box)) continue;
      if (node->isinternal()) {
        stack_.push_back(node->childs[0]);
        stack_.push_back(node->childs[1]);
        continue;
      }
      const int child = node->dataAsInt;
      // The child's world placement is worked out here once, and each ray cast afterwards reuses
      // it.
      shapes_.push_back({object, compound.getChildShape(child),
                         frame * compound.getChildTransform(child), child});
    }
  }
}

// Does no look-up of its own: a ray reaching outside the gathered box can miss what stands there.
void RayNeighbourhood::cast(const btVector3& from, const btVector3& to,
                            btCollisionWorld::RayResultCallback& result) const {
  for (const Near& near : shapes_) {
    if (result.m_closestHitFraction == btScalar(0.0)) return;
    castShape(*near.object, *near.shape, near.frame, near.child, from, to, result);
  }
}

}  // namespace vondra::platform::bullet
