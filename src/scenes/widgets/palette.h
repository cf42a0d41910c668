#pragma once

#include "platform/core/math.h"

namespace vondra::scenes::palette {

// The interface's colours, one name each, for every scene's panels, buttons and labels.
inline constexpr platform::Color kWhite{1.0f};
inline constexpr platform::Color kGold{1.0f, 0.82f, 0.2f, 1.0f};     // coins and titles
inline constexpr platform::Color kAccent{0.96f, 0.55f, 0.1f, 1.0f};  // the menu's highlights
inline constexpr platform::Color kGreen{0.15f, 0.65f, 0.25f, 1.0f};  // the way on
inline constexpr platform::Color kBlue{0.15f, 0.45f, 0.8f, 1.0f};    // a choice
inline constexpr platform::Color kGrey{0.25f, 0.3f, 0.38f, 1.0f};    // the way back
inline constexpr platform::Color kCard{0.09f, 0.12f, 0.18f, 0.95f};  // a card's face

// Two that look alike but are not one: the profile's buttons and panels were drawn lighter than
// the levels', and joining them would change those pictures.
inline constexpr platform::Color kPaleGrey{0.4f, 0.4f, 0.45f, 1.0f};  // the profile's quiet buttons
inline constexpr platform::Color kShade{0.02f, 0.04f, 0.08f, 0.72f};  // behind a level's card
inline constexpr platform::Color kMenuShade{0.02f, 0.04f, 0.08f,
                                            0.7f};  // behind the profile's panels

}  // namespace vondra::scenes::palette
