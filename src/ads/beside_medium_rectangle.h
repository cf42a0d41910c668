#pragma once

#include <vector>

#include "platform/ads/ads_sdk.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/step_log.h"

namespace vondra {

// On a panel that calls up the medium rectangle (a result card, the loading screen, the level
// selection): each time the panel is shown it lays its pieces out clear of the rectangle, in
// whichever place the ad manager puts it, so nothing the player reads or presses lies under the
// ad (which takes every click on it).
//
// The panel is built for the rectangle on the left: its pieces in the right part of the
// 1280 x 720 reference layout (x from kClearOfLeftX). With the rectangle on the right they move
// across into the left part, as they are. With the rectangle in the middle the arrangement says
// where they go round it, in the columns left and right of it or along the foot below it.
// Without an ad manager no rectangle shows and the pieces stay as built.
//
// The pieces are the panel's direct children placed by their centre from the top-left corner
// (as the scene builders place them); only their places and sizes change, never whether they
// are shown, except for the card's second half "SideCard", shown only round a middle rectangle.
class BesideMediumRectangle : public platform::Component {
  VONDRA_COMPONENT(BesideMediumRectangle)
 public:
  enum class Arrangement {
    // A card with words and buttons: round a middle rectangle, the card ("Card") and its words
    // take the column on its left, the second half ("SideCard") and the buttons, row by row,
    // the column on its right; each at the height it was built at.
    Card,
    // A level selection: round a middle rectangle, the title heads the left column, the level
    // buttons (named by their number, or "Locked" and the number) fill the left column under
    // it and then the right column, in level order, and the other buttons stand in a row along
    // the foot.
    Tiles,
    // A screen with a few words: round a middle rectangle, everything in a row along the foot.
    Foot,
  };

  // Where the pieces of a panel built for the rectangle on the left begin, and how far they move
  // across with the rectangle on the right.
  static constexpr float kClearOfLeftX = 620.0f;
  static constexpr float kAcrossToTheLeft = -620.0f;

  Arrangement arrangement = Arrangement::Card;

  void onEnable() override;
  // Lays the pieces out for the place the rectangle takes now.
  void arrange();

 private:
  enum class Side { Left, Right, Middle };
  struct Piece {
    platform::Handle<platform::GameObject> object;
    platform::Vec2 centre;
    platform::Vec2 size;
  };

  static Side sideOf(platform::AdPosition place);
  void remember();
  void aroundTheMiddle(std::vector<Piece>& pieces);
  void cardAroundTheMiddle(std::vector<Piece>& pieces);
  void tilesAroundTheMiddle(std::vector<Piece>& pieces);
  void alongTheFoot(std::vector<Piece>& pieces);
  // In a row along the foot below the middle rectangle, in the order given.
  static void rowAlongTheFoot(const std::vector<Piece*>& row);

  std::vector<Piece> asBuilt_;
  bool remembered_ = false;
  platform::OneTimeLog faults_;
};

}  // namespace vondra
