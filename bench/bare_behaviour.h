#pragma once

#include <memory>

namespace vondra::bench {

// The baseline for the engine's update walk: a plain virtual update. Made in its own source
// file so the loop that calls it cannot see the concrete type and skip the virtual call, just
// as the engine's walk cannot.
struct BareBehaviour {
  virtual ~BareBehaviour() = default;
  virtual void update() = 0;
};

std::unique_ptr<BareBehaviour> makeBareCounter();

}  // namespace vondra::bench
