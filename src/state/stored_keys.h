#pragma once

#include <string>
#include <string_view>

namespace vondra::keys {

// Fixed keys.
inline constexpr std::string_view Score = "Score";                      // int, coins
inline constexpr std::string_view Mode = "Mode";                        // text, "Wash" ...
inline constexpr std::string_view Level = "Level";                      // text, level number
inline constexpr std::string_view StuntLevel = "StuntLevel";            // text, race level
inline constexpr std::string_view SelectedVehicle = "SelectedVehicle";  // int, car index
inline constexpr std::string_view Car0 = "car0";                        // int, last direct car
inline constexpr std::string_view Audio = "Audio";                      // text, "On" / "off"
inline constexpr std::string_view Start = "Start";                      // text, "On" after setup
inline constexpr std::string_view Hold = "Hold";                        // text, "no" / "Yes"
inline constexpr std::string_view Minimap = "Minimap";  // text, "Heading" / "North" / "Off"

// Prefixes of numbered keys (prefix + plain decimal number).
inline constexpr std::string_view LevelPrefix = "Level";            // Wash level n unlocked
inline constexpr std::string_view StuntLevelPrefix = "StuntLevel";  // Stunt and Race level n
inline constexpr std::string_view ParkLevelPrefix = "ParkLevel";    // Parking level n
inline constexpr std::string_view VehiclePrefix = "Vehicle";        // car n bought

// Profile menu and its garage.
inline constexpr std::string_view Privacy = "privacy";
inline constexpr std::string_view PlayerName = "Player_name";
inline constexpr std::string_view Gender = "Gender";
inline constexpr std::string_view IsGameStart = "isGameStart";
inline constexpr std::string_view CurrentPlayerSelect = "CurrentPlayerSelect";
inline constexpr std::string_view CarOwnedPrefix = "car";
inline constexpr std::string_view CarBodyColorPrefix = "carBodyClr";
inline constexpr std::string_view CarMirrorColorPrefix = "carMirrorClr";

// Start-up screen.
inline constexpr std::string_view GameId = "GameId";
inline constexpr std::string_view ConsentAd = "ConsentAd";

// Values.
inline constexpr std::string_view On = "On";
inline constexpr std::string_view Off = "off";
inline constexpr std::string_view LevelUnlocked = "unlocked";
inline constexpr std::string_view VehicleUnlocked = "Unlocked";
inline constexpr std::string_view HoldFromLevel = "no";
inline constexpr std::string_view HoldConsumed = "Yes";
inline constexpr std::string_view DefaultPlayerName = "User";

// Modes as stored under Mode.
inline constexpr std::string_view ModeWash = "Wash";
inline constexpr std::string_view ModeStunt = "Stunt";
inline constexpr std::string_view ModeParking = "Parking";
inline constexpr std::string_view ModeRace = "Race";

// A numbered key: the prefix followed directly by n in plain decimal ("Level" and 4: "Level4").
inline std::string numbered(std::string_view prefix, int n) {
  return std::string(prefix) + std::to_string(n);
}

}  // namespace vondra::keys
