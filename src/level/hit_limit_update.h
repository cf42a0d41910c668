#pragma once

namespace vondra {

class level;

// One frame of a level's hit limit, for `level` to run each frame: shows the hits left; once
// none are left, fails the level (the failed panel, no controls, the car frozen, the timer told
// the level is over) unless the level already has an outcome, in which case only the text
// changes.
void updateHitLimit(level& limit);

}  // namespace vondra
