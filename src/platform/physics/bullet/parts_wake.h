#pragma once

#include <LinearMath/btVector3.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace vondra::platform::bullet {

struct BodyRecord;
struct ColliderRecord;

// Bounds the parts a body has in the overlap world: the box round them all in the rigid body's
// frame, wheels anywhere along their travel, and whether one of them is a trigger.
void boundParts(BodyRecord& body);

// Which bodies' parts the overlap world holds this step. A body whose parts' box is far from
// every zone cannot overlap one, nor another body unless one of the two carries a trigger; its
// parts leave the overlap world, which then places and pairs only the parts that may meet a
// trigger. The box is the bodies' own, moved with them, so the parts come back in the very step
// they could first overlap.
class PartsWake {
 public:
  // A body's parts join once its box comes this near, and leave once it is this far.
  static constexpr float kWakeDistance = 0.25f;
  static constexpr float kSleepDistance = 1.0f;

  // Sets each body's `partsAwake`, bounding its parts again when a wheel's travel changed.
  void decide(const std::map<std::uint64_t, std::unique_ptr<BodyRecord>>& bodies,
              const std::vector<ColliderRecord*>& zones);

 private:
  struct Bounds {
    BodyRecord* body;
    btVector3 low, high;
  };
  std::vector<Bounds> bounds_;  // this step's, kept for its storage
};

}  // namespace vondra::platform::bullet
