#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace vondra::scenes {

// Falling rain round the main camera: each child of its object is a streak. The streaks hold
// their places in the world (a tile of 2 x `radius` metres each way, repeated round the
// camera, so the camera moves through them) and fall at `fallSpeed` over `height` metres about
// the camera, starting over at the top; none comes nearer the camera than `clearance`, where
// one streak would fill the view. Placed after the frame's updates; still while the game is
// paused.
class RainCurtain : public platform::Component {
  VONDRA_COMPONENT(RainCurtain)
 public:
  float radius = 16.0f;
  float height = 16.0f;
  float fallSpeed = 12.0f;  // metres a second
  float clearance = 2.5f;

  void onLateUpdate() override;

 private:
  std::vector<platform::Vec3> seeds_;  // per streak: x and z in the tile, y its phase
};

}  // namespace vondra::scenes
