#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/core/math.h"

namespace vondra::platform {

class GameObject;
class MovedObjects;

// Position, rotation and scale of an object relative to its parent.
class Transform {
 public:
  // A local position, rotation or scale: read like the value it holds; every write goes through
  // its assignments, which count the change and list the object as moved, so nothing that moves
  // an object can forget to say so. A part is read with value() (or ->) and written whole.
  template <class T>
  class Field {
   public:
    Field(Transform& owner, const T& value) : owner_(&owner), value_(value) {}
    Field(const Field&) = delete;
    Field& operator=(const Field& other) { return *this = other.value_; }
    Field& operator=(const T& value) {
      value_ = value;
      owner_->changed();
      return *this;
    }
    template <class U>
    Field& operator+=(const U& by) {
      return *this = T(value_ + by);
    }
    template <class U>
    Field& operator-=(const U& by) {
      return *this = T(value_ - by);
    }
    template <class U>
    Field& operator*=(const U& by) {
      return *this = T(value_ * by);
    }
    operator const T&() const { return value_; }
    const T& value() const { return value_; }
    const T* operator->() const { return &value_; }
    friend bool operator==(const Field& a, const T& b) { return a.value_ == b; }
    friend bool operator==(const Field& a, const Field& b) { return a.value_ == b.value_; }

   private:
    Transform* owner_;
    T value_;
  };

  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Field<Vec3> localPosition{*this, Vec3{0.0f}};
  Field<Quat> localRotation{*this, identityRotation()};
  Field<Vec3> localScale{*this, Vec3{1.0f}};

  // Counts every write of the three fields and every change of parent: equal counts mean the
  // object has not been touched (it may have been written with the value it had).
  std::uint64_t changes() const { return changes_; }
  // Called by the engine when the object's parent changes: its place in the world moved.
  void changed();

  Vec3 position() const;
  Quat rotation() const;
  void setPosition(const Vec3& world);
  void setRotation(const Quat& world);
  Vec3 eulerAngles() const { return toEulerDegrees(rotation()); }
  Vec3 localEulerAngles() const { return toEulerDegrees(localRotation); }
  void setLocalEulerAngles(const Vec3& degrees) {
    localRotation = eulerDegrees(degrees.x, degrees.y, degrees.z);
  }
  Vec3 forward() const;
  Vec3 right() const;
  Vec3 up() const;
  void rotate(const Vec3& degrees);  // about the object's own axes
  // Turns the object by `degrees` about the world axis `axis` through the world point `point`:
  // its position swings round the point and its rotation turns with it. A zero axis does
  // nothing; the rotation stays a unit quaternion however often it is called.
  void rotateAround(const Vec3& point, const Vec3& axis, float degrees);
  // World matrix, parents included.
  glm::mat4 localToWorld() const;

  Transform* parent() const;

 private:
  friend class GameObject;
  friend class MovedObjects;

  // The world matrix as last worked out, and what it was worked out from: this transform's
  // change count, its parent and the stamp of the parent's matrix. Equal inputs give the very
  // same matrix, so a matrix taken from here is bit for bit the one a fresh product gives.
  const glm::mat4& worldMatrix() const;

  GameObject* owner_;
  std::uint64_t changes_ = 0;
  mutable glm::mat4 world_{1.0f};
  mutable std::uint64_t worldStamp_ = 0;  // 0: not worked out yet
  mutable std::uint64_t worldChanges_ = 0;
  mutable const Transform* worldParent_ = nullptr;
  mutable std::uint64_t worldParentStamp_ = 0;
  // Its inverse, for placing children by world positions, and the stamp it was taken from.
  const glm::mat4& worldToLocalMatrix() const;
  mutable glm::mat4 inverseWorld_{1.0f};
  mutable std::uint64_t inverseStamp_ = 0;
  // The same for the world rotation.
  const Quat& worldRotation() const;
  mutable Quat turn_ = identityRotation();
  mutable std::uint64_t turnStamp_ = 0;
  mutable std::uint64_t turnChanges_ = 0;
  mutable const Transform* turnParent_ = nullptr;
  mutable std::uint64_t turnParentStamp_ = 0;
  bool listed_ = false;  // in the engine's MovedObjects, at listedAt_
  std::size_t listedAt_ = 0;
};

}  // namespace vondra::platform
