#pragma once

#include <string_view>

namespace vondra::platform {
class Settings;
}

namespace vondra {

// An unlock key counts as set when it holds any non-empty text.
bool isUnlockKeySet(const platform::Settings& settings, std::string_view key);
bool isLevelUnlocked(const platform::Settings& settings, std::string_view prefix, int level);
bool isVehicleBought(const platform::Settings& settings, int car);
// Only exactly "On" means sound on; anything else, empty included, is off.
bool isSoundOn(const platform::Settings& settings);
// Adds `amount` to the coin balance (read with default 0, written back as the sum). The sum
// stops at the largest and the smallest balance a 32-bit value holds instead of wrapping round.
void addScore(platform::Settings& settings, int amount);
// Buying car `car`: takes `price` off the balance and marks the car bought, saved as one, so
// no crash leaves the coins taken and the car locked.
void payForVehicle(platform::Settings& settings, int car, int price);
// A completed level: adds `reward` and unlocks level `next` under `prefix`, saved as one.
void payAndUnlockLevel(platform::Settings& settings, int reward, std::string_view prefix, int next);

}  // namespace vondra
