#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace vondra::platform {

// A part of a texture shown as a picture.
class Sprite {
 public:
  struct Rect {
    float x = 0.0f;  // pixels from the texture's left edge
    float y = 0.0f;  // pixels from its top edge
    float width = 0.0f;
    float height = 0.0f;
  };

  static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot,
                                        float pixelsPerUnit);

  const std::shared_ptr<Texture>& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  Vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }

 private:
  Sprite(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit);

  std::shared_ptr<Texture> texture_;
  Rect rect_;
  Vec2 pivot_;
  float pixelsPerUnit_;
};

}  // namespace vondra::platform
