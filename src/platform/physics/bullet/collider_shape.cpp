/*
 * Builds Bullet collision shapes from colliders, multiplying the object's scale into the
 * dimensions and offset. makeShape picks a builder by the collider's shape kind, and
 * makeOverlapShape goes through it for everything but wheels. A builder given input it cannot use
 * returns an empty ColliderShape, so valid() on the result is the test for success. Nothing is
 * kept between calls.
 */
#include "platform/physics/bullet/collider_shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/bullet/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/mesh_collider.h"

namespace vondra::platform::bullet {

namespace {

// Bullet keeps a margin around convex shapes; a box's margin lies inside its faces, so it is
// kept small for small boxes (wheel markers, cones) to stay boxes.
float marginFor(const Vec3& halfExtents) {
  const float smallest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
  // A fifth of the smallest half extent, within limits: a smallest half extent of 0.05 gives 0.01,
  // while 0.5 would give 0.1 and is held at 0.04.
  return std::clamp(smallest * 0.2f, 0.001f, 0.04f);
}

ColliderShape box(const Collider& collider, const Vec3& scale) {
  // Bullet takes half extents, and a mirrored object has a negative scale: size 2 under scale -3
  // gives 3.
  const Vec3 half = glm::abs(collider.size * scale) * 0.5f;
  if (!finite(half) || half.x <= 0.0f || half.y <= 0.0f || half.z <= 0.0f) return {};
  ColliderShape made;
  auto shape = std::make_unique<btBoxShape>(toBt(half));
  shape->setMargin(marginFor(half));
  made.shape = std::move(shape);
  // The offset keeps the sign of the scale, unlike the extents, so the shape of a mirrored object
  // lands on the mirrored side.
  made.offset = collider.center * scale;
  return made;
}

ColliderShape sphere(const Collider& collider, const Vec3& scale) {
  // A sphere cannot be stretched, so the largest axis decides: radius 0.5 under scale (1, 2, -3)
  // gives 1.5.
  const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  const float radius = collider.radius * largest;
  if (!std::isfinite(radius) || radius <= 0.0f) return {};
  ColliderShape made;
  made.shape = std::make_unique<btSphereShape>(radius);
  made.offset = collider.center * scale;
  return made;
}

ColliderShape capsule(const Collider& collider, const Vec3& scale) {
  const float radius = collider.radius * std::max(std::abs(scale.x), std::abs(scale.z));
  // size.y is the full height, but Bullet wants the distance between the cap centres: height 2
  // with radius 0.5 gives 1. A height below two radii gives 0, which leaves a ball.
  const float height = std::max(0.0f, collider.size.y * std::abs(scale.y) - 2.0f * radius);
  if (!std::isfinite(radius) || radius <= 0.0f || !std::isfinite(height)) return {};
  ColliderShape made;
  made.shape = std::make_unique<btCapsuleShape>(radius, height);
  made.offset = collider.center * scale;
  return made;
}

ColliderShape mesh(const MeshCollider& collider, const Vec3& scale) {
  if (collider.triangles.size() < 3) return {};
  auto triangles = std::make_unique<btTriangleMesh>();
  const auto vertexCount = collider.vertices.size();
  for (std::size_t i = 0; i + 2 < collider.triangles.size(); i += 3) {
    const auto a = collider.triangles[i], b = collider.triangles[i + 1],
               c = collider.triangles[i + 2];
    // One index out of range rejects the whole mesh, so a collider never ends up with a hole in
    // it.
    if (a >= vertexCount || b >= vertexCount || c >= vertexCount) return {};
    triangles->addTriangle(toBt(collider.vertices[a] * scale), toBt(collider.vertices[b] * scale),
                           toBt(collider.vertices[c] * scale));
  }
  ColliderShape made;
  made.shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
  // The Bullet shape only points at the triangles, so they must live as long as it does. The
  // offset stays zero: `center` plays no part for a mesh.
  made.triangles = std::move(triangles);
  return made;
}

}  // namespace

ColliderShape makeShape(const Collider& collider, const Vec3& scale, bool forDynamicBody) {
  switch (collider.shape) {
    case Collider::Shape::Box:
      return box(collider, scale);
    case Collider::Shape::Sphere:
      return sphere(collider, scale);
    case Collider::Shape::Capsule:
      return capsule(collider, scale);
    case Collider::Shape::Mesh:
      // A moving triangle soup collides badly; a body uses boxes and spheres.
      if (forDynamicBody) return {};
      // `shape` is a plain field that can say Mesh on another kind of collider; such a collider
      // gets no shape.
      if (auto* m = dynamic_cast<const MeshCollider*>(&collider)) return mesh(*m, scale);
      return {};
    case Collider::Shape::Wheel:
      return {};  // wheels are cast, not collided
  }
  return {};
}

ColliderShape makeOverlapShape(const Collider& collider, const Vec3& scale) {
  if (collider.shape == Collider::Shape::Wheel) return sphere(collider, scale);
  return makeShape(collider, scale, false);
}

}  // namespace vondra::platform::bullet
