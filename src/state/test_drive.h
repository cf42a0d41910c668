#pragma once

namespace vondra {

// A test drive was asked for in the showroom: the next level's clock shows the trial limit
// instead of the level's. The menu sets it and clears it each time it starts.
struct TestDrive {
  static inline bool asked = false;
};

}  // namespace vondra
