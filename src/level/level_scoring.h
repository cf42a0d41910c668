#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "level/level_stars.h"
#include "level/park_alignment.h"

namespace vondra::platform {
class Component;
class GameObject;
}  // namespace vondra::platform

namespace vondra {

// The stars of the level just completed, for the complete panel to show.
struct ScoredCompletion {
  std::string mode;
  int level = 0;
  int stars = 0;       // earned this time, 1 to 3
  int best = 0;        // the level's stars now stored (this time's or an earlier better one)
  int previous = 0;    // the level's stars before (0: none yet)
  LevelResult result;  // what they were earned for (the park, when the car parked in a bay)
};

// Class-wide: the running level's scored completion; none until it completes. Cleared with the
// level's outcome when a level scene starts.
class LevelScoring {
 public:
  static const std::optional<ScoredCompletion>& last() { return last_; }
  static void clear() { last_.reset(); }
  static void keep(ScoredCompletion scored) { last_ = std::move(scored); }

 private:
  static inline std::optional<ScoredCompletion> last_;
};

// The running level's result as it completes: the share of its time limit left (its
// TimeController), its hits (the level's hit counter), the coins taken of those on its track,
// and, when `bay` is given, how the player's car stands in it.
LevelResult runningLevelResult(const platform::Component& asking, const platform::GameObject* bay);

// Pays the completed `level` of `mode` its `reward` and unlocks the next under `unlockPrefix`,
// with the stars `result` earns, as one save; keeps the scoring for the complete panel.
void payWithStars(const platform::Component& asking, std::string_view mode, int level, int reward,
                  std::string_view unlockPrefix, const LevelResult& result);

}  // namespace vondra
