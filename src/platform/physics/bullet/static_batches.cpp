/*
 * Gathers small standing boxes into one static compound object per square of ground and keeps the
 * records in step with it. add finds or makes the batch for a square, and remove takes a box out
 * and drops the batch when it is empty. Each record holds its batch and child index, which must
 * match both the compound and the children list, so the three change together.
 */
#include "platform/physics/bullet/static_batches.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include <algorithm>
#include <cmath>

namespace vondra::platform::bullet {

namespace {

// Standing things hold the road as they did each on its own.
constexpr float kStaticFriction = 0.6f;

int squareOf(float at) {
  // Floor, not truncation, keeps the squares around zero apart: -5 / 32 gives -1, where truncation
  // would give 0 and join it to the square of 5.
  return static_cast<int>(std::floor(at / StaticBatches::kSquareSize));
}

}  // namespace

bool StaticBatches::takes(const btCollisionShape& shape, const btTransform& frame) {
  if (shape.getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  btVector3 low, high;
  shape.getAabb(frame, low, high);
  // Measures the placed box, so turning counts: a 30 by 30 box turned by 45 degrees spans about
  // 42.4 and is refused. Height is not limited.
  return std::max(high.x() - low.x(), high.z() - low.z()) < kSquareSize;
}

StaticBatches::StaticBatches(btCollisionWorld& world, int group, int mask)
    : world_(&world), group_(group), mask_(mask) {}

StaticBatches::~StaticBatches() {
  clear();
}

void StaticBatches::add(ColliderRecord& record, const btTransform& frame) {
  const btVector3& at = frame.getOrigin();
  const std::pair<int, int> square{squareOf(at.x()), squareOf(at.z())};
  std::unique_ptr<StaticBatch>& slot = batches_[square];
  const bool made = slot == nullptr;
  if (made) {
    slot = std::make_unique<StaticBatch>();
    slot->square = square;
    slot->owner.batch = slot.get();
    slot->object.setCollisionShape(&slot->compound);
    slot->object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    slot->object.setUserPointer(&slot->owner);
    slot->object.setFriction(kStaticFriction);
  }
  StaticBatch& batch = *slot;
  record.batch = &batch;
  record.batchChild = batch.compound.getNumChildShapes();
  // The batch object stays at the identity transform, so the world frame serves as the child's
  // frame. The compound only borrows the shape, so the record must be removed before its shape is
  // freed.
  batch.compound.addChildShape(frame, record.staticShape.shape.get());
  batch.children.push_back(&record);
  // A new batch enters the world only with its first child in place, so its first bounds are real
  // ones.
  if (made) {
    world_->addCollisionObject(&batch.object, group_, mask_);
    batch.object.setActivationState(ISLAND_SLEEPING);
  } else {
    world_->updateSingleAabb(&batch.object);
  }
}

void StaticBatches::remove(ColliderRecord& record) {
  StaticBatch* batch = record.batch;
  if (batch == nullptr) return;
  const int child = record.batchChild;
  record.batch = nullptr;
  record.batchChild = -1;
  // Bullet fills the gap with the last child, and the list below does the same. Removing index 1
  // from A, B, C, D leaves A, D, C, with D's batchChild set to 1.
  batch->compound.removeChildShapeByIndex(child);
  batch->children[static_cast<std::size_t>(child)] = batch->children.back();
  batch->children.pop_back();
  if (static_cast<std::size_t>(child) < batch->children.size())
    batch->children[static_cast<std::size_t>(child)]->batchChild = child;
  if (batch->children.empty()) {
    world_->removeCollisionObject(&batch->object);
    const std::pair<int, int> square = batch->square;  // the batch goes with its entry
    batches_.erase(square);
    return;
  }
  // Removing a child does not shrink the compound's bounds, so they are recalculated before the
  // broadphase reads them.
  batch->compound.recalculateLocalAabb();
  world_->updateSingleAabb(&batch->object);
}

// Resets the records too, so a later remove finds no batch and returns. The destructor runs this,
// so the world must outlive the batches.
void StaticBatches::clear() {
  for (auto& [square, batch] : batches_) {
    world_->removeCollisionObject(&batch->object);
    for (ColliderRecord* record : batch->children) {
      record->batch = nullptr;
      record->batchChild = -1;
    }
  }
  batches_.clear();
}

}  // namespace vondra::platform::bullet
