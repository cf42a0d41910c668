/*
 * Makes shared sprites that hold their texture alive and keep the given rectangle, pivot and scale
 * unchecked.
 */
#include "platform/render/sprite.h"

namespace vondra::platform {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit) {}

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot,
                                       float pixelsPerUnit) {
  // std::make_shared could not reach the private constructor, hence the plain new.
  return std::shared_ptr<Sprite>(new Sprite(std::move(texture), rect, pivot, pixelsPerUnit));
}

}  // namespace vondra::platform
