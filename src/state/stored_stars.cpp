/*
 * Keeps the best star result per mode and level, and joins it with the pay and unlock of a
 * completed level.
 */
#include "state/stored_stars.h"

#include <algorithm>

#include "platform/store/settings.h"
#include "state/stored_keys.h"
#include "state/stored_progress.h"

namespace vondra {

namespace {
constexpr int kMaxStars = 3;
}

std::string starsKey(std::string_view mode, int level) {
  return keys::numbered(std::string(mode) + "Stars", level);
}

int storedStars(const platform::Settings& settings, std::string_view mode, int level) {
  return std::clamp(settings.getInt(starsKey(mode, level), 0), 0, kMaxStars);
}

void keepBetterStars(platform::Settings& settings, std::string_view mode, int level, int stars) {
  stars = std::clamp(stars, 0, kMaxStars);
  // An equal result is not written again. With 2 stored, 3 replaces it, while 1 or 2 leaves it.
  if (stars > storedStars(settings, mode, level)) settings.setInt(starsKey(mode, level), stars);
}

void payUnlockAndStar(platform::Settings& settings, int reward, std::string_view unlockPrefix,
                      std::string_view mode, int level, int stars) {
  // payAndUnlockLevel opens its own writeTogether inside this one, so saving all three as one
  // relies on the inner group joining the outer.
  settings.writeTogether([&] {
    // `level` must be below the largest int for this sum; readCompletedLevelNumber returns only
    // such levels.
    payAndUnlockLevel(settings, reward, unlockPrefix, level + 1);
    keepBetterStars(settings, mode, level, stars);
  });
}

}  // namespace vondra
