#pragma once

#include <string>
#include <string_view>

namespace vondra::platform {
class Settings;
}

namespace vondra {

// The stars a level has earned, kept per mode and level beside the unlock keys: an integer
// under the mode's name, "Stars" and the level number ("WashStars3", "StuntStars3",
// "ParkingStars3", "RaceStars3"). "Stunt" and "Race" share their unlock keys but not their
// stars: they are different levels. No key: no stars yet.
std::string starsKey(std::string_view mode, int level);
// 0 to 3: 0 when none are stored (a store from before stars, a level never completed); a
// stored value outside 1..3 is read within it.
int storedStars(const platform::Settings& settings, std::string_view mode, int level);
// Keeps `stars` when they beat what the level has; a worse result never lowers it.
void keepBetterStars(platform::Settings& settings, std::string_view mode, int level, int stars);
// A completed level: its reward, the next level's unlock and its stars, saved as one, so no
// crash leaves the level paid without its stars or starred without its pay.
void payUnlockAndStar(platform::Settings& settings, int reward, std::string_view unlockPrefix,
                      std::string_view mode, int level, int stars);

}  // namespace vondra
