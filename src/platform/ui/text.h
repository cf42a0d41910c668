#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace vondra::platform {

// A line of text drawn inside its object's rect.
class Text : public Component {
  VONDRA_COMPONENT(Text)
 public:
  enum class Alignment { Left, Center, Right };

  std::string text;
  float fontSize = 24.0f;  // reference-layout pixels
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  Alignment alignment = Alignment::Center;
};

}  // namespace vondra::platform
