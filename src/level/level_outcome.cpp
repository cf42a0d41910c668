/*
 * Both changes start only from Playing, so the first caller wins until reset() runs.
 */
#include "level/level_outcome.h"

namespace vondra {

bool LevelOutcome::complete() {
  if (state_ != State::Playing) return false;
  state_ = State::Done;
  return true;
}

bool LevelOutcome::fail() {
  if (state_ != State::Playing) return false;
  state_ = State::Failed;
  return true;
}

}  // namespace vondra
