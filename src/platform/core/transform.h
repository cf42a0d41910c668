#pragma once

#include "platform/core/math.h"

namespace vondra::platform {

class GameObject;

// Position, rotation and scale of an object relative to its parent.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }

  Vec3 localPosition{0.0f};
  Quat localRotation = identityRotation();
  Vec3 localScale{1.0f};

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
  GameObject* owner_;
};

}  // namespace vondra::platform
