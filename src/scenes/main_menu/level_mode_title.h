#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"
#include "scenes/widgets/menu_pictures.h"

namespace vondra::platform {
class Image;
class Text;
}  // namespace vondra::platform

namespace vondra::scenes {

// How the menu shows a mode: its colour and picture on the mode's card, and the title its level
// selection carries.
struct ModeLook {
  std::string_view levelsTitle;
  platform::Color color;
  ModeIcon icon;
};
// For a mode as stored under "Mode"; any other text gives the plain "Choose a level" look.
ModeLook modeLook(std::string_view mode);

// On the level selection: each time the panel opens it names the stored mode on its title sign
// and paints the sign and the open level buttons in the mode's colour, so the "Stunt" and "Race"
// grids, which hold the same levels, cannot be taken for each other.
class LevelModeTitle : public platform::Component {
  VONDRA_COMPONENT(LevelModeTitle)
 public:
  platform::Text* title = nullptr;
  platform::Image* sign = nullptr;
  std::vector<platform::Image*> faces;  // the open level buttons' pictures

  void onEnable() override;

 private:
  struct Paint {
    std::shared_ptr<platform::Sprite> board;
    std::shared_ptr<platform::Sprite> face;
  };
  std::map<std::string, Paint, std::less<>> paints_;
};

}  // namespace vondra::scenes
