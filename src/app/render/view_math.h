#pragma once

#include <glm/glm.hpp>

#include "platform/core/math.h"
#include "platform/render/mesh_renderer.h"

namespace vondra::app {

// World to eye space for an eye at `position` turned by `rotation`. The world is left-handed
// (the eye looks along its +z), eye space is OpenGL's (looking along -z), so this matrix
// mirrors: triangles wound counter-clockwise from outside show clockwise on screen.
glm::mat4 viewMatrix(const platform::Vec3& position, const platform::Quat& rotation);

// OpenGL clip space from eye space; `fieldOfView` is vertical, in degrees. Degenerate inputs
// (zero height, a near clip at or behind the eye, far before near) are brought back in range.
glm::mat4 projectionMatrix(float fieldOfView, float aspect, float nearClip, float farClip);

// The matrix that places a unit mesh of `shape` for a renderer of `size` on an object with
// world matrix `localToWorld`. The flat shapes keep their flat axis at unit scale so their
// normals stay defined.
glm::mat4 instanceMatrix(const glm::mat4& localToWorld, platform::MeshRenderer::Shape shape,
                         const platform::Vec3& size);

// A sphere that holds the unit mesh placed by `instance` (it fits in the unit cube).
struct BoundingSphere {
  platform::Vec3 centre{0.0f};
  float radius = 0.0f;
};
BoundingSphere instanceBounds(const glm::mat4& instance);

}  // namespace vondra::app
