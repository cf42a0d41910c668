#pragma once

#include "platform/core/math.h"

namespace vondra::platform {

class Collider;

// A box along the world's axes.
struct WorldBox {
  Vec3 min{0.0f};
  Vec3 max{0.0f};

  bool overlaps(const WorldBox& other) const;
  // `by` metres bigger on every side.
  WorldBox grown(float by) const;
  // The smallest box holding both.
  WorldBox joined(const WorldBox& other) const;
};

// The world box around `collider`'s shape where its object stands now, turned and scaled with
// it (a box's or capsule's corners, a sphere's or wheel's radius, a mesh's vertices): what game
// code measures when it asks how close two things are, without the physics backend.
WorldBox worldBounds(const Collider& collider);

}  // namespace vondra::platform
