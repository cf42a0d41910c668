#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/sprite.h"
#include "scenes/cars/car_catalogue.h"

namespace vondra {
class UI_Manager;
}
namespace vondra::platform {
class AudioSource;
}

namespace vondra::scenes {

// How many levels each mode has, and how many buttons the level selection offers past level 1.
struct LevelCounts {
  int wash = 0;
  int stunt = 0;  // the race mode has as many
  int parking = 0;
  int buttons = 0;
};

// The pieces every part of the menu builder hangs its objects on.
struct MenuParts {
  platform::Scene& scene;
  UI_Manager& manager;
  platform::AudioSource& music;
  platform::GameObject& canvas;   // the panels
  platform::GameObject& overlay;  // loading screens and messages over the panels
  platform::GameObject& intro;    // the hold-to-start screen, over everything
};

// The garage set, a template under `holder`; the menu copies it into place when it starts.
platform::GameObject& buildGarageTemplate(platform::Scene& scene, platform::GameObject& holder);
// Hold-to-start screen, its loading bar and the engine-start panel with the meter.
void buildIntroScreens(MenuParts& parts);
// The main panel with Play, the sound switch, the links, the free-coins offer and quitting.
void buildMainPanel(MenuParts& parts);
// "Quit Vondra?" with Yes and No, which the keyboard's Escape opens over the main panel.
void buildQuitPrompt(MenuParts& parts);
// The coin balance in the corner; made after the panels so it is drawn over them.
void buildCoinBar(MenuParts& parts);
// The car models on the turntable, the showroom panel and the not-enough-coins message.
void buildShowroom(MenuParts& parts, const std::vector<ShowroomCar>& cars,
                   platform::Vec3 turntable);
// The loading overlays: after Play, between panels (with pictures), and the mode loading screen
// before a "Stunt" or "Parking" level, which it returns.
platform::GameObject& buildLoadingScreens(
    MenuParts& parts, std::vector<std::shared_ptr<platform::Sprite>> loadingPictures);
// Mode selection, the controls choice and the level selection, whose start button leads to
// `modeLoading` for the modes whose level scene that screen opens.
void buildModesAndLevels(MenuParts& parts, const LevelCounts& levels,
                         platform::GameObject& modeLoading);

}  // namespace vondra::scenes
