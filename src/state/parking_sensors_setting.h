#pragma once

#include <string>
#include <string_view>

namespace vondra::platform {
class Settings;
}

namespace vondra {

// Whether the parking sensors and guide lines are on, stored per mode under
// "ParkingSensors" + the mode as stored under "Mode" ("ParkingSensorsParking", ...): 1 on, 0 off.
// A mode with nothing stored has them on in "Parking" and off in the others (a race or a stunt
// run is no place for beeps).
inline constexpr std::string_view kParkingSensorsPrefix = "ParkingSensors";

std::string parkingSensorsKey(std::string_view mode);
bool parkingSensorsByDefault(std::string_view mode);
bool parkingSensorsOn(const platform::Settings& settings, std::string_view mode);
void setParkingSensors(platform::Settings& settings, std::string_view mode, bool on);

}  // namespace vondra
