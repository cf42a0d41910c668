/*
 * Works out world matrices and rotations from local values and the chain of parents, caching both.
 * Every cached result carries a stamp, and a child remembers the parent stamp it was built from,
 * so a change high in the tree is noticed when a descendant is next read, with no need to visit
 * the descendants. The setters go the other way, turning world values into local ones through the
 * parent.
 */
#include "platform/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/moved_objects.h"

namespace vondra::platform {

void Transform::changed() {
  ++changes_;
  // Once listed, further changes just raise the counter; taking the list clears the mark, so the
  // next change lists the object again.
  if (!listed_) owner_->engine().movedObjects().note(*owner_);
}

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

namespace {
// Stamps of worked-out world matrices: a new one for each, never reused.
std::uint64_t nextWorldStamp = 0;
}  // namespace

const glm::mat4& Transform::worldMatrix() const {
  const Transform* p = parent();
  // This call must come before the parent's stamp is read, since it brings the whole chain above
  // up to date.
  const glm::mat4* above = p != nullptr ? &p->worldMatrix() : nullptr;
  const std::uint64_t aboveStamp = p != nullptr ? p->worldStamp_ : 0;
  // Stamp 0 means nothing is cached yet, as the counter's first value is 1. If a grandparent
  // moves, the parent gets a new stamp, which no longer matches the one kept here.
  if (worldStamp_ != 0 && worldChanges_ == changes_ && worldParent_ == p &&
      worldParentStamp_ == aboveStamp)
    return world_;
  // Applied to a point from right to left: scale, then rotation, then translation.
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition.value()) *
                          glm::mat4_cast(localRotation.value()) *
                          glm::scale(glm::mat4(1.0f), localScale.value());
  world_ = above != nullptr ? *above * local : local;
  worldStamp_ = ++nextWorldStamp;
  worldChanges_ = changes_;
  worldParent_ = p;
  worldParentStamp_ = aboveStamp;
  return world_;
}

const glm::mat4& Transform::worldToLocalMatrix() const {
  const glm::mat4& world = worldMatrix();
  // The stamp is compared after worldMatrix has refreshed it, so the inverse is redone just when
  // the matrix was.
  if (inverseStamp_ != worldStamp_) {
    inverseWorld_ = glm::inverse(world);
    inverseStamp_ = worldStamp_;
  }
  return inverseWorld_;
}

glm::mat4 Transform::localToWorld() const {
  return worldMatrix();
}

Vec3 Transform::position() const {
  const Transform* p = parent();
  // The object's own rotation and scale do not move its origin, so the parent's matrix is enough.
  return p ? Vec3(p->worldMatrix() * Vec4(localPosition.value(), 1.0f)) : localPosition;
}

const Quat& Transform::worldRotation() const {
  const Transform* p = parent();
  const Quat* above = p != nullptr ? &p->worldRotation() : nullptr;
  const std::uint64_t aboveStamp = p != nullptr ? p->turnStamp_ : 0;
  if (turnStamp_ != 0 && turnChanges_ == changes_ && turnParent_ == p &&
      turnParentStamp_ == aboveStamp)
    return turn_;
  // Multiplies rotations alone, so scale in the chain never enters the result.
  turn_ = above != nullptr ? *above * localRotation.value() : localRotation.value();
  turnStamp_ = ++nextWorldStamp;
  turnChanges_ = changes_;
  turnParent_ = p;
  turnParentStamp_ = aboveStamp;
  return turn_;
}

Quat Transform::rotation() const {
  return worldRotation();
}

void Transform::setPosition(const Vec3& world) {
  const Transform* p = parent();
  localPosition = p ? Vec3(p->worldToLocalMatrix() * Vec4(world, 1.0f)) : world;
}

void Transform::setRotation(const Quat& world) {
  const Transform* p = parent();
  localRotation = p ? glm::inverse(p->rotation()) * world : world;
}

Vec3 Transform::forward() const {
  return rotation() * Vec3(0.0f, 0.0f, 1.0f);
}
Vec3 Transform::right() const {
  return rotation() * Vec3(1.0f, 0.0f, 0.0f);
}
Vec3 Transform::up() const {
  return rotation() * Vec3(0.0f, 1.0f, 0.0f);
}

void Transform::rotate(const Vec3& degrees) {
  // Multiplying on the right turns the object about its own axes rather than its parent's.
  localRotation = localRotation.value() * eulerDegrees(degrees.x, degrees.y, degrees.z);
}

void Transform::rotateAround(const Vec3& point, const Vec3& axis, float degrees) {
  const float length = glm::length(axis);
  // Written this way round, the test also turns away a NaN length, besides a zero axis that has no
  // direction.
  if (!(length > 0.0f)) return;
  const Quat turn = glm::angleAxis(glm::radians(degrees), axis / length);
  // Turning 90 degrees about +Y around the origin takes (1, 0, 0) to (0, 0, -1).
  setPosition(point + turn * (position() - point));
  // Small rounding in every product would otherwise add up over thousands of frames.
  setRotation(glm::normalize(turn * rotation()));
  // Converting to local multiplies by the parent's inverse rotation, which can bring rounding back
  // in, so the stored value is normalized too.
  localRotation = glm::normalize(localRotation.value());
}

}  // namespace vondra::platform
