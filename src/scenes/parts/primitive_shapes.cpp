/*
 * Helpers for building scenery from simple shapes: a texture can be painted by a function, wrapped
 * in a material and put on a mesh object. Textures and materials are passed as shared pointers, so
 * several objects can use one.
 */
#include "scenes/parts/primitive_shapes.h"

namespace vondra::scenes {

platform::Quat headingRotation(float heading) {
  return platform::eulerDegrees(0.0f, heading, 0.0f);
}

// Calls paint exactly once per pixel, row by row from y = 0, so a paint function that keeps state
// can rely on that order. The format is RGB24, so alpha is not stored.
std::shared_ptr<platform::Texture> paintedTexture(
    int width, int height, const std::function<platform::Color(int x, int y)>& paint) {
  auto texture = platform::Texture::create(width, height, platform::Texture::Format::RGB24, true);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) texture->setPixel(x, y, paint(x, y));
  return texture;
}

std::shared_ptr<platform::Material> plainSurface(std::string name, const platform::Color& color) {
  auto surface = std::make_shared<platform::Material>();
  surface->name = std::move(name);
  surface->color = color;
  return surface;
}

std::shared_ptr<platform::Material> picturedSurface(std::string name,
                                                    std::shared_ptr<platform::Texture> texture,
                                                    const platform::Color& tint) {
  auto surface = plainSurface(std::move(name), tint);
  surface->mainTexture = std::move(texture);
  return surface;
}

platform::GameObject& shapeObject(platform::Scene& scene, platform::GameObject* parent,
                                  std::string name, platform::MeshRenderer::Shape shape,
                                  const platform::Vec3& size, const platform::Vec3& position,
                                  std::shared_ptr<platform::Material> surface) {
  platform::GameObject& object = scene.createObject(std::move(name), parent);
  object.transform().localPosition = position;
  auto& renderer = object.addComponent<platform::MeshRenderer>();
  renderer.shape = shape;
  // The size goes to the renderer and the transform's scale is left alone, so objects attached
  // under this one are not stretched with it.
  renderer.size = size;
  renderer.material = std::move(surface);
  return object;
}

}  // namespace vondra::scenes
