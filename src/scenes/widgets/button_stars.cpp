/*
 * Builds a level button's star row and adds to the button a LevelButtonStars component holding the
 * mode, the level number, the row and both star pictures.
 */
#include "scenes/widgets/button_stars.h"

#include <utility>

#include "menu/level_button_stars.h"
#include "scenes/widgets/star_row.h"

namespace vondra::scenes {

LevelButtonStars& addLevelButtonStars(platform::Scene& scene, platform::GameObject& button,
                                      int levelNumber, std::string mode, platform::Vec2 centre,
                                      float starSize) {
  StarRow row = starRow(scene, button, "Stars", centre, starSize, starSize * 0.15f);
  // The row starts hidden; the component gets hold of it through `row` below.
  row.row->setActive(false);
  auto& stars = button.addComponent<LevelButtonStars>();
  stars.mode = std::move(mode);
  stars.levelNumber = levelNumber;
  stars.row = row.row;
  stars.stars = row.stars;
  stars.earned = starPicture(true);
  stars.unearned = starPicture(false);
  return stars;
}

}  // namespace vondra::scenes
