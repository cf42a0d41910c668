#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <vector>

struct btDbvtNode;

namespace vondra::platform::bullet {

// Where a ray from `from` to `to` first meets a box of `halfExtents` placed at `frame`: the share
// of the way along it and the face's outward normal in the world. A ray that starts inside the
// box does not meet it, as Bullet's own cast does not.
bool rayMeetsBox(const btVector3& halfExtents, const btTransform& frame, const btVector3& from,
                 const btVector3& to, btScalar& fraction, btVector3& normal);

// One object against a ray, reported to `result` as btCollisionWorld::rayTestSingle reports it
// (a compound's child with its index). Boxes (the ground, the roads, the buildings), on their own
// or in compounds, are met exactly by rayMeetsBox, far cheaper than Bullet's iterative cast;
// every other shape goes through Bullet.
void castAgainst(const btCollisionObject& object, const btVector3& from, const btVector3& to,
                 btCollisionWorld::RayResultCallback& result);

// The ray through the whole world, its objects taken in the broadphase's order as
// btCollisionWorld::rayTest takes them.
void castRay(const btCollisionWorld& world, const btVector3& from, const btVector3& to,
             btCollisionWorld::RayResultCallback& result);

// The shapes near a few short rays, looked up once: a car's wheels cast within a box the size of
// the car, so one look-up in the broadphase, and in the tree of each compound it finds (a batch
// of standing boxes), serves the four of them.
class RayNeighbourhood {
 public:
  // The shapes whose bounds meet the box from `low` to `high`, of the objects `filter` wants, in
  // the broadphase's order and each compound's own.
  void gather(const btCollisionWorld& world, const btVector3& low, const btVector3& high,
              const btCollisionWorld::RayResultCallback& filter);
  // A ray that lies within the gathered box, against the shapes gathered.
  void cast(const btVector3& from, const btVector3& to,
            btCollisionWorld::RayResultCallback& result) const;

 private:
  // One shape to cast against: an object's own, or one child of a compound near the rays.
  struct Near {
    const btCollisionObject* object;
    const btCollisionShape* shape;
    btTransform frame;
    int child;  // -1 for the object's own shape
  };
  std::vector<Near> shapes_;
  std::vector<const btCollisionObject*> objects_;
  std::vector<const btDbvtNode*> stack_;
};

}  // namespace vondra::platform::bullet
