#pragma once

namespace vondra::scene_names {

// Scene names as the game loads them (the build list, scenes/build_list.h, gives each its
// builder).
inline constexpr const char* kStartupScene = "Startup";
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kVondraWash = "VondraWash";
inline constexpr const char* kVondraStunt = "VondraStunt";
inline constexpr const char* kVondraParking = "VondraParking";
inline constexpr const char* kRacingScene = "RacingScene";
// The player's profile, car selection and paint garage, opened from the menu's main panel.
inline constexpr const char* kProfile = "Profile";
// A test track for the cars and the autopilot; reached by name only, its index may move.
inline constexpr const char* kProvingGround = "ProvingGround";
// The city every level is placed in, to drive round and look at; by name only.
inline constexpr const char* kCityPreview = "CityPreview";

}  // namespace vondra::scene_names
