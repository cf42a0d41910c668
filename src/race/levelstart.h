#pragma once

#include "platform/core/component.h"

namespace vondra {

// The racing scene's start countdown: sets the time scale to 1, counts three, two, one, go in
// one-second steps of scaled time, then releases the opponents and hands the driving controls,
// and the race's sound, to the player. At the finish it swaps the driving camera for the
// finish camera and shows the race-complete panel 3 seconds later.
class levelstart : public platform::Component {
  VONDRA_COMPONENT(levelstart)
 public:
  platform::GameObject* three = nullptr;
  platform::GameObject* two = nullptr;
  platform::GameObject* one = nullptr;
  platform::GameObject* go = nullptr;
  platform::GameObject* dummycars = nullptr;
  platform::GameObject* Aicar = nullptr;
  platform::GameObject* DRVCanves = nullptr;
  platform::GameObject* coundownpanel = nullptr;
  platform::GameObject* script = nullptr;  // carries the race's audio source
  platform::GameObject* drvCam = nullptr;
  platform::GameObject* compCam = nullptr;
  static inline levelstart* instance = nullptr;

  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

  void countDo();
  void completecamera();
  // Delayed call.
  void cam();

  // Timed sequence.
  platform::Sequence ccount();

  // Switches the audio source on `script` on or off; an unset `script`, or one without an
  // audio source, skips the step with one log line.
  void setRaceSound(bool enabled);
};

}  // namespace vondra
