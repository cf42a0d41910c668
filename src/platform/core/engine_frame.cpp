// The frame: its seven steps and the walks of the per-frame hooks.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/engine.h"

namespace vondra::platform {

namespace {
constexpr int kMaxPhysicsStepsPerFrame = 8;
}  // namespace

void Engine::frame(float seconds) {
  inFrame_ = true;

  // 1. Time.
  const float length = std::clamp(seconds, 0.0f, maximumDeltaTime);
  time_.unscaledDeltaTime = length;
  time_.deltaTime = length * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += length;
  time_.frameCount += 1;
  input_.beginFrame();

  // 2. Pending starts.
  runPendingStarts();

  // 3. Physics.
  if (time_.timeScale > 0.0f) {
    physicsAccumulator_ += time_.deltaTime;
    const double step = time_.fixedDeltaTime;
    int steps = 0;
    while (physicsAccumulator_ + kDueEpsilon >= step && steps < kMaxPhysicsStepsPerFrame) {
      physicsAccumulator_ -= step;
      ++steps;
      if (physicsStep_) physicsStep_(time_.fixedDeltaTime);
    }
    if (steps == kMaxPhysicsStepsPerFrame) physicsAccumulator_ = 0.0;
  }

  // 4. Updates.
  walk<&Component::onUpdate, &Component::overridesUpdate_>(updaters_, "onUpdate");

  // 5. Sequences, then delayed calls.
  runSequences();
  runDelayedCalls();

  // 6. Late updates, drawing.
  walk<&Component::onLateUpdate, &Component::overridesLateUpdate_>(lateUpdaters_, "onLateUpdate");
  if (render_) render_();

  // 7. Destruction, then a requested load.
  destroyQueued();
  inFrame_ = false;
  if (requestedAdHoc_) {
    std::string name = std::move(requestedName_);
    const std::function<void(Scene&)> build = std::move(requestedBuild_);
    requestedAdHoc_ = false;
    requestedBuild_ = {};
    loadSceneNow(std::move(name), build);
  } else if (requestedScene_ >= 0) {
    const int index = requestedScene_;
    requestedScene_ = -1;
    loadSceneNow(index);
  }
}

// Components created during a walk join in the next frame: the walk stops at the count it
// started with, and a new component is not runnable before its onStart anyway. Nothing is
// freed during a frame (that waits for step 7), and the lists only grow during the walk; those
// found not to override the hook after all (the empty default clears the flag) leave after it.
// The hook is a template argument so each walk makes a plain virtual call.
template <void (Component::*Hook)(), bool Component::*Overrides>
void Engine::walk(std::vector<Component*>& walkers, const char* name) {
  const std::size_t count = walkers.size();
  bool prune = false;
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = walkers[i];
    if (!c->runnable_) continue;
    const Action action(*this, c, name);
    try {
      (c->*Hook)();
    } catch (...) {
      logFailure(*c, name);
    }
    prune = prune || !(c->*Overrides);
  }
  if (prune) std::erase_if(walkers, [](const Component* c) { return !(c->*Overrides); });
}

}  // namespace vondra::platform
