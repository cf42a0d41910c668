#pragma once

#include <string>

#include "platform/core/component.h"

namespace vondra {

// On a zone that fails the level when the car drives into it (oil, the drop beside a stunt
// track): why, in the words the failed panel shows (fail_reasons.h).
class FailReason : public platform::Component {
  VONDRA_COMPONENT(FailReason)
 public:
  std::string text;
};

}  // namespace vondra
