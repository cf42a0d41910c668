#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace vondra::platform {

// The canvas that holds the on-screen driving controls. Each frame it shows the set the
// steering mode asks for, and while a finger or the mouse holds a control it drives the car
// through the game's input (and lets it go once when released, so the keyboard and the
// controller keep the input otherwise): the pedals move the vertical axis (the brake pedal is
// "down", so it brakes and then reverses), the steering buttons the horizontal one as keys do.
class DrivingControls : public Component {
  VONDRA_COMPONENT(DrivingControls)
 public:
  GameObject* accelerate = nullptr;
  GameObject* brake = nullptr;
  GameObject* left = nullptr;
  GameObject* right = nullptr;
  GameObject* steeringWheel = nullptr;

  // The controls held right now and, for the steering wheel, the holding pointer's place from
  // its centre in units of its half-size. The front end calls this once a frame, before it.
  void setHeld(const std::vector<const GameObject*>& held, Vec2 wheelDrag = Vec2{0.0f});

  // The brake pedal is the only way back on a touch screen: once the car reverses its face
  // reads "R" instead of its own caption. The car's driver calls this each frame.
  void showReversing(bool reversing);

  void onEnable() override;
  void onUpdate() override;
  void onDisable() override;

 private:
  void showForMode();
  void release();

  bool wroteVertical_ = false;
  bool wroteHorizontal_ = false;
  bool showingReverse_ = false;
  std::string brakeCaption_;
};

// The enabled controls of the running engine (an engine service), so the front end reaches
// them each frame without searching every component.
struct EnabledDrivingControls {
  std::vector<DrivingControls*> controls;
};

}  // namespace vondra::platform
