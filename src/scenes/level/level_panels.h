#pragma once

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"
#include "scenes/widgets/palette.h"

namespace vondra::platform {
class DrivingControls;
}

namespace vondra::scenes {

// Interface pieces the level scenes and the racing scene both show, in the 1280 x 720
// reference layout with positions as centres from the top-left corner.

// The colours their panels are drawn in: the interface's palette.
namespace level_colours = palette;

// A button with a rounded face of `face`.
platform::GameObject& colourButton(platform::Scene& scene, platform::GameObject& parent,
                                   std::string name, platform::Vec2 centre, platform::Vec2 size,
                                   std::string text, const platform::Color& face);

// The level's Help button, at the top of the column of the level's own buttons on the left; the
// help it brings up opens beside it.
inline constexpr platform::Vec2 kHelpCentre{80.0f, 250.0f};
inline constexpr platform::Vec2 kHelpSize{110.0f, 64.0f};

// The middle of a card on a panel that calls up the medium rectangle, as built: in the right
// part of the layout, clear of the rectangle on the left. The panel's BesideMediumRectangle
// moves it clear of the rectangle wherever else the ad manager puts it.
inline constexpr float kBesideAdX = 950.0f;

// A shaded screen with a card centred across at `centreX` and `title` on it, hidden.
platform::GameObject& titledCard(platform::Scene& scene, platform::GameObject& parent,
                                 std::string name, std::string title,
                                 const platform::Color& titleColor, float centreX = 640.0f);
// The same for a panel that calls up the medium rectangle: the card at kBesideAdX, a second
// half ("SideCard") for its buttons when the rectangle stands in the middle, and the panel kept
// clear of the rectangle. Its words and buttons go at kBesideAdX too.
platform::GameObject& titledCardBesideAd(platform::Scene& scene, platform::GameObject& parent,
                                         std::string name, std::string title,
                                         const platform::Color& titleColor);

// The "Loading" screen with its ad, hidden.
platform::GameObject& loadingPanel(platform::Scene& scene, platform::GameObject& parent);

// What the level selections of the modes differ in.
struct LevelSelectionLayout {
  std::string title;
  int levelCount = 0;
  std::string playText;
  std::string homeOperation;  // the director's operation back to the menu
};

// The level selection's objects the director shows and hides.
struct LevelSelection {
  platform::GameObject* panel = nullptr;
  std::vector<platform::GameObject*> open;    // level 2 first
  std::vector<platform::GameObject*> locked;  // with a padlock, in the same places
  platform::GameObject* play = nullptr;       // hidden until a level is chosen
};

// The hidden "LevelSelection" panel under `parent`: level 1's button, always open, then every
// other level an open and a locked button in the same place, in rows of four, then the play and
// home buttons; every button is bound to `director` ("SaveSelectedLevel", "nextlevel" and the
// home operation). It calls up the medium rectangle and keeps clear of it.
LevelSelection buildLevelSelectionPanel(platform::Scene& scene, platform::GameObject& parent,
                                        platform::Component& director,
                                        const LevelSelectionLayout& layout);

// "Reset car": the player's car (tag "Player") back on the road where it last drove well, at
// once, for a car wedged somewhere.
platform::GameObject& resetCarButton(platform::Scene& scene, platform::GameObject& panel,
                                     platform::Vec2 centre);

// The pedals on the right, the steering buttons on the left and the hidden steering wheel, on
// `canvas` with the DrivingControls they belong to.
platform::DrivingControls& addDrivingButtons(platform::Scene& scene, platform::GameObject& canvas);

}  // namespace vondra::scenes
