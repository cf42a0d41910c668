#pragma once

#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace vondra::scenes {

// Paints smooth-edged shapes into a texture (pixels from the top-left, y down), each blended
// over what is already there, so the menu's pictures have clean round edges. Angles are in
// degrees clockwise from straight up. The shapes are painted when the texture's pixels are first
// read (Texture::paintLater), so a shade must hold its own copies of what it uses.
class SoftShapes {
 public:
  explicit SoftShapes(platform::Texture& texture) : texture_(texture) {}

  using Shade = std::function<platform::Color(platform::Vec2)>;

  void disc(platform::Vec2 centre, float radius, const platform::Color& color);
  void disc(platform::Vec2 centre, float radius, const Shade& shade);
  void ring(platform::Vec2 centre, float inner, float outer, const platform::Color& color);
  // A band along a circle of `radius`, `halfWidth` to each side, from one angle to another.
  void arc(platform::Vec2 centre, float radius, float halfWidth, float fromDegrees, float toDegrees,
           const platform::Color& color);
  // A straight stroke with round ends.
  void line(platform::Vec2 from, platform::Vec2 to, float halfWidth, const platform::Color& color);
  void roundedRect(platform::Vec2 min, platform::Vec2 max, float radius,
                   const platform::Color& color);
  void roundedRect(platform::Vec2 min, platform::Vec2 max, float radius, const Shade& shade);
  // A convex polygon, its points in either order round it.
  void polygon(const std::vector<platform::Vec2>& points, const platform::Color& color);

  // The point at `degrees` on a circle.
  static platform::Vec2 onCircle(platform::Vec2 centre, float radius, float degrees);

 private:
  // Covers every pixel whose centre lies inside the shape, by the signed distance to its edge
  // (negative inside), with a one-pixel soft edge.
  void paint(platform::Vec2 min, platform::Vec2 max,
             const std::function<float(platform::Vec2)>& distance, const Shade& shade);

  platform::Texture& texture_;
};

}  // namespace vondra::scenes
