#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "app/render/draw_list.h"

namespace vondra::app {

// A coarse depth picture of the biggest opaque boxes in view, so that renderers wholly behind
// them are not sent to the rasteriser (in a city most of the blocks in view are). It errs on
// the side of drawing: a pixel counts as covered only where a face covers it entirely, at the
// face's farthest depth over it.
class OcclusionBuffer {
 public:
  OcclusionBuffer(int width, int height);

  // Empties the picture for a new view.
  void reset(const glm::mat4& viewProjection, const platform::Vec3& eye);
  // Draws the faces of the unit cube placed by `model` that look towards the eye.
  void addBox(const glm::mat4& model);
  // Whether the unit cube placed by `model` (which holds every shape) is behind what was drawn.
  bool hides(const glm::mat4& model) const;

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_;
  int height_;
  glm::mat4 viewProjection_{1.0f};
  platform::Vec3 eye_{0.0f};
  std::vector<float> depth_;
};

// Drops from `chosen` (indices into `list`) the items hidden behind the biggest opaque boxes of
// the view.
void cullOccluded(const DrawList& list, const glm::mat4& viewProjection, const platform::Vec3& eye,
                  OcclusionBuffer& buffer, std::vector<std::uint32_t>& chosen);

}  // namespace vondra::app
