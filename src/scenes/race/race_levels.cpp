#include "scenes/race/race_levels.h"

namespace vondra::scenes {

// ---- Content a designer may change ----

// Each race is longer, turns more often and has more hazards behind its barriers than the one
// before; the opponents get a little quicker.
const std::vector<RaceLevel>& raceLevels() {
  static const std::vector<RaceLevel> levels{
      {{{2, 0}, {2, 3}, {3, 3}, {3, 5}}, {19.0f, 18.0f, 17.0f}, 6.5f, 0, 0},
      {{{0, 0}, {0, 3}, {2, 3}, {2, 5}, {4, 5}}, {22.0f, 21.0f, 20.0f}, 6.5f, 0, 0},
      {{{5, 0}, {5, 4}, {3, 4}, {3, 1}, {1, 1}, {1, 2}}, {23.0f, 22.0f, 21.0f}, 6.5f, 4, 0},
      {{{1, 5}, {1, 1}, {4, 1}, {4, 4}, {2, 4}, {2, 2}}, {21.0f, 20.0f, 19.0f}, 6.5f, 3, 0},
      {{{0, 5}, {0, 0}, {3, 0}, {3, 2}, {5, 2}, {5, 5}, {4, 5}}, {20.0f, 19.0f, 18.0f}, 6.5f, 3, 4},
      {{{2, 5}, {2, 4}, {0, 4}, {0, 1}, {2, 1}, {2, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 5}},
       {22.5f, 21.5f, 20.5f},
       6.5f,
       3,
       4},
      {{{0, 1}, {0, 0}, {5, 0}, {5, 2}, {1, 2}, {1, 4}, {5, 4}, {5, 5}, {3, 5}},
       {22.5f, 21.5f, 20.5f},
       6.5f,
       3,
       2},
      {{{0, 5},
        {0, 0},
        {1, 0},
        {1, 4},
        {2, 4},
        {2, 0},
        {3, 0},
        {3, 4},
        {4, 4},
        {4, 0},
        {5, 0},
        {5, 5},
        {1, 5}},
       {21.0f, 20.0f, 19.0f},
       6.5f,
       3,
       2},
  };
  return levels;
}

Closure closureFor(const RaceLevel& level, int index) {
  if (level.pitEvery > 0 && index % level.pitEvery == level.pitEvery - 1) return Closure::Pit;
  if (level.waterEvery > 0 && index % level.waterEvery == level.waterEvery - 1)
    return Closure::Water;
  return Closure::Barrier;
}

}  // namespace vondra::scenes
