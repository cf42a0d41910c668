#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"

namespace vondra::scenes {

// The turn of something standing on the ground facing `heading` degrees about the up axis
// (0 faces +z, 90 +x).
platform::Quat headingRotation(float heading);

// A picture of `width` x `height` pixels without alpha, mipmapped, pixel (x, y) painted
// `paint(x, y)` in the texture's own row order.
std::shared_ptr<platform::Texture> paintedTexture(
    int width, int height, const std::function<platform::Color(int x, int y)>& paint);

// A plain coloured surface.
std::shared_ptr<platform::Material> plainSurface(std::string name, const platform::Color& color);
// A surface showing `texture`, tinted by `tint` (white: in the picture's own colours).
std::shared_ptr<platform::Material> picturedSurface(
    std::string name, std::shared_ptr<platform::Texture> texture,
    const platform::Color& tint = platform::Color(1.0f));

// A new object under `parent` (a root when null) at `position` that draws `shape` of `size`.
platform::GameObject& shapeObject(platform::Scene& scene, platform::GameObject* parent,
                                  std::string name, platform::MeshRenderer::Shape shape,
                                  const platform::Vec3& size, const platform::Vec3& position,
                                  std::shared_ptr<platform::Material> surface);

}  // namespace vondra::scenes
