#pragma once

#include "platform/core/component.h"

// Props that turn by a fixed angle every rendered frame (brushes, tires, signs): their speed
// follows the frame rate and they keep turning while the game is paused. Disabling one stops it
// where it stands.

namespace vondra {

// 20 degrees a frame about the y axis (the wash brushes).
class rotater : public platform::Component {
  VONDRA_COMPONENT(rotater)
 public:
  void onUpdate() override;
};

// 20 degrees a frame about the y axis (under the third brush).
class rotaterx : public platform::Component {
  VONDRA_COMPONENT(rotaterx)
 public:
  void onUpdate() override;
};

// 20 degrees a frame about the x axis.
class rotater1 : public platform::Component {
  VONDRA_COMPONENT(rotater1)
 public:
  void onUpdate() override;
};

// 20 degrees a frame about the x axis (a tire).
class Rotatetire : public platform::Component {
  VONDRA_COMPONENT(Rotatetire)
 public:
  void onUpdate() override;
};

// 10 degrees a frame about the y axis (the tire being changed).
class RotateTireChange : public platform::Component {
  VONDRA_COMPONENT(RotateTireChange)
 public:
  void onUpdate() override;
};

// 1 degree a frame about the y axis.
class rotator : public platform::Component {
  VONDRA_COMPONENT(rotator)
 public:
  void onUpdate() override;
};

// 1 degree a frame about the y axis, the other way.
class rotater2 : public platform::Component {
  VONDRA_COMPONENT(rotater2)
 public:
  void onUpdate() override;
};

}  // namespace vondra
