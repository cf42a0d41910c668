#pragma once

#include <cstddef>

#include "platform/core/engine.h"

namespace vondra::platform {

// Components created inside a batch get their hooks when the outermost batch ends, in creation
// order, so a scene's builder (or a copied template) is complete before any hook runs.
class Engine::Batch {
 public:
  explicit Batch(Engine& engine) : engine_(engine), first_(engine.components_.size()) {
    ++engine_.buildDepth_;
  }
  ~Batch() {
    if (--engine_.buildDepth_ == 0) engine_.flushBatch(first_);
  }
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

 private:
  Engine& engine_;
  std::size_t first_;
};

}  // namespace vondra::platform
