#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace vondra::scenes {

// Turns a meter's needle along a sweep while the Animator on its object is switched on: the
// engine-start panel's needles rev up and settle when the key is turned. Each key is a time in
// seconds (scaled) since the sweep began and a reading in degrees clockwise from straight up;
// the needle runs straight between keys and stays on the last one. Before its Animator is on
// it rests on the first key.
class MeterNeedle : public platform::Component {
  VONDRA_COMPONENT(MeterNeedle)
 public:
  std::vector<platform::Vec2> sweep;  // (seconds, degrees), times rising

  void onEnable() override;
  void onUpdate() override;

  // The reading `seconds` into the sweep.
  float readingAt(float seconds) const;

 private:
  void show(float degrees);
  float elapsed_ = 0.0f;
};

}  // namespace vondra::scenes
