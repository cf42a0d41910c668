#pragma once

#include <string>

#include "level/level_run.h"
#include "platform/core/component.h"

namespace vondra {

// A bay that keeps four wheel flags current while the car's wheels stay inside, and hides two
// scene objects when the level starts.
class Parking : public platform::Component {
  VONDRA_COMPONENT(Parking)
 public:
  bool FrontLeft = false;
  bool FrontRight = false;
  bool RearLeft = false;
  bool RearRight = false;
  static inline bool& Success = LevelRun::inBay;
  platform::GameObject* parking1 = nullptr;
  platform::GameObject* refuler = nullptr;
  bool successcounter1 = false;
  bool successcounter2 = false;
  bool successcounter3 = false;
  std::string currentparking;
  platform::GameObject* parkm = nullptr;

  void onStart() override;
  void onTriggerStay(platform::Collider& other) override;
  void onTriggerExit(platform::Collider& other) override;

 private:
  std::string currentlevel;
};

}  // namespace vondra
