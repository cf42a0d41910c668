#pragma once

#include <functional>

#include "platform/core/sequence.h"

namespace vondra::platform {
class Component;
class GameObject;
}  // namespace vondra::platform

namespace vondra {

// The signs of a start countdown, as the owner's own fields (read at each step, so the
// countdown follows what the fields hold then).
struct CountdownSigns {
  platform::GameObject*& three;
  platform::GameObject*& two;
  platform::GameObject*& one;
  platform::GameObject*& go;
  platform::GameObject*& dummycars;  // motionless cars shown while it counts
  platform::GameObject*& Aicar;      // the opponents, shown once it is over
};

// Three, two, one, go, one second each in scaled time, then the opponents in place of the
// motionless cars, then `after` (if any) in the same step. An unset sign is said under `owner`'s
// name and skipped. Run it with the owner's startSequence, which outlives it.
platform::Sequence countDown(const platform::Component& owner, CountdownSigns signs,
                             std::function<void()> after = {});

}  // namespace vondra
