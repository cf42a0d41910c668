/*
 * Lays out a screen's pieces so that they stay clear of the medium rectangle ad. Positions and
 * sizes are recorded once, on the first run, so nothing may move the pieces before then; each run
 * starts from a copy of that record and so does not drift. The ad's place, asked from AdsManager,
 * is reduced to a side: left keeps the layout as built, right shifts the pieces across, and the
 * middle hands them to one of three arrangements. These change only the copies, which are written
 * back to the UiRects at the end.
 */
#include "ads/beside_medium_rectangle.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string>

#include "ads/ads_manager.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_rect.h"

namespace vondra {

using platform::GameObject;
using platform::Vec2;

namespace {

// The 300 x 250 rectangle on the 360-unit-tall screen the reference layout stands for, in the
// middle of the layout: x 340..940, y 110..610.
constexpr float kAdWidth = 600.0f;
constexpr float kAdHeight = 500.0f;
constexpr float kAdLeft = (platform::kReferenceWidth - kAdWidth) * 0.5f;
// With a 1280 x 720 reference and y growing downwards: (720 + 500) / 2 = 610.
constexpr float kAdBottom = (platform::kReferenceHeight + kAdHeight) * 0.5f;
// The columns either side of it, and the band below it.
constexpr float kMargin = 15.0f;
// 340 - 30 = 310 wide, centred on x 170 and 1110; a piece inside gets 290.
constexpr float kColumnWidth = kAdLeft - 2.0f * kMargin;
constexpr float kLeftColumnX = kAdLeft * 0.5f;
constexpr float kRightColumnX = platform::kReferenceWidth - kAdLeft * 0.5f;
constexpr float kInColumn = kColumnWidth - 20.0f;  // a piece's room inside a column
constexpr float kFootY = (kAdBottom + platform::kReferenceHeight) * 0.5f;
// 720 - 610 - 10 = 100, centred on y 665, so 5 units stay clear above and below.
constexpr float kFootHeight = platform::kReferenceHeight - kAdBottom - 10.0f;
constexpr float kGap = 10.0f;
// Level buttons round the middle: two abreast in each column, the left one under the title.
constexpr float kTileStep = 110.0f;
constexpr float kTitleTop = 118.0f;  // clear of the banner strip
constexpr float kTitleHeight = 120.0f;
constexpr float kLeftTilesFirstY = 300.0f;
constexpr float kRightTilesFirstY = 235.0f;  // below the HUD row's coins
// Also the fourth right row: 235, 345, 455, 565. The left column has 300, 410 and 520, so there
// are 6 + 8 = 14 places.
constexpr float kLastTileY = 565.0f;
constexpr float kTileXs[] = {-75.0f, 75.0f};  // from a column's middle

// A level button's number: "7" and "Locked7" are both 7; 0 for anything else.
int levelNumberOf(const std::string& name) {
  std::string digits = name.rfind("Locked", 0) == 0 ? name.substr(6) : name;
  // Four digits at most keep std::stoi in range: "12345" gives 0, as does a bare "Locked".
  if (digits.empty() || digits.size() > 4) return 0;
  // std::isdigit is undefined for most negative values, hence the cast.
  for (char c : digits)
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
  return std::stoi(digits);
}

bool isControl(const GameObject& object) {
  return object.getComponent<platform::Button>() != nullptr;
}

}  // namespace

const platform::TypeInfo& BesideMediumRectangle::staticType() {
  static const platform::TypeInfo type =
      platform::TypeBuilder<BesideMediumRectangle>("BesideMediumRectangle")
          .op("arrange", &BesideMediumRectangle::arrange)
          .build();
  return type;
}

void BesideMediumRectangle::onEnable() {
  arrange();
}

BesideMediumRectangle::Side BesideMediumRectangle::sideOf(platform::AdPosition place) {
  switch (place) {
    case platform::AdPosition::TopLeft:
    case platform::AdPosition::BottomLeft:
      return Side::Left;
    case platform::AdPosition::TopRight:
    case platform::AdPosition::BottomRight:
      return Side::Right;
    case platform::AdPosition::Top:
    case platform::AdPosition::Bottom:
    case platform::AdPosition::Center:
      break;
  }
  return Side::Middle;
}

void BesideMediumRectangle::remember() {
  if (remembered_) return;
  // Children added after the first run are not in the record, so arrange does not move them.
  remembered_ = true;
  for (GameObject* child : gameObject().children()) {
    const auto* rect = child->getComponent<platform::UiRect>();
    if (rect == nullptr || rect->anchor != platform::UiRect::Anchor::TopLeft ||
        rect->pivot != Vec2{0.5f, 0.5f})
      continue;  // not placed by its centre: left where it is
    asBuilt_.push_back({child->handle(), rect->position, rect->size});
  }
}

void BesideMediumRectangle::arrange() {
  remember();
  // Without a manager the built layout stays, which is the one for an ad on the left.
  const Side side = AdsManager::Instance != nullptr
                        ? sideOf(AdsManager::Instance->mediumRectanglePlace())
                        : Side::Left;
  // Dead pieces are dropped here; the arrangements dereference the handles without testing them.
  std::vector<Piece> pieces;
  for (const Piece& piece : asBuilt_)
    if (piece.object.get() != nullptr) pieces.push_back(piece);
  if (side == Side::Right)
    for (Piece& piece : pieces) piece.centre.x += kAcrossToTheLeft;
  if (side == Side::Middle) aroundTheMiddle(pieces);
  // Every piece is written, moved or not, which brings back the built sizes and places after a
  // middle layout.
  for (const Piece& piece : pieces) {
    auto* rect = piece.object.get()->getComponent<platform::UiRect>();
    rect->position = piece.centre;
    rect->size = piece.size;
  }
  if (GameObject* second = gameObject().findChild("SideCard"))
    second->setActive(side == Side::Middle);
}

void BesideMediumRectangle::aroundTheMiddle(std::vector<Piece>& pieces) {
  switch (arrangement) {
    case Arrangement::Card:
      cardAroundTheMiddle(pieces);
      return;
    case Arrangement::Tiles:
      tilesAroundTheMiddle(pieces);
      return;
    case Arrangement::Foot:
      alongTheFoot(pieces);
      return;
  }
}

void BesideMediumRectangle::cardAroundTheMiddle(std::vector<Piece>& pieces) {
  // The buttons in the rows they were built in, each row across the right column.
  std::map<int, std::vector<Piece*>> rows;
  for (Piece& piece : pieces) {
    GameObject& object = *piece.object.get();
    if (object.name == "Card" || object.name == "SideCard") {
      piece.centre.x = object.name == "Card" ? kLeftColumnX : kRightColumnX;
      piece.size.x = kColumnWidth;
    } else if (isControl(object)) {
      // Rounding puts y 199.8 and 200.2 in one row. An entry is created only with a piece in it,
      // so no row is empty and count below is at least 1.
      rows[static_cast<int>(std::lround(piece.centre.y))].push_back(&piece);
    } else {
      piece.centre.x = kLeftColumnX;
      piece.size.x = std::min(piece.size.x, kInColumn);
    }
  }
  for (auto& [y, row] : rows) {
    std::sort(row.begin(), row.end(),
              [](const Piece* a, const Piece* b) { return a->centre.x < b->centre.x; });
    const float count = static_cast<float>(row.size());
    // Two buttons get (290 - 10) / 2 = 140 each. Built 200 and 100 wide, they become 140 and 100,
    // the group runs from x 985 to 1235, and the centres are 1055 and 1185.
    const float room = (kInColumn - kGap * (count - 1.0f)) / count;
    float width = 0.0f;
    for (Piece* piece : row) width += std::min(piece->size.x, room);
    float x = kRightColumnX - (width + kGap * (count - 1.0f)) * 0.5f;
    for (Piece* piece : row) {
      piece->size.x = std::min(piece->size.x, room);
      piece->centre.x = x + piece->size.x * 0.5f;
      x += piece->size.x + kGap;
    }
  }
}

void BesideMediumRectangle::tilesAroundTheMiddle(std::vector<Piece>& pieces) {
  // The places round the rectangle, in order: the left column under the title, then the right.
  std::vector<Vec2> places;
  for (float y = kLeftTilesFirstY; y <= kLastTileY; y += kTileStep)
    for (float dx : kTileXs) places.push_back({kLeftColumnX + dx, y});
  for (float y = kRightTilesFirstY; y <= kLastTileY; y += kTileStep)
    for (float dx : kTileXs) places.push_back({kRightColumnX + dx, y});

  std::map<int, std::vector<Piece*>> tiles;  // by level number; open and locked share a place
  std::vector<Piece*> inFoot;
  for (Piece& piece : pieces) {
    GameObject& object = *piece.object.get();
    const int number = levelNumberOf(object.name);
    if (number > 0 && isControl(object)) {
      tiles[number].push_back(&piece);
    } else if (isControl(object)) {
      inFoot.push_back(&piece);
    } else {
      // Any piece that is not a button gets this same spot, centred on y 178, even if its name is
      // a number.
      piece.centre = {kLeftColumnX, kTitleTop + kTitleHeight * 0.5f};
      piece.size = {kInColumn, kTitleHeight};
    }
  }
  std::size_t next = 0;
  for (auto& [number, both] : tiles) {
    // The map runs in ascending level number, so with 15 levels the highest is the one left at its
    // built place.
    if (next >= places.size()) {
      faults_.write(engine().log(), "BesideMediumRectangle: more levels on " + gameObject().name +
                                        " than places round the medium rectangle");
      break;
    }
    for (Piece* piece : both) piece->centre = places[next];
    // Once per number, not per piece, so an open button and its locked twin keep one place.
    ++next;
  }
  // The rest in a row along the foot, as they stood from left to right.
  std::sort(inFoot.begin(), inFoot.end(),
            [](const Piece* a, const Piece* b) { return a->centre.x < b->centre.x; });
  rowAlongTheFoot(inFoot);
}

void BesideMediumRectangle::alongTheFoot(std::vector<Piece>& pieces) {
  std::vector<Piece*> row;
  for (Piece& piece : pieces) row.push_back(&piece);
  std::sort(row.begin(), row.end(),
            [](const Piece* a, const Piece* b) { return a->centre.x < b->centre.x; });
  rowAlongTheFoot(row);
}

void BesideMediumRectangle::rowAlongTheFoot(const std::vector<Piece*>& row) {
  constexpr float kSpacing = 3.0f * kGap;
  // size() is unsigned, so size() - 1 would wrap for an empty row.
  float width = row.empty() ? 0.0f : kSpacing * static_cast<float>(row.size() - 1);
  for (const Piece* piece : row) width += piece->size.x;
  // Pieces 200 and 300 wide take 200 + 30 + 300 = 530, so the row starts at 640 - 265 = 375 with
  // centres at 475 and 755. Widths are not shrunk; only heights are capped.
  float x = platform::kReferenceWidth * 0.5f - width * 0.5f;
  for (Piece* piece : row) {
    piece->size.y = std::min(piece->size.y, kFootHeight);
    piece->centre = {x + piece->size.x * 0.5f, kFootY};
    x += piece->size.x + kSpacing;
  }
}

}  // namespace vondra
