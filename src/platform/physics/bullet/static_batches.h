#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/physics/bullet/bullet_records.h"

class btCollisionWorld;

namespace vondra::platform::bullet {

// The standing boxes of one square of ground as one static object: a compound whose own tree
// finds the children a car or a ray comes near.
struct StaticBatch {
  std::pair<int, int> square;
  btCompoundShape compound{true};
  btCollisionObject object;
  ObjectOwner owner{ObjectOwner::Kind::Batch};
  std::vector<ColliderRecord*> children;  // the compound's child i is children[i]
};

// A city is thousands of standing boxes. Bullet walks every object of its world each step (its
// islands, its bounds, its sleeping), so the boxes are gathered by the square of ground they
// stand on into a few batches: the world holds tens of static objects, not thousands, and a car
// still meets each box as itself.
class StaticBatches {
 public:
  static constexpr float kSquareSize = 32.0f;

  StaticBatches(btCollisionWorld& world, int group, int mask);
  ~StaticBatches();
  StaticBatches(const StaticBatches&) = delete;
  StaticBatches& operator=(const StaticBatches&) = delete;

  // Whether a shape placed at `frame` goes in a batch: a box smaller than a square. A box that
  // spans a square or more (the ground, a long road) stays its own object: in a batch it would
  // stretch the batch's bounds over its neighbours, and every car on it would walk the batch.
  static bool takes(const btCollisionShape& shape, const btTransform& frame);
  // Puts the record's static shape, one it takes, at `frame` in the batch of its square.
  void add(ColliderRecord& record, const btTransform& frame);
  // Takes it out again; the batch's last child takes its index.
  void remove(ColliderRecord& record);
  // Takes every batch out of the world at once, for the end of the physics.
  void clear();

 private:
  btCollisionWorld* world_;
  int group_;
  int mask_;
  std::map<std::pair<int, int>, std::unique_ptr<StaticBatch>> batches_;
};

}  // namespace vondra::platform::bullet
