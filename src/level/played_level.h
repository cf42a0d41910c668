#pragma once

namespace vondra::platform {
class Component;
}

namespace vondra {

// The level the running "Wash", "Stunt" or "Parking" scene plays, for the completions that pay
// for it and unlock the one after: the director's (GamePlay::playedLevel, which plays level 1
// for a stored "Level" it has no content for), else the stored "Level" as a scene would play it.
// Read again from the store, an out-of-range number would unlock a level no selection shows and
// leave the next one locked.
int playedLevel(const platform::Component& asking);

}  // namespace vondra
