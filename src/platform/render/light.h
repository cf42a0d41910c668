#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace vondra::platform {

// A light at its object: directional lights shine along the object's forward axis.
class Light : public Component {
  VONDRA_COMPONENT(Light)
 public:
  enum class Type { Directional, Point, Spot };

  Type type = Type::Directional;
  float intensity = 1.0f;
  Color color{1.0f};
  // Point and spot lights: how far they reach (metres) and a spot's cone, edge to edge (degrees).
  float range = 10.0f;
  float spotAngle = 30.0f;
  // Kept among the few point and spot lights the shaders take ahead of nearer ones (the player's
  // headlamps, which must light the road whatever street lamps stand round the camera).
  bool important = false;
  // Shines only while the scene is dark (night, rain; see platform/render/glow.h): a car's
  // headlamps, a forecourt's lamps. By day the renderer leaves it out.
  bool onlyInTheDark = false;
};

}  // namespace vondra::platform
