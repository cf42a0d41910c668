/*
 * Dresses the level screen for the stored game mode whenever the component is enabled. The mode's
 * text picks a look, and the look gives the heading and the colour for the sign and button
 * sprites. Those sprites are made on a mode's first showing and kept in paints_, so coming back to
 * a mode reuses them.
 */
#include "scenes/main_menu/level_mode_title.h"

#include "platform/core/engine.h"
#include "platform/store/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/stored_keys.h"

namespace vondra::scenes {

ModeLook modeLook(std::string_view mode) {
  if (mode == keys::ModeWash) return {"Car Wash levels", {0.2f, 0.55f, 0.9f, 1.0f}, ModeIcon::Wash};
  if (mode == keys::ModeStunt) return {"Stunt levels", {0.85f, 0.3f, 0.2f, 1.0f}, ModeIcon::Stunt};
  if (mode == keys::ModeParking)
    return {"Parking levels", {0.3f, 0.7f, 0.35f, 1.0f}, ModeIcon::Parking};
  if (mode == keys::ModeRace) return {"Race levels", {0.6f, 0.3f, 0.8f, 1.0f}, ModeIcon::Race};
  // An empty or unknown mode still gets a usable look, with a neutral heading and the Wash icon.
  return {"Choose a level", {0.96f, 0.55f, 0.1f, 1.0f}, ModeIcon::Wash};
}

const platform::TypeInfo& LevelModeTitle::staticType() {
  static const platform::TypeInfo type = platform::TypeBuilder<LevelModeTitle>("LevelModeTitle")
                                             .field("title", &LevelModeTitle::title)
                                             .field("sign", &LevelModeTitle::sign)
                                             .build();
  return type;
}

void LevelModeTitle::onEnable() {
  // Without settings the mode is empty, which leads to the fallback look.
  const std::string mode =
      engine().hasSettings() ? engine().settings().getString(keys::Mode, "") : std::string();
  const ModeLook look = modeLook(mode);
  if (title != nullptr) title->text = std::string(look.levelsTitle);
  auto found = paints_.find(mode);
  if (found == paints_.end())
    found = paints_.emplace(mode, Paint{signBoard(look.color), buttonFace(look.color)}).first;
  if (sign != nullptr) sign->sprite = found->second.board;
  for (platform::Image* face : faces)
    if (face != nullptr) face->sprite = found->second.face;
}

}  // namespace vondra::scenes
