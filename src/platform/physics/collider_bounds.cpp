/*
 * Computes boxes along the world's axes around colliders, from component data alone, and compares,
 * grows and joins such boxes. worldBounds chooses by shape: a sphere or wheel goes by its scaled
 * radius, a mesh by its vertices, and the rest by the eight corners of a local box. Nothing is
 * cached, so a result holds only until the object moves.
 */
#include "platform/physics/collider_bounds.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/mesh_collider.h"

namespace vondra::platform {

// Boxes that merely share a face count as overlapping.
bool WorldBox::overlaps(const WorldBox& other) const {
  return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
         other.min.y <= max.y && min.z <= other.max.z && other.min.z <= max.z;
}

WorldBox WorldBox::grown(float by) const {
  return {min - Vec3{by}, max + Vec3{by}};
}

WorldBox WorldBox::joined(const WorldBox& other) const {
  return {glm::min(min, other.min), glm::max(max, other.max)};
}

namespace {

// The world box around the local box `centre` +- `half`.
WorldBox aroundLocalBox(const glm::mat4& toWorld, const Vec3& centre, const Vec3& half) {
  // Starts inside out, so the first corner sets both ends.
  WorldBox box{Vec3{INFINITY}, Vec3{-INFINITY}};
  for (int corner = 0; corner < 8; ++corner) {
    // Bits 0, 1 and 2 of `corner` choose the sign in x, y and z: corner 5 is +x, -y, +z.
    const Vec3 local = centre + Vec3{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                     corner & 4 ? half.z : -half.z};
    const Vec3 world{toWorld * glm::vec4(local, 1.0f)};
    box.min = glm::min(box.min, world);
    box.max = glm::max(box.max, world);
  }
  return box;
}

}  // namespace

WorldBox worldBounds(const Collider& collider) {
  const glm::mat4 toWorld = collider.transform().localToWorld();
  // A negative radius would put min above max.
  const float r = std::abs(collider.radius);
  switch (collider.shape) {
    case Collider::Shape::Sphere:
    case Collider::Shape::Wheel: {
      // A turn does not change a sphere: its centre, and its radius at the largest scale.
      const float scale = std::max({glm::length(Vec3{toWorld[0]}), glm::length(Vec3{toWorld[1]}),
                                    glm::length(Vec3{toWorld[2]})});
      const Vec3 centre{toWorld * glm::vec4(collider.center, 1.0f)};
      return {centre - Vec3{r * scale}, centre + Vec3{r * scale}};
    }
    case Collider::Shape::Capsule:
      // The height along local y includes the round ends, so its half is at least the radius:
      // height 0.6 with radius 0.5 gives 0.5.
      return aroundLocalBox(toWorld, collider.center,
                            Vec3{r, std::max(std::abs(collider.size.y) * 0.5f, r), r});
    case Collider::Shape::Mesh:
      if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider);
          mesh != nullptr && !mesh->vertices.empty()) {
        WorldBox box{Vec3{INFINITY}, Vec3{-INFINITY}};
        for (const Vec3& vertex : mesh->vertices) {
          const Vec3 world{toWorld * glm::vec4(vertex, 1.0f)};
          box.min = glm::min(box.min, world);
          box.max = glm::max(box.max, world);
        }
        return box;
      }
      // Without vertices the loop would leave an infinite inside-out box, so the box shrinks to
      // the point `center`.
      return aroundLocalBox(toWorld, collider.center, Vec3{0.0f});
    case Collider::Shape::Box:
      break;
  }
  return aroundLocalBox(toWorld, collider.center, glm::abs(collider.size) * 0.5f);
}

}  // namespace vondra::platform
