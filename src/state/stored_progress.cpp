/*
 * Answers what the player owns and changes the coin balance, all through the settings store.
 * Changes that belong together, such as coins and an unlock, are made inside one writeTogether
 * call.
 */
#include "state/stored_progress.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/store/settings.h"
#include "state/stored_keys.h"

namespace vondra {

bool isUnlockKeySet(const platform::Settings& settings, std::string_view key) {
  return !settings.getString(key, "").empty();
}

bool isLevelUnlocked(const platform::Settings& settings, std::string_view prefix, int level) {
  // Level 1 and anything below are open without a key, so a new store has a level to play.
  return level <= 1 || isUnlockKeySet(settings, keys::numbered(prefix, level));
}

bool isVehicleBought(const platform::Settings& settings, int car) {
  // Car 0 counts as bought with nothing stored.
  return car == 0 || isUnlockKeySet(settings, keys::numbered(keys::VehiclePrefix, car));
}

bool isSoundOn(const platform::Settings& settings) {
  return settings.getString(keys::Audio, "") == keys::On;
}

void addScore(platform::Settings& settings, int amount) {
  // Worked out in 64 bits: a full balance plus a reward must not wrap round to a debt.
  const std::int64_t sum = std::int64_t{settings.getInt(keys::Score, 0)} + amount;
  // For example, 2147483000 plus 1000 is stored as 2147483647; the clamp comes before the cast, so
  // the value fits an int.
  settings.setInt(keys::Score,
                  static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                            std::numeric_limits<int>::max())));
}

// The price is not compared with the balance here, so the caller must first make sure the coins
// suffice.
void payForVehicle(platform::Settings& settings, int car, int price) {
  settings.writeTogether([&] {
    settings.setInt(keys::Score, settings.getInt(keys::Score, 0) - price);
    settings.setString(keys::numbered(keys::VehiclePrefix, car), keys::VehicleUnlocked);
  });
}

void payAndUnlockLevel(platform::Settings& settings, int reward, std::string_view prefix,
                       int next) {
  settings.writeTogether([&] {
    addScore(settings, reward);
    settings.setString(keys::numbered(prefix, next), keys::LevelUnlocked);
  });
}

}  // namespace vondra
