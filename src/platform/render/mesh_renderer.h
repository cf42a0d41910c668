#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace vondra::platform {

// Draws a primitive shape of `size` (metres, before the object's scale) at its object, with
// `material` (a plain white surface when unset). With `mesh` set it draws that mesh, stretched
// to `size` like the shape, in place of the shape (which stays Box: its bounds).
class MeshRenderer : public Component {
  VONDRA_COMPONENT(MeshRenderer)
 public:
  enum class Shape { Box, Cylinder, Sphere, Plane, Quad, Capsule };
  enum class LightProbeUsage { Off, BlendProbes, UseProxyVolume, CustomProvided };

  Shape shape = Shape::Box;
  Vec3 size{1.0f};
  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<Material> material;
  LightProbeUsage lightProbeUsage = LightProbeUsage::BlendProbes;
  bool castShadows = true;
};

}  // namespace vondra::platform
