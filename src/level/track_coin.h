#pragma once

#include "platform/core/component.h"

namespace vondra {

// A coin on a level's track, counted for the level's stars. The modes' own coins derive from it,
// so the level's scoring counts them without knowing the mode that placed them.
class TrackCoin : public platform::Component {
 public:
  // The car has picked this coin up.
  bool taken() const { return taken_; }

 protected:
  void markTaken() { taken_ = true; }

 private:
  bool taken_ = false;
};

}  // namespace vondra
