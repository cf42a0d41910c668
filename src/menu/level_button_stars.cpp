/*
 * Reads how many stars are stored for one level and mode, keeps the number in shown_, and sets the
 * row and its star pictures from it whenever the button is enabled or refresh is called.
 */
#include "menu/level_button_stars.h"

#include "platform/core/engine.h"
#include "platform/store/settings.h"
#include "platform/ui/image.h"
#include "state/stored_keys.h"
#include "state/stored_stars.h"

namespace vondra {

const platform::TypeInfo& LevelButtonStars::staticType() {
  using L = LevelButtonStars;
  static const platform::TypeInfo type = [] {
    platform::TypeInfo info = platform::TypeBuilder<L>("LevelButtonStars")
                                  .op("refresh", &L::refresh)
                                  .field("row", &L::row)
                                  .scalar("levelNumber", &L::levelNumber)
                                  .build();
    // Reports the count found by the last refresh; it does not read the store again.
    info.scalars.push_back(
        {"shown", platform::ScalarFieldInfo::Kind::Int, [](const platform::Component& c) {
           return static_cast<double>(static_cast<const L&>(c).starsShown());
         }});
    return info;
  }();
  return type;
}

void LevelButtonStars::onEnable() {
  refresh();
}

void LevelButtonStars::refresh() {
  const platform::Settings& settings = engine().settings();
  const std::string chosen = mode.empty() ? settings.getString(keys::Mode, "") : mode;
  shown_ = chosen.empty() ? 0 : storedStars(settings, chosen, levelNumber);
  if (row != nullptr) row->setActive(shown_ > 0);
  // With a count of 2 and three pictures, indexes 0 and 1 get the earned sprite and index 2 the
  // unearned one.
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (stars[i] != nullptr) stars[i]->sprite = static_cast<int>(i) < shown_ ? earned : unearned;
}

}  // namespace vondra
