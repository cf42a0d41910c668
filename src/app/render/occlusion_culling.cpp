#include "app/render/occlusion_culling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace vondra::app {

using platform::Vec3;

namespace {

constexpr std::size_t kMaxOccluders = 48;
// Only boxes that look big enough to hide something: their bounding radius over their distance.
constexpr float kMinimumOccluderSize = 0.04f;
// Points this close to the eye plane (in clip w) or behind it make a face or box unusable.
constexpr float kNearW = 1e-3f;

struct ScreenPoint {
  float x;  // buffer pixels
  float y;
  float z;  // normalised device depth, -1 near to 1 far
};

const std::array<Vec3, 8>& cubeCorners() {
  static const std::array<Vec3, 8> corners = {Vec3(-0.5f, -0.5f, -0.5f), Vec3(0.5f, -0.5f, -0.5f),
                                              Vec3(0.5f, 0.5f, -0.5f),   Vec3(-0.5f, 0.5f, -0.5f),
                                              Vec3(-0.5f, -0.5f, 0.5f),  Vec3(0.5f, -0.5f, 0.5f),
                                              Vec3(0.5f, 0.5f, 0.5f),    Vec3(-0.5f, 0.5f, 0.5f)};
  return corners;
}

// The cube's faces by corner (in order round the face) and outward normal.
struct CubeFace {
  std::array<int, 4> corners;
  Vec3 normal;
};
const std::array<CubeFace, 6>& cubeFaces() {
  static const std::array<CubeFace, 6> faces = {{
      {{1, 2, 6, 5}, Vec3(1, 0, 0)},
      {{0, 4, 7, 3}, Vec3(-1, 0, 0)},
      {{3, 7, 6, 2}, Vec3(0, 1, 0)},
      {{0, 1, 5, 4}, Vec3(0, -1, 0)},
      {{4, 5, 6, 7}, Vec3(0, 0, 1)},
      {{0, 3, 2, 1}, Vec3(0, 0, -1)},
  }};
  return faces;
}

bool isOccluderCandidate(const DrawItem& item) {
  // A texture with an alpha channel may have holes.
  // A mesh of its own fills only part of its box.
  return item.shape == platform::MeshRenderer::Shape::Box && item.mesh == nullptr &&
         !isTransparent(item) &&
         (item.texture == nullptr || item.texture->format() == platform::Texture::Format::RGB24);
}

}  // namespace

OcclusionBuffer::OcclusionBuffer(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      depth_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
             std::numeric_limits<float>::infinity()) {}

void OcclusionBuffer::reset(const glm::mat4& viewProjection, const Vec3& eye) {
  viewProjection_ = viewProjection;
  eye_ = eye;
  std::fill(depth_.begin(), depth_.end(), std::numeric_limits<float>::infinity());
}

void OcclusionBuffer::addBox(const glm::mat4& model) {
  const glm::mat4 toClip = viewProjection_ * model;
  std::array<ScreenPoint, 8> points{};
  std::array<bool, 8> usable{};
  for (std::size_t i = 0; i < 8; ++i) {
    const glm::vec4 clip = toClip * glm::vec4(cubeCorners()[i], 1.0f);
    usable[i] = clip.w > kNearW;
    if (!usable[i]) continue;
    points[i] = {(clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(width_),
                 (clip.y / clip.w * 0.5f + 0.5f) * static_cast<float>(height_), clip.z / clip.w};
  }
  const glm::mat3 axes(model);
  if (std::abs(glm::determinant(axes)) < 1e-9f) return;  // flattened: hides nothing
  const glm::mat3 normalTurn = glm::inverse(glm::transpose(axes));
  for (const CubeFace& face : cubeFaces()) {
    // Faces turned away lie behind the ones that look at the eye.
    const Vec3 centre = Vec3(model * glm::vec4(face.normal * 0.5f, 1.0f));
    const Vec3 outward = normalTurn * face.normal;
    if (glm::dot(outward, eye_ - centre) <= 0.0f) continue;
    std::array<ScreenPoint, 4> quad{};
    bool whole = true;
    for (std::size_t k = 0; k < 4; ++k) {
      const auto corner = static_cast<std::size_t>(face.corners[k]);
      whole = whole && usable[corner];
      quad[k] = points[corner];
    }
    if (!whole) continue;  // crosses the eye plane: left out rather than guessed

    // Depth over the (planar) face is affine in screen space: z = a x + b y + c.
    const float ux = quad[1].x - quad[0].x, uy = quad[1].y - quad[0].y, uz = quad[1].z - quad[0].z;
    const float vx = quad[3].x - quad[0].x, vy = quad[3].y - quad[0].y, vz = quad[3].z - quad[0].z;
    const float area = ux * vy - uy * vx;
    if (std::abs(area) < 1e-6f) continue;  // seen edge on
    const float a = (uz * vy - uy * vz) / area;
    const float b = (ux * vz - uz * vx) / area;
    const float c = quad[0].z - a * quad[0].x - b * quad[0].y;
    // Edge functions with the inside positive, whichever way round the quad runs on screen.
    const float turn = area > 0.0f ? 1.0f : -1.0f;
    std::array<glm::vec3, 4> edges{};
    for (std::size_t k = 0; k < 4; ++k) {
      const ScreenPoint& p = quad[k];
      const ScreenPoint& q = quad[(k + 1) % 4];
      const float ex = (q.x - p.x) * turn;
      const float ey = (q.y - p.y) * turn;
      edges[k] = glm::vec3(-ey, ex, ey * p.x - ex * p.y);
    }
    float minX = quad[0].x, maxX = quad[0].x, minY = quad[0].y, maxY = quad[0].y;
    for (const ScreenPoint& p : quad) {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(maxX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(maxY)));
    // An edge function is smallest over a pixel at the corner its slopes point away from;
    // shifting each edge to that corner tests the whole pixel with one evaluation.
    for (glm::vec3& e : edges) e.z += std::min(e.x, 0.0f) + std::min(e.y, 0.0f);
    // Likewise the depth is largest at one corner.
    const float depthShift = std::max(a, 0.0f) + std::max(b, 0.0f) + c;
    for (int y = y0; y <= y1; ++y) {
      const auto fy = static_cast<float>(y);
      for (int x = x0; x <= x1; ++x) {
        const auto fx = static_cast<float>(x);
        // All four corners of the pixel inside the face: the face covers the whole pixel.
        if (edges[0].x * fx + edges[0].y * fy + edges[0].z < 0.0f ||
            edges[1].x * fx + edges[1].y * fy + edges[1].z < 0.0f ||
            edges[2].x * fx + edges[2].y * fy + edges[2].z < 0.0f ||
            edges[3].x * fx + edges[3].y * fy + edges[3].z < 0.0f)
          continue;
        const float farthest = a * fx + b * fy + depthShift;
        float& stored = depth_[static_cast<std::size_t>(y * width_ + x)];
        stored = std::min(stored, farthest);
      }
    }
  }
}

bool OcclusionBuffer::hides(const glm::mat4& model) const {
  const glm::mat4 toClip = viewProjection_ * model;
  float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
  float minY = minX, maxY = maxX;
  float nearest = std::numeric_limits<float>::max();
  for (const Vec3& corner : cubeCorners()) {
    const glm::vec4 clip = toClip * glm::vec4(corner, 1.0f);
    if (clip.w <= kNearW) return false;  // reaches the eye: never hidden
    const float x = (clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(width_);
    const float y = (clip.y / clip.w * 0.5f + 0.5f) * static_cast<float>(height_);
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
    nearest = std::min(nearest, clip.z / clip.w);
  }
  // Every pixel the box could touch, one more all round, must be covered by something nearer.
  const int x0 = static_cast<int>(std::floor(minX)) - 1;
  const int x1 = static_cast<int>(std::floor(maxX)) + 1;
  const int y0 = static_cast<int>(std::floor(minY)) - 1;
  const int y1 = static_cast<int>(std::floor(maxY)) + 1;
  if (x0 < 0 || y0 < 0 || x1 >= width_ || y1 >= height_) return false;  // reaches the edge
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (!(depth_[static_cast<std::size_t>(y * width_ + x)] < nearest)) return false;
  return true;
}

void cullOccluded(const DrawList& list, const glm::mat4& viewProjection, const Vec3& eye,
                  OcclusionBuffer& buffer, std::vector<std::uint32_t>& chosen) {
  struct Candidate {
    float size;
    std::uint32_t index;
  };
  std::vector<Candidate> candidates;
  for (std::uint32_t index : chosen) {
    const DrawItem& item = list.items[index];
    if (!isOccluderCandidate(item)) continue;
    const float distance = std::max(glm::length(item.centre - eye), 1e-3f);
    const float size = item.radius / distance;
    if (size >= kMinimumOccluderSize) candidates.push_back({size, index});
  }
  if (candidates.empty()) return;
  if (candidates.size() > kMaxOccluders) {
    std::nth_element(candidates.begin(), candidates.begin() + kMaxOccluders, candidates.end(),
                     [](const Candidate& x, const Candidate& y) { return x.size > y.size; });
    candidates.resize(kMaxOccluders);
  }
  buffer.reset(viewProjection, eye);
  for (const Candidate& candidate : candidates) buffer.addBox(list.items[candidate.index].model);
  std::erase_if(chosen, [&](std::uint32_t index) { return buffer.hides(list.items[index].model); });
}

}  // namespace vondra::app
