/*
 * Reads and updates coins, unlocks and the sound choice straight in the settings, with no copy
 * kept here, so a later read sees the stored state.
 */
#include "state/stored_progress.h"

#include "platform/store/settings.h"
#include "state/stored_keys.h"

namespace vondra {

bool isUnlockKeySet(const platform::Settings& settings, std::string_view key) {
  return !settings.getString(key, "").empty();
}

bool isLevelUnlocked(const platform::Settings& settings, std::string_view prefix, int level) {
  // Level 1 and below need no key; level 4 under "Level" is open when "Level4" holds text.
  return level <= 1 || isUnlockKeySet(settings, keys::numbered(prefix, level));
}

bool isVehicleBought(const platform::Settings& settings, int car) {
  // Car 0 is owned from the start, without a key.
  return car == 0 || isUnlockKeySet(settings, keys::numbered(keys::VehiclePrefix, car));
}

bool isSoundOn(const platform::Settings& settings) {
  return settings.getString(keys::Audio, "") == keys::On;
}

void addScore(platform::Settings& settings, int amount) {
  settings.setInt(keys::Score, settings.getInt(keys::Score, 0) + amount);
}

// The balance is not checked: 300 coins and a price of 500 store -200, so the caller must compare
// them first.
void payForVehicle(platform::Settings& settings, int car, int price) {
  settings.writeTogether([&] {
    settings.setInt(keys::Score, settings.getInt(keys::Score, 0) - price);
    settings.setString(keys::numbered(keys::VehiclePrefix, car), keys::VehicleUnlocked);
  });
}

// Each call pays again, even when `next` is already unlocked.
void payAndUnlockLevel(platform::Settings& settings, int reward, std::string_view prefix,
                       int next) {
  settings.writeTogether([&] {
    addScore(settings, reward);
    settings.setString(keys::numbered(prefix, next), keys::LevelUnlocked);
  });
}

}  // namespace vondra
