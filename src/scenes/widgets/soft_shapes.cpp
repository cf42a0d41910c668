/*
 * Turns each shape into a bounding box, a signed distance to its edge and a shade, and hands the
 * three to paint. That queues a job on the texture, which later walks the box's pixels, turns
 * distance into coverage and blends the shade over what is there. Jobs build on one another, so
 * shapes must be added from back to front.
 */
#include "scenes/widgets/soft_shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vondra::scenes {

using platform::Color;
using platform::Vec2;
using platform::Vec3;

namespace {
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// The colour is captured by value because the shade may run long after the caller's colour is
// gone.
SoftShapes::Shade flat(const Color& color) {
  return [color](Vec2) { return color; };
}

// Clamping t to the segment is what gives strokes their round ends. A zero-length segment takes t
// = 0, avoiding a division by zero, and becomes a disc.
float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  const float t = length2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

// Measures to a box shrunk by the radius, then takes the radius off again, so the radius must not
// exceed half the shorter side. For a 20 x 10 box with radius 2, the middle of the right edge
// gives 0 and the square corner 2.83 - 2 = 0.83, outside.
float roundedBoxDistance(Vec2 p, Vec2 min, Vec2 max, float radius) {
  const Vec2 centre = (min + max) * 0.5f;
  const Vec2 half = (max - min) * 0.5f - Vec2{radius};
  const Vec2 q = glm::abs(p - centre) - half;
  return glm::length(glm::max(q, Vec2{0.0f})) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}
}  // namespace

Vec2 SoftShapes::onCircle(Vec2 centre, float radius, float degrees) {
  return centre + Vec2{std::sin(degrees * kDegrees), -std::cos(degrees * kDegrees)} * radius;
}

// The queued job copies the distance, shade and bounds and is handed the texture, so it doesn't
// need this SoftShapes object to be alive.
void SoftShapes::paint(Vec2 min, Vec2 max, const std::function<float(Vec2)>& distance,
                       const Shade& shade) {
  // One pixel is added round the box for the soft edge, then it is clipped to the texture; a shape
  // wholly outside leaves an empty loop.
  const int x0 = std::max(0, static_cast<int>(std::floor(min.x)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(min.y)) - 1);
  const int x1 = std::min(texture_.width() - 1, static_cast<int>(std::ceil(max.x)) + 1);
  const int y1 = std::min(texture_.height() - 1, static_cast<int>(std::ceil(max.y)) + 1);
  // Painted with the texture's other painting, in order, once its pixels are wanted.
  texture_.paintLater([=](platform::Texture& texture) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        // A pixel centred on the edge is half covered; half a pixel inside is full, half a pixel
        // outside is nothing.
        const float coverage = std::clamp(0.5f - distance(p), 0.0f, 1.0f);
        if (coverage <= 0.0f) continue;
        const Color src = shade(p);
        const float a = src.a * coverage;
        const Color dst = texture.getPixel(x, y);
        const float outA = a + dst.a * (1.0f - a);
        if (outA <= 0.0f) continue;
        // Colours are stored unmultiplied by alpha, so the weighted sum is divided by the new
        // alpha. Over a clear pixel this keeps the source colour instead of darkening the soft
        // edge.
        const Vec3 rgb = (Vec3{src} * a + Vec3{dst} * dst.a * (1.0f - a)) / outA;
        texture.setPixel(x, y, Color{rgb, outA});
      }
  });
}

void SoftShapes::disc(Vec2 centre, float radius, const Color& color) {
  disc(centre, radius, flat(color));
}

void SoftShapes::disc(Vec2 centre, float radius, const Shade& shade) {
  paint(
      centre - Vec2{radius}, centre + Vec2{radius},
      [=](Vec2 p) { return glm::length(p - centre) - radius; }, shade);
}

void SoftShapes::ring(Vec2 centre, float inner, float outer, const Color& color) {
  const float middle = (inner + outer) * 0.5f;
  const float half = (outer - inner) * 0.5f;
  paint(
      centre - Vec2{outer}, centre + Vec2{outer},
      [=](Vec2 p) { return std::abs(glm::length(p - centre) - middle) - half; }, flat(color));
}

// Needs fromDegrees of at least -180 and not above toDegrees, since angles are only ever raised by
// whole turns. From 225 to 495, a point straight left measures -90, becomes 270 and is on the
// band; one straight down becomes 540 and is measured to the end caps.
void SoftShapes::arc(Vec2 centre, float radius, float halfWidth, float fromDegrees, float toDegrees,
                     const Color& color) {
  const float outer = radius + halfWidth;
  const Vec2 from = onCircle(centre, radius, fromDegrees);
  const Vec2 to = onCircle(centre, radius, toDegrees);
  paint(
      centre - Vec2{outer}, centre + Vec2{outer},
      [=](Vec2 p) {
        const Vec2 d = p - centre;
        float angle = std::atan2(d.x, -d.y) / kDegrees;  // clockwise from up
        while (angle < fromDegrees) angle += 360.0f;
        if (angle <= toDegrees) return std::abs(glm::length(d) - radius) - halfWidth;
        // Past the ends: round caps.
        return std::min(glm::length(p - from), glm::length(p - to)) - halfWidth;
      },
      flat(color));
}

void SoftShapes::line(Vec2 from, Vec2 to, float halfWidth, const Color& color) {
  paint(
      glm::min(from, to) - Vec2{halfWidth}, glm::max(from, to) + Vec2{halfWidth},
      [=](Vec2 p) { return segmentDistance(p, from, to) - halfWidth; }, flat(color));
}

void SoftShapes::roundedRect(Vec2 min, Vec2 max, float radius, const Color& color) {
  roundedRect(min, max, radius, flat(color));
}

void SoftShapes::roundedRect(Vec2 min, Vec2 max, float radius, const Shade& shade) {
  paint(
      min, max, [=](Vec2 p) { return roundedBoxDistance(p, min, max, radius); }, shade);
}

void SoftShapes::polygon(const std::vector<Vec2>& points, const Color& color) {
  if (points.size() < 3) return;
  Vec2 min = points.front();
  Vec2 max = points.front();
  Vec2 centre{0.0f};
  for (Vec2 p : points) {
    min = glm::min(min, p);
    max = glm::max(max, p);
    centre += p;
  }
  centre /= static_cast<float>(points.size());
  paint(
      min, max,
      [points, centre](Vec2 p) {
        // The largest signed distance to the edges' lines, each edge's outside away from the
        // centre.
        float worst = -1e9f;
        for (std::size_t i = 0; i < points.size(); ++i) {
          const Vec2 a = points[i];
          const Vec2 b = points[(i + 1) % points.size()];
          Vec2 normal = glm::normalize(Vec2{b.y - a.y, a.x - b.x});
          // Turns the normal away from the centre, which is why the points may run either way
          // round.
          if (glm::dot(normal, centre - a) > 0.0f) normal = -normal;
          worst = std::max(worst, glm::dot(normal, p - a));
        }
        return worst;
      },
      flat(color));
}

}  // namespace vondra::scenes
