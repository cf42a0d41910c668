/*
 * Drives Bullet through two worlds: dynamics_ moves the bodies against static shapes, and
 * overlaps_ only finds which body parts and triggers meet. Switching a collider or body on just
 * makes a record and sets dirty_; the next step() builds the Bullet objects in reconcile(), takes
 * over the game's changes in readBodies(), runs the substeps and writes poses and velocities back.
 * Each body record remembers the values last written, so a difference found later counts as a
 * change by the game. Records refer to each other by raw pointer, so those pointers are cleared
 * before a record is freed.
 */
#include "platform/physics/bullet/bullet_physics.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "platform/core/engine.h"
#include "platform/physics/bullet/bullet_convert.h"
#include "platform/physics/bullet/bullet_records.h"
#include "platform/physics/bullet/parts_wake.h"
#include "platform/physics/bullet/static_batches.h"
#include "platform/physics/bullet/wheel_simulation.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"

namespace vondra::platform::bullet {

namespace {

const btVector3 kGravity{0.0f, -9.81f, 0.0f};
// Fast bodies sweep a sphere between steps, so a car at full speed cannot pass through a wall.
constexpr float kSweepThreshold = 0.3f;

// A transform split into where it is, how it is turned and how it is scaled.
struct Placement {
  Vec3 position{0.0f};
  Quat rotation = identityRotation();
  Vec3 scale{1.0f};
};

// Takes a matrix apart by its columns: the fourth is the position, the lengths of the first three
// are the scale, and what remains after dividing by them is the rotation. A first column of (0, 0,
// 2) gives scale.x = 2 and the unit axis (0, 0, 1).
Placement split(const glm::mat4& m) {
  Placement p;
  p.position = Vec3(m[3]);
  Vec3 x(m[0]), y(m[1]), z(m[2]);
  p.scale = {glm::length(x), glm::length(y), glm::length(z)};
  // A column squashed to zero length stays as it is, since dividing by its length would fill the
  // rotation with NaN.
  if (p.scale.x > 0.0f) x /= p.scale.x;
  if (p.scale.y > 0.0f) y /= p.scale.y;
  if (p.scale.z > 0.0f) z /= p.scale.z;
  p.rotation = glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
  return p;
}

// Leaves scale out on purpose: rebuildBody() inverts this frame, so a collider's relative matrix
// still carries the scale of the body's own object.
glm::mat4 worldFrame(const Vec3& position, const Quat& rotation) {
  return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
}

// Only a trigger and something that moves meet in the overlap world, and never two colliders
// of one body.
struct OverlapFilter : btOverlapFilterCallback {
  // Asked by the broadphase before it stores a pair, so a refused pair never reaches the narrow
  // phase. A solid part of a car against a standing zone passes; two solid parts, two standing
  // zones, or a zone and a part of the same body do not.
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    auto* first = static_cast<btCollisionObject*>(a->m_clientObject);
    auto* second = static_cast<btCollisionObject*>(b->m_clientObject);
    // Objects in the overlap world carry their ColliderRecord as user pointer, whereas those in
    // dynamics_ carry an owner struct, so this cast holds for the overlap world alone.
    auto* left = static_cast<ColliderRecord*>(first->getUserPointer());
    auto* right = static_cast<ColliderRecord*>(second->getUserPointer());
    if (left == nullptr || right == nullptr) return false;
    if (!left->collider->isTrigger && !right->collider->isTrigger) return false;
    if (left->body == nullptr && right->body == nullptr) return false;
    return left->body != right->body;
  }
};

}  // namespace

BulletPhysics::BulletPhysics(Engine& engine) : engine_(&engine) {
  configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                        solver_.get(), configuration_.get());
  // addRigidBody() hands this gravity to each dynamic body as it joins, so a body without gravity
  // has to be corrected after it is added.
  dynamics_->setGravity(kGravity);
  // Static objects are placed by us when they move; Bullet need not refresh thousands of them.
  dynamics_->setForceUpdateAllAabbs(false);
  batches_ = std::make_unique<StaticBatches>(*dynamics_, kStaticGroup, kBodyGroup);

  overlapConfiguration_ = std::make_unique<btDefaultCollisionConfiguration>();
  overlapDispatcher_ = std::make_unique<btCollisionDispatcher>(overlapConfiguration_.get());
  // Wheels and sensors are spheres, zones boxes: whether they overlap is a closest point on the
  // box, not Bullet's general penetration search, which it would run every step they overlap.
  sphereBox_ = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
  boxSphere_ = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
  // The create function assumes the sphere comes first; the swapped flag makes the second one
  // serve pairs that arrive with the box first.
  boxSphere_->m_swapped = true;
  overlapDispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                                  sphereBox_.get());
  overlapDispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                                  boxSphere_.get());
  auto overlapBroadphase = std::make_unique<btDbvtBroadphase>();
  // The parts of bodies move every step: their pairs are found in one pass of the trees within
  // the step, not again for each part as it is placed (the same pairs, before the same narrow
  // phase).
  overlapBroadphase->m_deferedcollide = true;
  overlapBroadphase_ = std::move(overlapBroadphase);
  overlapFilter_ = std::make_unique<OverlapFilter>();
  overlapBroadphase_->getOverlappingPairCache()->setOverlapFilterCallback(overlapFilter_.get());
  overlaps_ = std::make_unique<btCollisionWorld>(overlapDispatcher_.get(), overlapBroadphase_.get(),
                                                 overlapConfiguration_.get());
  // With this off, Bullet refreshes the bounds of active objects only, which is why zones are put
  // to sleep and the parts of bodies are kept active.
  overlaps_->setForceUpdateAllAabbs(false);
  wheels_ = std::make_unique<WheelSimulation>(*dynamics_);
}

// Bullet's worlds hold raw pointers to the collision objects, so everything is taken out while
// both the worlds and the records still exist.
BulletPhysics::~BulletPhysics() {
  batches_->clear();
  for (auto& [serial, record] : colliders_) dropColliderObjects(*record);
  for (auto& [serial, body] : bodies_) removeBodyFromWorld(*body);
}

// ---- Coming and going ----

void BulletPhysics::colliderOn(Collider& collider) {
  // Switching on a collider that is already known does nothing, so it can't end up with two
  // records.
  if (colliderSerials_.count(&collider) > 0) return;
  auto record = std::make_unique<ColliderRecord>();
  record->collider = &collider;
  record->wheel = dynamic_cast<WheelCollider*>(&collider);
  record->serial = nextSerial_++;
  colliderSerials_[&collider] = record->serial;
  colliders_[record->serial] = std::move(record);
  // No Bullet object is made yet: the owning body may be switched on later in the same frame, and
  // reconcile() sorts that out at the next step.
  dirty_ = true;
}

// Takes effect at once rather than at the next step, because the collider may be gone by then. The
// record is freed last, after each list that could hold its raw pointer has been purged.
void BulletPhysics::colliderOff(Collider& collider) {
  auto found = colliderSerials_.find(&collider);
  if (found == colliderSerials_.end()) return;
  const Serial serial = found->second;
  ColliderRecord& record = *colliders_.at(serial);
  dropColliderObjects(record);
  if (record.body != nullptr) {
    // The compound still contains this collider's shape, so the body is marked for rebuilding at
    // the next reconcile().
    record.body->shapeDirty = true;
    std::erase(record.body->solids, &record);
    std::erase(record.body->parts, &record);
    std::erase_if(record.body->wheels, [&](const WheelMount& m) { return m.record == &record; });
  }
  // The dispatcher reports the exits of a collider switched off; its pairs are no longer ours.
  std::erase_if(touching_, [&](const auto& entry) {
    return entry.first.first == serial || entry.first.second == serial;
  });
  std::erase_if(solidTouching_, [&](const auto& entry) {
    return entry.first.first == serial || entry.first.second == serial;
  });
  std::erase(standing_, &record);
  std::erase(riding_, &record);
  std::erase(zones_, &record);
  colliderSerials_.erase(found);
  colliders_.erase(serial);
  dirty_ = true;
}

void BulletPhysics::bodyOn(Rigidbody& body) {
  if (bodySerials_.count(&body) > 0) return;
  auto record = std::make_unique<BodyRecord>();
  record->body = &body;
  record->serial = nextSerial_++;
  bodySerials_[&body] = record->serial;
  bodies_[record->serial] = std::move(record);
  dirty_ = true;
}

// Forgets a body and turns its colliders back into unbuilt records. The colliders let go of the
// body record before it is freed, and the next reconcile() gives them another owner or makes them
// static.
void BulletPhysics::bodyOff(Rigidbody& body) {
  auto found = bodySerials_.find(&body);
  if (found == bodySerials_.end()) return;
  BodyRecord& record = *bodies_.at(found->second);
  // Its colliders become whatever they are without it at the next step.
  for (auto& [serial, collider] : colliders_) {
    if (collider->body != &record) continue;
    dropColliderObjects(*collider);
    collider->body = nullptr;
    collider->built = false;
  }
  removeBodyFromWorld(record);
  bodies_.erase(found->second);
  bodySerials_.erase(found);
  dirty_ = true;
}

// Walks from the collider's own object up through its parents and returns the first body that is
// switched on. A Rigidbody without a record is passed over, so a collider below a switched-off
// body can belong to one further up.
BodyRecord* BulletPhysics::ownerOf(const Collider& collider) const {
  for (const GameObject* at = &collider.gameObject(); at != nullptr; at = at->parent()) {
    for (Rigidbody* body : at->getComponents<Rigidbody>()) {
      auto found = bodySerials_.find(body);
      if (found != bodySerials_.end()) return bodies_.at(found->second).get();
    }
  }
  return nullptr;
}

// Undoes buildColliderObjects() and can be called on a record that has nothing built. Objects
// leave their world before they are reset, and the shapes they point to go after them. The link to
// the body is kept; callers change it themselves.
void BulletPhysics::dropColliderObjects(ColliderRecord& record) {
  unlistStatic(record);
  batches_->remove(record);
  if (record.staticObject) dynamics_->removeCollisionObject(record.staticObject.get());
  if (record.partObject && record.partInWorld)
    overlaps_->removeCollisionObject(record.partObject.get());
  record.staticObject.reset();
  record.staticShape = {};
  record.partObject.reset();
  record.partInWorld = false;
  record.partShape = {};
  record.built = false;
}

void BulletPhysics::removeBodyFromWorld(BodyRecord& body) {
  if (body.rigid && body.inWorld) dynamics_->removeRigidBody(body.rigid.get());
  body.inWorld = false;
}

// Brings the worlds in line with what is switched on: each collider finds its body, bodies whose
// colliders changed get their compound shape anew.
void BulletPhysics::reconcile() {
  dirty_ = false;
  for (auto& [serial, record] : colliders_) {
    BodyRecord* owner = ownerOf(*record->collider);
    // A built collider with the same owner is left alone, so switching one object on does not
    // rebuild the whole scene.
    if (owner == record->body && record->built) continue;
    // Both the body that loses the collider and the one that gains it need a new compound.
    if (record->body != nullptr) record->body->shapeDirty = true;
    dropColliderObjects(*record);
    // The owner is set before building, because buildColliderObjects() chooses between a static
    // object and a moving part by it.
    record->body = owner;
    if (owner != nullptr) owner->shapeDirty = true;
    buildColliderObjects(*record);
  }
  // Runs after the collider loop, so a body is rebuilt once however many of its colliders changed,
  // and rebuildBody() finds their part objects already made.
  for (auto& [serial, body] : bodies_)
    if (body->shapeDirty) rebuildBody(*body);
  // The three lists are refilled from the records in one go; riding_ is what placeParts() walks,
  // and zones_ is what it measures the bodies against.
  standing_.clear();
  riding_.clear();
  zones_.clear();
  for (auto& [serial, record] : colliders_) {
    if (record->body == nullptr) {
      standing_.push_back(record.get());
      if (record->collider->isTrigger) zones_.push_back(record.get());
    } else if (record->partObject) {
      riding_.push_back(record.get());
    }
  }
}

// Makes what one collider needs in the two worlds. A solid without a body gets a static shape in
// dynamics_; a trigger, or anything on a body, gets a part in overlaps_. A body's solid shapes for
// dynamics_ are made separately in rebuildBody().
void BulletPhysics::buildColliderObjects(ColliderRecord& record) {
  // Set before the early returns, so a collider without a usable shape is not tried again at each
  // reconcile().
  record.built = true;
  Collider& collider = *record.collider;
  const glm::mat4 world = collider.transform().localToWorld();
  // Noted before the check for finite numbers, so that a static collider left out here is still
  // listed and gets built once the game moves it to a proper place.
  notePlacement(record);
  const Placement placed = split(world);
  if (!finite(placed.position) || !finite(placed.rotation) || !finite(placed.scale)) {
    engine_->log().write("Physics: " + collider.gameObject().name +
                         " is not placed in numbers; its collider is left out");
    return;
  }
  const bool moving = record.body != nullptr;
  if (!moving && !collider.isTrigger) {
    record.staticShape = makeShape(collider, placed.scale, false);
    if (!record.staticShape.valid()) return;
    // The shape's own offset is applied inside the collider's frame, so it turns with the object
    // instead of staying along the world axes.
    const btTransform frame =
        toBt(placed.position, placed.rotation) *
        btTransform(btQuaternion::getIdentity(), toBt(record.staticShape.offset));
    if (StaticBatches::takes(*record.staticShape.shape, frame)) {
      // A batched collider gets no collision object of its own; dropColliderObjects() takes it out
      // through batches_ again.
      batches_->add(record, frame);
      return;
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(record.staticShape.shape.get());
    object->setWorldTransform(frame);
    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    record.staticOwner.collider = &record;
    object->setUserPointer(&record.staticOwner);
    object->setFriction(0.6f);
    // Static objects are only ever tested against the body group, so thousands of them make no
    // pairs among themselves.
    dynamics_->addCollisionObject(object.get(), kStaticGroup, kBodyGroup);
    // Asleep, the object is skipped when Bullet refreshes bounds; its box was worked out when it
    // was added and stays right until it is built anew.
    object->setActivationState(ISLAND_SLEEPING);
    record.staticObject = std::move(object);
  }
  if (moving || collider.isTrigger) {
    record.partShape = makeOverlapShape(collider, placed.scale);
    if (!record.partShape.valid()) return;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(record.partShape.shape.get());
    object->setWorldTransform(
        toBt(placed.position, placed.rotation) *
        btTransform(btQuaternion::getIdentity(), toBt(record.partShape.offset)));
    object->setUserPointer(&record);
    overlaps_->addCollisionObject(object.get());
    // Zones stand still unless moved; the parts of bodies are placed every step.
    object->setActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    record.partObject = std::move(object);
    record.partInWorld = true;
  }
}

// Builds a body's compound shape and Bullet body from the colliders that name it as owner, then
// adds it to the world with the motion it had. It also refills solids, parts and wheels, so it
// must run after the colliders have found their owner.
void BulletPhysics::rebuildBody(BodyRecord& body) {
  body.shapeDirty = false;
  // The old Bullet body still points at the compound and child shapes released below, so it has to
  // be out of the world first. The object itself lives on until its velocities have been read.
  removeBodyFromWorld(body);
  Rigidbody& rb = *body.body;
  body.solids.clear();
  body.parts.clear();
  body.wheels.clear();
  body.childShapes.clear();
  body.compound = std::make_unique<btCompoundShape>();
  body.centerOfMass = rb.centerOfMass;

  const Vec3 position = rb.transform().position();
  const Quat rotation = rb.transform().rotation();
  // Taken without scale, so a body object scaled by 2 passes that 2 on to its colliders' relative
  // scale, and their shapes come out at full size.
  const glm::mat4 bodyToWorldInverse = glm::inverse(worldFrame(position, rotation));
  // Bullet puts a body's origin at its centre of mass, so everything is shifted the other way.
  // With centerOfMass at (0, -0.5, 0), a collider at the object's origin sits at y = 0.5 in the
  // compound.
  const btTransform fromCentre(btQuaternion::getIdentity(), toBt(-body.centerOfMass));

  for (auto& [serial, record] : colliders_) {
    if (record->body != &body) continue;
    Collider& collider = *record->collider;
    const Placement rel = split(bodyToWorldInverse * collider.transform().localToWorld());
    const btTransform inBody = fromCentre * toBt(rel.position, rel.rotation);
    if (record->partObject) {
      record->partInBody =
          inBody * btTransform(btQuaternion::getIdentity(), toBt(record->partShape.offset));
      body.parts.push_back(record.get());
    }
    // A wheel adds no shape to the compound: WheelSimulation carries the body at its mount
    // instead. Its part was recorded above, so it still meets triggers.
    if (WheelCollider* wheel = record->wheel) {
      WheelMount mount;
      mount.wheel = wheel;
      mount.record = record.get();
      mount.mount = inBody * toBt(wheel->center * rel.scale);
      body.wheels.push_back(mount);
      continue;
    }
    if (collider.isTrigger) continue;
    ColliderShape shape = makeShape(collider, rel.scale, true);
    if (!shape.valid()) continue;
    body.compound->addChildShape(
        inBody * btTransform(btQuaternion::getIdentity(), toBt(shape.offset)), shape.shape.get());
    // The compound keeps only a raw pointer to the child, so the shape is held here for as long as
    // the compound is in use.
    body.childShapes.push_back(std::move(shape));
    body.solids.push_back(record.get());
  }
  // The wheels of one axle: the nearest wheel along the car on the other side.
  for (std::size_t i = 0; i < body.wheels.size(); ++i) {
    float best = 1e9f;
    for (std::size_t j = 0; j < body.wheels.size(); ++j) {
      if (i == j) continue;
      const btVector3& a = body.wheels[i].mount;
      const btVector3& b = body.wheels[j].mount;
      // Only wheels on opposite sides of the centre line can be partners; x = 0 counts as the
      // positive side.
      if ((a.x() < 0.0f) == (b.x() < 0.0f)) continue;
      const float along = std::abs(a.z() - b.z());
      // For wheels at (x, z) = (-1, 1.5), (1, -1.5) and (1, 1.5), the first finds distance 3 and
      // then 0, and is paired with the third. On a tie the lower index wins, and a wheel with
      // nobody opposite keeps axlePartner as it was.
      if (along < best) {
        best = along;
        body.wheels[i].axlePartner = static_cast<int>(j);
      }
    }
  }
  boundParts(body);
  // A body of wheels and triggers alone still needs a shape to carry its mass.
  const bool hollow = body.solids.empty();
  if (hollow) {
    auto shape = std::make_unique<btSphereShape>(0.1f);
    body.compound->addChildShape(btTransform::getIdentity(), shape.get());
    ColliderShape held;
    held.shape = std::move(shape);
    body.childShapes.push_back(std::move(held));
  }

  const btTransform start =
      toBt(position, rotation) * btTransform(btQuaternion::getIdentity(), toBt(body.centerOfMass));
  // Bullet takes a mass of zero to mean an immovable body, so the mass is kept just above it.
  const float mass = std::max(rb.mass, 0.001f);
  btVector3 inertia(0, 0, 0);
  body.compound->calculateLocalInertia(mass, inertia);
  Vec3 velocity = finite(rb.velocity) ? rb.velocity : Vec3{0.0f};
  Vec3 angular = finite(rb.angularVelocity) ? rb.angularVelocity : Vec3{0.0f};
  // When the body is only being rebuilt, the running Bullet velocities win over the component's,
  // so a collider switched on in mid-drive does not jolt the car.
  if (body.rigid) {
    velocity = toVec3(body.rigid->getLinearVelocity());
    angular = toVec3(body.rigid->getAngularVelocity());
  }
  // There is no motion state: poses are read from the Bullet body directly in writeBodies() and
  // set directly in teleport().
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body.compound.get(), inertia);
  info.m_startWorldTransform = start;
  info.m_friction = 0.4f;
  body.rigid = std::make_unique<btRigidBody>(info);
  body.owner.body = &body;
  body.rigid->setUserPointer(&body.owner);
  // The body never falls asleep, so a force or velocity given by the game acts at the next step
  // without waking it first.
  body.rigid->setActivationState(DISABLE_DEACTIVATION);
  body.rigid->setCcdMotionThreshold(kSweepThreshold);
  body.rigid->setCcdSweptSphereRadius(0.25f);
  if (hollow)
    body.rigid->setCollisionFlags(body.rigid->getCollisionFlags() |
                                  btCollisionObject::CF_NO_CONTACT_RESPONSE);
  body.mass = rb.mass;
  body.kinematic = false;
  body.gravity = true;
  body.rigid->setDamping(std::clamp(rb.drag, 0.0f, 1.0f), std::clamp(rb.angularDrag, 0.0f, 1.0f));
  dynamics_->addRigidBody(body.rigid.get(), kBodyGroup, kStaticGroup | kBodyGroup);
  body.inWorld = true;
  // Set after the body is in the world and before the kinematic switch below, which clears them
  // again for a frozen body.
  body.rigid->setLinearVelocity(toBt(velocity));
  body.rigid->setAngularVelocity(toBt(angular));
  // These become the baseline for readBodies(); without them the body's first pose and velocity
  // would look like changes made by the game.
  noteWritten(body);
  body.writtenVelocity = rb.velocity;
  body.writtenAngular = rb.angularVelocity;
  body.lastGood = start;
  body.haveLastGood = finite(start);
  if (rb.isKinematic) setKinematic(body, true);
  if (!rb.useGravity) {
    // Has to follow addRigidBody(), which would otherwise put the world's gravity back.
    body.gravity = false;
    body.rigid->setGravity(btVector3(0, 0, 0));
  }
}

// ---- Reading what the game changed ----

void BulletPhysics::noteWritten(BodyRecord& body) {
  // Remembers the local pose as it reads back from the transform, along with its change count.
  // Call it after each write to the transform, or the next readBodies() takes our own write for a
  // move by the game.
  const Transform& t = body.body->transform();
  body.writtenPosition = t.localPosition;
  body.writtenRotation = t.localRotation;
  body.writtenChanges = t.changes();
}

void BulletPhysics::notePlacement(ColliderRecord& record) {
  // Must come first, since it finds the old map entries through the chain that is cleared next.
  unlistStatic(record);
  record.placedChain.clear();
  // Records the local pose of each object from the collider up to the root, because a change in
  // any of them moves the collider in the world.
  for (const GameObject* at = &record.collider->gameObject(); at != nullptr; at = at->parent()) {
    const Transform& t = at->transform();
    record.placedChain.push_back({at, t.localPosition, t.localRotation, t.localScale});
  }
  // Colliders on a body follow it through partInBody and the compound, so they are not watched for
  // moves of their own.
  if (record.body != nullptr) return;
  // A static collider is looked at again only when an object of its chain moves.
  for (const ColliderRecord::Pose& pose : record.placedChain)
    staticsByObject_[pose.object].push_back(&record);
  record.listed = true;
}

void BulletPhysics::unlistStatic(ColliderRecord& record) {
  if (!record.listed) return;
  record.listed = false;
  // The chain's objects are keys only here, never read: one may be gone by now.
  for (const ColliderRecord::Pose& pose : record.placedChain) {
    auto found = staticsByObject_.find(pose.object);
    if (found == staticsByObject_.end()) continue;
    std::erase(found->second, &record);
    // Empty entries go too, so the map keeps no keys of objects that no collider depends on.
    if (found->second.empty()) staticsByObject_.erase(found);
  }
}

// Compares the recorded chain with the present one, both the local poses and the parent links. If
// the chain was A, B and B has since been given a parent C, the walk ends with C still expected
// and the answer is false.
bool BulletPhysics::stillPlaced(const ColliderRecord& record) {
  const GameObject* expected = &record.collider->gameObject();
  for (const ColliderRecord::Pose& pose : record.placedChain) {
    // Checked before the pose's object is read: a match proves it is still part of the live chain,
    // whereas a recorded parent that has been replaced may no longer exist.
    if (expected != pose.object) return false;
    const Transform& t = pose.object->transform();
    if (t.localPosition != pose.position || t.localRotation != pose.rotation ||
        t.localScale != pose.scale)
      return false;
    expected = pose.object->parent();
  }
  return expected == nullptr;
}

void BulletPhysics::moveStatics() {
  // Only the static colliders whose chain holds an object moved since the last look, taken in
  // serial order as the whole list was.
  std::vector<ColliderRecord*> maybeMoved;
  for (const GameObject* object : engine_->movedObjects().take()) {
    auto found = staticsByObject_.find(object);
    if (found != staticsByObject_.end())
      maybeMoved.insert(maybeMoved.end(), found->second.begin(), found->second.end());
  }
  if (maybeMoved.empty()) return;
  // A collider is listed under each object of its chain, so one whose parent and grandparent both
  // moved turns up twice. Sorting brings the copies together for std::unique, and serials give the
  // same order on each run, which pointers would not.
  std::sort(maybeMoved.begin(), maybeMoved.end(),
            [](const ColliderRecord* a, const ColliderRecord* b) { return a->serial < b->serial; });
  maybeMoved.erase(std::unique(maybeMoved.begin(), maybeMoved.end()), maybeMoved.end());
  for (ColliderRecord* candidate : maybeMoved) {
    ColliderRecord& record = *candidate;
    // The object may have been written with the values it already had, so the poses are compared
    // before anything is rebuilt. Colliders not built yet are left to reconcile().
    if (record.body != nullptr || !record.built || stillPlaced(record)) continue;
    // Moved by the game (a station put in place for a level): placed anew, shape and all.
    dropColliderObjects(record);
    // Also records the new chain and lists the collider again, which dropColliderObjects() had
    // undone.
    buildColliderObjects(record);
  }
}

void BulletPhysics::setKinematic(BodyRecord& body, bool kinematic) {
  btRigidBody& rigid = *body.rigid;
  // Bullet sorts a body by its mass and flags at the moment it is added, so the body is taken out
  // while these change and added again afterwards.
  removeBodyFromWorld(body);
  body.kinematic = kinematic;
  if (kinematic) {
    rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    rigid.setMassProps(0.0f, btVector3(0, 0, 0));
  } else {
    rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    btVector3 inertia(0, 0, 0);
    // Worked out from the component, because mass changes made while the body was frozen are not
    // applied in readBodies().
    const float mass = std::max(body.body->mass, 0.001f);
    body.compound->calculateLocalInertia(mass, inertia);
    rigid.setMassProps(mass, inertia);
  }
  // Frozen it stops; released it starts from rest.
  rigid.setLinearVelocity(btVector3(0, 0, 0));
  rigid.setAngularVelocity(btVector3(0, 0, 0));
  rigid.clearForces();
  rigid.updateInertiaTensor();
  dynamics_->addRigidBody(&rigid, kBodyGroup, kStaticGroup | kBodyGroup);
  body.inWorld = true;
  rigid.setActivationState(DISABLE_DEACTIVATION);
  // The component and the remembered values are zeroed together, so readBodies() does not take the
  // stop for a velocity set by the game.
  body.body->velocity = Vec3{0.0f};
  body.body->angularVelocity = Vec3{0.0f};
  body.writtenVelocity = body.writtenAngular = Vec3{0.0f};
}

// Puts the Bullet body where the component's transform is, shifted to the centre of mass.
// Velocities are left alone, so a moving body that is relocated keeps its motion.
void BulletPhysics::teleport(BodyRecord& body) {
  Rigidbody& rb = *body.body;
  const Vec3 position = rb.transform().position();
  const Quat rotation = glm::normalize(rb.transform().rotation());
  const btTransform to =
      toBt(position, rotation) * btTransform(btQuaternion::getIdentity(), toBt(body.centerOfMass));
  body.rigid->setWorldTransform(to);
  // The interpolation pose is set as well, so that Bullet keeps no trace of the place the body
  // came from.
  body.rigid->setInterpolationWorldTransform(to);
  noteWritten(body);
  // The local pose was checked by the caller, but a parent can still make the world pose
  // non-finite; such a pose must not become the one resetBody() returns to.
  if (finite(to)) {
    body.lastGood = to;
    body.haveLastGood = true;
  }
}

// Recovers from NaN or infinite numbers, which would otherwise spread to whatever the body
// touches. The body goes to its last finite pose, or to the world origin if it never had one, at
// rest, and the component is rewritten to match.
void BulletPhysics::resetBody(BodyRecord& body, const char* why) {
  engine_->log().write("Physics: " + body.body->gameObject().name + " " + why +
                       "; set back at its last good place");
  const btTransform to = body.haveLastGood ? body.lastGood : btTransform::getIdentity();
  body.rigid->setWorldTransform(to);
  body.rigid->setInterpolationWorldTransform(to);
  body.rigid->setLinearVelocity(btVector3(0, 0, 0));
  body.rigid->setAngularVelocity(btVector3(0, 0, 0));
  body.rigid->clearForces();
  Rigidbody& rb = *body.body;
  // Steps back from the centre of mass to the object's own origin, the reverse of the shift in
  // teleport().
  const btTransform object =
      to * btTransform(btQuaternion::getIdentity(), toBt(-body.centerOfMass));
  rb.transform().setPosition(toVec3(object.getOrigin()));
  rb.transform().setRotation(toQuat(object.getRotation()));
  rb.velocity = rb.angularVelocity = Vec3{0.0f};
  noteWritten(body);
  body.writtenVelocity = body.writtenAngular = Vec3{0.0f};
}

// Brings the game's changes into Bullet before stepping, by comparing each component with what was
// last applied or written. Values that match are left alone, so Bullet's own state is not
// overwritten by a copy of itself.
void BulletPhysics::readBodies() {
  for (auto& [serial, record] : bodies_) {
    BodyRecord& body = *record;
    Rigidbody& rb = *body.body;
    // Goes first, because the mass, pose and velocity handling below depends on whether the body
    // is frozen.
    if (rb.isKinematic != body.kinematic) setKinematic(body, rb.isKinematic);
    // The compound is laid out around the centre of mass, so a new centre shifts each child shape
    // and needs a full rebuild.
    if (rb.centerOfMass != body.centerOfMass) rebuildBody(body);
    if (rb.useGravity != body.gravity) {
      body.gravity = rb.useGravity;
      body.rigid->setGravity(rb.useGravity ? kGravity : btVector3(0, 0, 0));
    }
    // A frozen body has to keep Bullet's zero mass; setKinematic() applies the component's mass on
    // release.
    if (rb.mass != body.mass && !body.kinematic) {
      body.mass = rb.mass;
      btVector3 inertia(0, 0, 0);
      const float mass = std::max(rb.mass, 0.001f);
      body.compound->calculateLocalInertia(mass, inertia);
      body.rigid->setMassProps(mass, inertia);
      body.rigid->updateInertiaTensor();
    }
    // Drag above 1 has no further effect: a value of 5 is applied as 1.
    body.rigid->setDamping(std::clamp(rb.drag, 0.0f, 1.0f), std::clamp(rb.angularDrag, 0.0f, 1.0f));

    const Transform& transform = rb.transform();
    // Untouched since we wrote it (the common case) needs no comparing.
    const bool moved = transform.changes() != body.writtenChanges &&
                       (transform.localPosition != body.writtenPosition ||
                        transform.localRotation != body.writtenRotation);
    // Local poses are compared, so moving just the parent does not relocate a dynamic body, and
    // writeBodies() places it in the world again after the step. A kinematic body is placed at
    // each step, which lets it follow its parents too.
    if (moved || body.kinematic) {
      if (!finite(transform.localPosition) || !finite(transform.localRotation)) {
        resetBody(body, "was put at a place that is not a number");
        continue;
      }
      teleport(body);
    }
    // The game alone moves a frozen body, so a velocity written to it is not applied.
    if (body.kinematic) continue;
    // NaN differs from everything, so a bad velocity gets in here and is logged; writeBodies()
    // replaces it after the step, which keeps the message from repeating.
    if (rb.velocity != body.writtenVelocity) {
      if (finite(rb.velocity))
        body.rigid->setLinearVelocity(toBt(rb.velocity));
      else
        engine_->log().write("Physics: " + rb.gameObject().name +
                             " was given a velocity that is not a number; ignored");
    }
    if (rb.angularVelocity != body.writtenAngular) {
      if (finite(rb.angularVelocity))
        body.rigid->setAngularVelocity(toBt(rb.angularVelocity));
      else
        engine_->log().write("Physics: " + rb.gameObject().name +
                             " was given a turn that is not a number; ignored");
    }
  }
}

// ---- Stepping ----

void BulletPhysics::step(float seconds) {
  // Written as a negation so that NaN is turned away along with zero and negative times.
  if (!(seconds > 0.0f)) return;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point began = measuring_ ? Clock::now() : Clock::time_point{};
  if (engine_->time().frameCount != staticsCheckedFrame_) {
    // The game moves things between physics phases, so once a frame is enough.
    staticsCheckedFrame_ = engine_->time().frameCount;
    moveStatics();
  }
  // Comes before readBodies(), which uses the Bullet body that rebuildBody() makes.
  if (dirty_) reconcile();
  readBodies();

  impacts_.clear();
  const float substep = seconds / static_cast<float>(kSubsteps);
  for (int i = 0; i < kSubsteps; ++i) {
    // Velocities from before wheels, forces and contacts act in this substep, handed to
    // collectImpacts() once Bullet has resolved the collisions.
    std::unordered_map<const btCollisionObject*, Vec3> before;
    for (auto& [serial, record] : bodies_) {
      BodyRecord& body = *record;
      if (!body.inWorld) continue;
      before[body.rigid.get()] = toVec3(body.rigid->getLinearVelocity());
      if (body.kinematic) continue;
      if (!body.wheels.empty()) wheels_->apply(body, substep);
      const Vec3 push = body.body->constantForce;
      // The force is given as an impulse for one substep, so its total over the step does not
      // depend on kSubsteps. A force of 100 over 0.01 seconds adds an impulse of 1.
      if (finite(push) && push != Vec3{0.0f}) body.rigid->applyCentralImpulse(toBt(push * substep));
    }
    if (measuring_) {
      const Clock::time_point bulletBegan = Clock::now();
      // With a maximum of 0 substeps Bullet advances by exactly this time, with no clock of its
      // own carrying a remainder into the next call.
      dynamics_->stepSimulation(substep, 0, substep);
      cost_.bulletSeconds += std::chrono::duration<double>(Clock::now() - bulletBegan).count();
    } else {
      dynamics_->stepSimulation(substep, 0, substep);
    }
    for (auto& [serial, record] : bodies_)
      if (record->inWorld && !record->kinematic && !record->wheels.empty())
        wheels_->publish(*record, substep);
    collectImpacts(before);
  }
  // The order matters from here on: parts are placed from the final body poses, overlaps are found
  // from the placed parts, and the reports go out when the components already hold the new state.
  writeBodies();
  placeParts();
  overlaps_->performDiscreteCollisionDetection();
  reportTriggers();
  reportImpacts();
  if (measuring_) cost_.stepSeconds += std::chrono::duration<double>(Clock::now() - began).count();
}

void BulletPhysics::writeBodies() {
  for (auto& [serial, record] : bodies_) {
    BodyRecord& body = *record;
    // A frozen body is led by its transform, so nothing is written back to it.
    if (!body.inWorld || body.kinematic) continue;
    const btTransform& at = body.rigid->getWorldTransform();
    // Checked before lastGood is updated, so the pose that resetBody() falls back on is always
    // finite.
    if (!finite(at) || !finite(body.rigid->getLinearVelocity()) ||
        !finite(body.rigid->getAngularVelocity())) {
      resetBody(body, "moved by numbers that are not numbers");
      continue;
    }
    body.lastGood = at;
    body.haveLastGood = true;
    Rigidbody& rb = *body.body;
    const btTransform object =
        at * btTransform(btQuaternion::getIdentity(), toBt(-body.centerOfMass));
    rb.transform().setPosition(toVec3(object.getOrigin()));
    // Normalised so that rounding does not build up in the transform over many steps.
    rb.transform().setRotation(glm::normalize(toQuat(object.getRotation())));
    rb.velocity = toVec3(body.rigid->getLinearVelocity());
    rb.angularVelocity = toVec3(body.rigid->getAngularVelocity());
    noteWritten(body);
    body.writtenVelocity = rb.velocity;
    body.writtenAngular = rb.angularVelocity;
  }
}

// Far from every trigger a body's parts cannot overlap one: they leave the overlap world, which
// then places and pairs only the parts that may meet a trigger.
void BulletPhysics::placeParts() {
  // Sets partsAwake for the bodies, which the loop below relies on.
  partsWake_.decide(bodies_, zones_);
  for (ColliderRecord* riding : riding_) {
    ColliderRecord& part = *riding;
    if (!part.partObject || part.body == nullptr || !part.body->rigid) continue;
    if (!part.body->partsAwake) {
      if (part.partInWorld) overlaps_->removeCollisionObject(part.partObject.get());
      part.partInWorld = false;
      continue;
    }
    btTransform at = part.body->rigid->getWorldTransform() * part.partInBody;
    if (WheelCollider* wheel = part.wheel) {
      // A wheel meets the zones where it hangs now.
      const btVector3 drop =
          at.getBasis().getColumn(1) * (wheel->suspensionDistance * (1.0f - wheel->compression));
      // The part hangs below its mount along the body's up axis by the unused travel. With
      // suspensionDistance 0.2 and compression 0.25 it drops 0.15; fully compressed, it sits at
      // the mount.
      at.setOrigin(at.getOrigin() - drop);
    }
    // Set before the part may be added again, since the world works out its bounds from this pose
    // on entry.
    part.partObject->setWorldTransform(at);
    if (!part.partInWorld) {
      overlaps_->addCollisionObject(part.partObject.get());
      part.partObject->setActivationState(DISABLE_DEACTIVATION);
      part.partInWorld = true;
    }
  }
}

// Counts what dynamics_ holds besides the bodies. Colliders taken by batches_ have no object of
// their own, so the result can be lower than the number of static colliders.
std::size_t BulletPhysics::staticObjectCount() const {
  std::size_t bodies = 0;
  for (const auto& [serial, body] : bodies_) bodies += body->inWorld ? 1 : 0;
  return static_cast<std::size_t>(dynamics_->getNumCollisionObjects()) - bodies;
}

// Counts zones and awake parts only, so it falls as bodies move away from the triggers.
std::size_t BulletPhysics::overlapObjectCount() const {
  return static_cast<std::size_t>(overlaps_->getNumCollisionObjects());
}

}  // namespace vondra::platform::bullet
