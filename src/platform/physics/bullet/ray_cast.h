#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <vector>

namespace vondra::platform::bullet {

// Where a ray from `from` to `to` first meets a box of `halfExtents` placed at `frame`: the share
// of the way along it and the face's outward normal in the world. A ray that starts inside the
// box does not meet it, as Bullet's own cast does not.
bool rayMeetsBox(const btVector3& halfExtents, const btTransform& frame, const btVector3& from,
                 const btVector3& to, btScalar& fraction, btVector3& normal);

// One object against a ray, reported to `result` as btCollisionWorld::rayTestSingle reports it.
// Boxes (the ground, the roads, the buildings) are met exactly by rayMeetsBox, far cheaper than
// Bullet's iterative cast; every other shape goes through Bullet.
void castAgainst(const btCollisionObject& object, const btVector3& from, const btVector3& to,
                 btCollisionWorld::RayResultCallback& result);

// The ray through the whole world, its objects taken in the broadphase's order as
// btCollisionWorld::rayTest takes them.
void castRay(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& result);

// The objects near a few short rays, looked up once in the broadphase: a car's wheels cast
// within a box the size of the car, so one look-up serves the four of them.
class RayNeighbourhood {
 public:
  // The objects whose bounds meet the box from `low` to `high` and that `filter` wants, in the
  // broadphase's order.
  void gather(const btCollisionWorld& world, const btVector3& low, const btVector3& high,
              const btCollisionWorld::RayResultCallback& filter);
  // A ray that lies within the gathered box, against the objects gathered.
  void cast(const btVector3& from, const btVector3& to,
            btCollisionWorld::RayResultCallback& result) const;
  std::size_t size() const { return objects_.size(); }

 private:
  std::vector<const btCollisionObject*> objects_;
};

}  // namespace vondra::platform::bullet
