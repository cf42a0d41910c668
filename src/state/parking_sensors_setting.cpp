/*
 * Keeps one on/off switch per mode; reading and writing build the same key, so a stored choice is
 * found again.
 */
#include "state/parking_sensors_setting.h"

#include "platform/store/settings.h"
#include "state/stored_keys.h"

namespace vondra {

std::string parkingSensorsKey(std::string_view mode) {
  return std::string(kParkingSensorsPrefix) + std::string(mode);
}

bool parkingSensorsByDefault(std::string_view mode) {
  return mode == keys::ModeParking;
}

bool parkingSensorsOn(const platform::Settings& settings, std::string_view mode) {
  // The default counts only while nothing is stored: a stored 0 keeps the sensors off even in
  // "Parking".
  const int fallback = parkingSensorsByDefault(mode) ? 1 : 0;
  return settings.getInt(parkingSensorsKey(mode), fallback) != 0;
}

void setParkingSensors(platform::Settings& settings, std::string_view mode, bool on) {
  settings.setInt(parkingSensorsKey(mode), on ? 1 : 0);
}

}  // namespace vondra
