#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace vondra::platform {
class Image;
class Sprite;
}  // namespace vondra::platform

namespace vondra {

// The stars a level has earned, on its button in a level selection: each time the button is
// shown, as many gold stars as are stored for its level and mode, the rest dim; the row stays
// hidden while the level has none (a store from before stars shows no row at all).
class LevelButtonStars : public platform::Component {
  VONDRA_COMPONENT(LevelButtonStars)
 public:
  std::string mode;  // "Wash", "Stunt", "Parking" or "Race"; empty: the stored "Mode"
  int levelNumber = 1;
  platform::GameObject* row = nullptr;  // holds the stars
  std::vector<platform::Image*> stars;  // left to right
  std::shared_ptr<platform::Sprite> earned;
  std::shared_ptr<platform::Sprite> unearned;

  void onEnable() override;
  // Reads the store again (the mode may have changed while the button was shown).
  void refresh();
  int starsShown() const { return shown_; }

 private:
  int shown_ = 0;
};

}  // namespace vondra
