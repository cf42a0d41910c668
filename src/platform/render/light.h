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
};

}  // namespace vondra::platform
