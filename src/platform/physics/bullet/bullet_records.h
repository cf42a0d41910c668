#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/bullet/collider_shape.h"

namespace vondra::platform {
class Collider;
class GameObject;
class Rigidbody;
class WheelCollider;
}  // namespace vondra::platform

namespace vondra::platform::bullet {

struct BodyRecord;
struct ColliderRecord;
struct StaticBatch;

// Collision groups of the dynamics world; rays search as bodies do.
constexpr int kStaticGroup = 1 << 0;
constexpr int kBodyGroup = 1 << 1;

// What a Bullet collision object stands for: its user pointer points at one of these.
struct ObjectOwner {
  enum class Kind { Static, Body, Batch };
  Kind kind;
  ColliderRecord* collider = nullptr;  // Static
  BodyRecord* body = nullptr;          // Body
  StaticBatch* batch = nullptr;        // Batch: the standing boxes of one square of ground
};

// A collider switched on, and what it became in the two worlds.
struct ColliderRecord {
  Collider* collider = nullptr;
  WheelCollider* wheel = nullptr;  // the same collider when it is a wheel, found once
  std::uint64_t serial = 0;
  BodyRecord* body = nullptr;  // the body it belongs to; null for a static collider
  bool built = false;

  // A solid collider without a body: a child of its square's batch when it is a box, else its
  // own object in the dynamics world.
  ObjectOwner staticOwner{ObjectOwner::Kind::Static};
  ColliderShape staticShape;
  std::unique_ptr<btCollisionObject> staticObject;
  StaticBatch* batch = nullptr;
  int batchChild = -1;  // its index among the batch's children
  // The collider's object and its parents as they stood when it was placed: comparing these
  // tells a moved collider far cheaper than recomputing its world matrix.
  struct Pose {
    const GameObject* object;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  std::vector<Pose> placedChain;
  bool listed = false;  // in BulletPhysics' statics by object

  // Triggers, and every collider of a body: its object in the overlap world.
  ColliderShape partShape;
  std::unique_ptr<btCollisionObject> partObject;
  bool partInWorld = false;  // a body's parts leave the overlap world while far from triggers
  float boundTravel = 0.0f;  // a wheel's travel when its body's parts were last bounded
  btTransform partInBody = btTransform::getIdentity();  // for a body's colliders
};

// One wheel of a body, in the body's Bullet frame (origin at its centre of mass).
struct WheelMount {
  WheelCollider* wheel = nullptr;
  ColliderRecord* record = nullptr;
  btVector3 mount{0, 0, 0};  // where the spring hangs from
  int axlePartner = -1;      // the other wheel of its axle, for the anti-roll bar
  // Found by the last cast.
  bool grounded = false;
  btVector3 contact{0, 0, 0};
  btVector3 normal{0, 1, 0};
  float compressed = 0.0f;    // metres the spring is pushed in
  float rollingSpeed = 0.0f;  // metres a second along the tyre
};

// A rigid body switched on.
struct BodyRecord {
  Rigidbody* body = nullptr;
  std::uint64_t serial = 0;
  ObjectOwner owner{ObjectOwner::Kind::Body};
  std::unique_ptr<btCompoundShape> compound;
  std::vector<ColliderShape> childShapes;
  std::vector<ColliderRecord*> solids;  // compound child i is solids[i]
  std::vector<ColliderRecord*> parts;   // its colliders in the overlap world, in serial order
  std::vector<WheelMount> wheels;
  std::unique_ptr<btRigidBody> rigid;
  bool shapeDirty = true;
  bool inWorld = false;
  bool kinematic = false;
  float mass = 0.0f;
  bool gravity = true;
  Vec3 centerOfMass{0.0f};
  // What we last wrote into the engine, to tell game code's changes from ours.
  Vec3 writtenPosition{0.0f};
  Quat writtenRotation = identityRotation();
  std::uint64_t writtenChanges = 0;  // the transform's change count after we wrote it
  Vec3 writtenVelocity{0.0f};
  Vec3 writtenAngular{0.0f};
  btTransform lastGood = btTransform::getIdentity();
  bool haveLastGood = false;
  // What its parts in the overlap world can reach, in the rigid body's frame: the box round them
  // all, wheels anywhere along their travel, and whether one of them is a trigger.
  btVector3 partsLow{0, 0, 0};
  btVector3 partsHigh{0, 0, 0};
  bool partsBounded = false;
  bool hasTriggerPart = false;
  bool partsAwake = true;  // near a trigger: its parts are in the overlap world
};

}  // namespace vondra::platform::bullet
