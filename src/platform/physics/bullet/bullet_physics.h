#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/physics/bullet/parts_wake.h"
#include "platform/physics/physics_backend.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
struct btCollisionAlgorithmCreateFunc;
class btCollisionWorld;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btOverlapFilterCallback;

namespace vondra::platform {
class Component;
class Engine;
class GameObject;
class WheelCollider;
}  // namespace vondra::platform

namespace vondra::platform::bullet {

struct BodyRecord;
struct ColliderRecord;
class StaticBatches;
class WheelSimulation;

// The game's physics on Bullet. Solid shapes live in a dynamics world, the standing boxes
// batched by the square of ground they stand on (StaticBatches); triggers, and every collider of
// a body while the body is near a trigger (PartsWake), live again in a second, collision-only
// world where overlaps are found, so a car's body, wheels and markers each meet the zones on
// their own without taking part in the solving. Rays meet boxes exactly (ray_cast.h). The
// engine's fixed step (0.02 s) runs as `kSubsteps` Bullet steps, which keeps the wheel springs
// and fast cars steady.
//
// Order is kept by the order things were switched on, never by addresses, so the same run gives
// the same numbers bit for bit.
class BulletPhysics final : public PhysicsBackend {
 public:
  static constexpr int kSubsteps = 1;

  explicit BulletPhysics(Engine& engine);
  ~BulletPhysics() override;
  BulletPhysics(const BulletPhysics&) = delete;
  BulletPhysics& operator=(const BulletPhysics&) = delete;

  void colliderOn(Collider& collider) override;
  void colliderOff(Collider& collider) override;
  void bodyOn(Rigidbody& body) override;
  void bodyOff(Rigidbody& body) override;
  void step(float seconds) override;
  std::optional<RaycastHit> raycast(const Vec3& origin, const Vec3& direction,
                                    float maxDistance) const override;

  // For benchmarks that step the same world bare, and that weigh our part of a step against
  // Bullet's own stepSimulation inside it.
  btDiscreteDynamicsWorld& dynamicsWorld() { return *dynamics_; }
  struct StepCost {
    double stepSeconds = 0.0;    // whole steps
    double bulletSeconds = 0.0;  // in stepSimulation
  };
  void measureCost(bool on) { measuring_ = on; }
  const StepCost& cost() const { return cost_; }
  std::size_t bodyCount() const { return bodies_.size(); }
  std::size_t colliderCount() const { return colliders_.size(); }
  // Static objects in the dynamics world: the batches of standing boxes and every other shape.
  std::size_t staticObjectCount() const;
  // Objects in the overlap world now: the zones and the parts of bodies near a trigger.
  std::size_t overlapObjectCount() const;

 private:
  using Serial = std::uint64_t;
  using PairKey = std::pair<Serial, Serial>;
  struct Overlap {
    Handle<Component> trigger;
    Handle<Component> other;
    bool owned = false;  // we reported its enter, so its exit is ours to report
  };
  struct Impact {
    Handle<Component> a;
    Handle<Component> b;
    Vec3 velocityOfBSeenFromA{0.0f};
  };

  void reconcile();
  BodyRecord* ownerOf(const Collider& collider) const;
  void dropColliderObjects(ColliderRecord& record);
  void buildColliderObjects(ColliderRecord& record);
  void rebuildBody(BodyRecord& body);
  void removeBodyFromWorld(BodyRecord& body);
  void moveStatics();
  void notePlacement(ColliderRecord& record);
  void unlistStatic(ColliderRecord& record);
  void noteWritten(BodyRecord& body);
  static bool stillPlaced(const ColliderRecord& record);
  void readBodies();
  void setKinematic(BodyRecord& body, bool kinematic);
  void teleport(BodyRecord& body);
  void writeBodies();
  void resetBody(BodyRecord& body, const char* why);
  void placeParts();
  void collectImpacts(const std::unordered_map<const btCollisionObject*, Vec3>& before);
  void reportTriggers();
  void reportImpacts();
  Collider* colliderOfHit(const btCollisionObject* object, int childIndex) const;

  Engine* engine_;
  std::unique_ptr<btCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
  std::unique_ptr<StaticBatches> batches_;
  std::unique_ptr<btCollisionConfiguration> overlapConfiguration_;
  std::unique_ptr<btCollisionAlgorithmCreateFunc> sphereBox_;
  std::unique_ptr<btCollisionAlgorithmCreateFunc> boxSphere_;
  std::unique_ptr<btCollisionDispatcher> overlapDispatcher_;
  std::unique_ptr<btBroadphaseInterface> overlapBroadphase_;
  std::unique_ptr<btOverlapFilterCallback> overlapFilter_;
  std::unique_ptr<btCollisionWorld> overlaps_;
  std::unique_ptr<WheelSimulation> wheels_;

  Serial nextSerial_ = 1;
  std::map<Serial, std::unique_ptr<ColliderRecord>> colliders_;
  std::unordered_map<const Collider*, Serial> colliderSerials_;
  std::map<Serial, std::unique_ptr<BodyRecord>> bodies_;
  std::unordered_map<const Rigidbody*, Serial> bodySerials_;
  // Serial order: the colliders without a body, and the colliders of bodies in the overlap world.
  std::vector<ColliderRecord*> standing_;
  std::vector<ColliderRecord*> riding_;
  std::vector<ColliderRecord*> zones_;  // the triggers without a body
  PartsWake partsWake_;
  // Each object of a built static collider's chain: the colliders to look at when it moves.
  std::unordered_map<const GameObject*, std::vector<ColliderRecord*>> staticsByObject_;
  bool dirty_ = false;
  bool measuring_ = false;
  StepCost cost_;
  std::int64_t staticsCheckedFrame_ = -1;

  std::map<PairKey, Overlap> touching_;   // trigger overlaps after the last step
  std::map<PairKey, int> solidTouching_;  // solid pairs touching, by Bullet steps apart since
  std::vector<Impact> impacts_;           // solid contacts that began this step
};

}  // namespace vondra::platform::bullet
