/*
 * Latches the first outcome; fail() copies its reason, so the caller's text need not outlive the
 * call.
 */
#include "level/level_outcome.h"

namespace vondra {

bool LevelOutcome::complete() {
  if (state_ != State::Playing) return false;
  state_ = State::Done;
  return true;
}

bool LevelOutcome::fail(std::string_view reason) {
  if (state_ != State::Playing) return false;
  state_ = State::Failed;
  reason_ = reason;
  return true;
}

}  // namespace vondra
