#pragma once

#include <memory>

#include "platform/core/math.h"

class btCollisionShape;
class btTriangleMesh;

namespace vondra::platform {
class Collider;
}

namespace vondra::platform::bullet {

// A collider's shape in Bullet's terms, with the scale of its object baked in (Bullet shapes
// keep no scale of ours). A mesh shape keeps its triangles alive beside it.
struct ColliderShape {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btTriangleMesh> triangles;
  // Where the shape's own origin sits in the collider's object (its `center`, scaled).
  Vec3 offset{0.0f};
  bool valid() const { return shape != nullptr; }
};

// `scale` is the object's scale relative to what the shape is placed in. Null shape for a
// collider that cannot become one (a mesh without triangles, a non-finite size).
ColliderShape makeShape(const Collider& collider, const Vec3& scale, bool forDynamicBody);

// For triggers: a wheel counts as a sphere of its radius.
ColliderShape makeOverlapShape(const Collider& collider, const Vec3& scale);

}  // namespace vondra::platform::bullet
