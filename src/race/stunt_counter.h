#pragma once

#include "platform/core/component.h"

namespace vondra {

// A checkpoint gate: the car's body passing through its box collider pays 5 coins, once, and
// has the level's CheckpointController (on the object tagged "level") reveal the next gate.
class StuntCounter : public platform::Component {
  VONDRA_COMPONENT(StuntCounter)
 public:
  void onStart() override;
  void onTriggerEnter(platform::Collider& other) override;

 private:
  bool check = false;  // the gate can still be passed
  void showScore();
};

}  // namespace vondra
