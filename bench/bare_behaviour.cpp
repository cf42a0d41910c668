/*
 * Supplies an update counter whose concrete type stays private here, reachable only as a
 * BareBehaviour.
 */
#include "bare_behaviour.h"

namespace vondra::bench {

namespace {
struct BareCounter final : BareBehaviour {
  long count = 0;
  void update() override { ++count; }
};
}  // namespace

std::unique_ptr<BareBehaviour> makeBareCounter() {
  return std::make_unique<BareCounter>();
}

}  // namespace vondra::bench
