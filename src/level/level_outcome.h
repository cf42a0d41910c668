#pragma once

#include <string>
#include <string_view>

#include "level/level_scoring.h"

namespace vondra {

// The one outcome of the running level: the first completion or failure wins, so a completed
// level cannot fail afterwards and a failed one cannot pay. Class-wide; the level scene's
// director starts it afresh when the scene is created.
class LevelOutcome {
 public:
  enum class State { Playing, Done, Failed };

  static void reset() {
    state_ = State::Playing;
    reason_.clear();
    LevelScoring::clear();
  }
  static State state() { return state_; }
  static bool isPlaying() { return state_ == State::Playing; }
  static bool isDone() { return state_ == State::Done; }
  static bool isFailed() { return state_ == State::Failed; }

  // Marks the level done; false (nothing changes) when it already has an outcome, in which case
  // the caller grants nothing.
  static bool complete();
  // Marks the level failed for `reason` (what the failed panel tells the player, see
  // fail_reasons.h; empty: the panel's own words); false (nothing changes) when it already has
  // an outcome, in which case the caller does nothing.
  static bool fail(std::string_view reason = {});
  // Why the level failed; empty unless it failed with a reason.
  static const std::string& failReason() { return reason_; }

 private:
  static inline State state_ = State::Playing;
  static inline std::string reason_;
};

}  // namespace vondra
