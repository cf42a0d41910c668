#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace vondra::scenes {

// How the city looks: by day or by night, dry or in rain. It sits on the city's root and
// switches what the city holds, and the scene's sky and sun:
// - night: every street light's Light on, the headlights of the cars shown (objects tagged
//   "Headlight") on, the lamp glass glowing with a halo round each lamp
//   (`lampGlows`), the buildings' faces (`facades`) in their night pictures with windows lit, a
//   starry sky (`starrySky`, or `cloudyNightSky` in rain) and a dim, bluish sun (a moon);
// - rain: the falling rain (`rain`, round the main camera) and the puddles shown, roads and
//   pavements darker and bluer, a grey sky and a weaker sun.
// The city is built by day and dry; a copy of it shows its look when it is created. `sun` is the
// scene's sun; left unset, the first directional light of the scene is taken.
class CityLook : public platform::Component {
  VONDRA_COMPONENT(CityLook)
 public:
  // A surface rain changes: its colour dry and wet.
  struct WetSurface {
    std::shared_ptr<platform::Material> material;
    platform::Color dry{1.0f};
    platform::Color wet{1.0f};
  };
  // A building's face: its picture by day, and at night (when it glows with kFacadeGlow).
  struct Facade {
    std::shared_ptr<platform::Material> material;
    std::shared_ptr<platform::Texture> day;
    std::shared_ptr<platform::Texture> night;
  };

  platform::Light* sun = nullptr;
  std::vector<platform::Light*> streetLights;
  platform::GameObject* lampGlows = nullptr;
  platform::GameObject* rain = nullptr;
  platform::GameObject* puddles = nullptr;
  std::shared_ptr<platform::Material> sky;
  std::shared_ptr<platform::Material> lampGlass;
  std::shared_ptr<platform::Texture> starrySky;
  std::shared_ptr<platform::Texture> cloudyNightSky;
  std::vector<WetSurface> wetSurfaces;
  std::vector<Facade> facades;

  void setDay();
  void setNight();
  void setRain(bool on);
  // setRain(true) and setRain(false), for buttons and scripts.
  void startRain() { setRain(true); }
  void stopRain() { setRain(false); }

  bool night() const { return night_; }
  bool raining() const { return raining_; }

  void onCreate() override;

 private:
  void apply();
  platform::Light* theSun();

  bool night_ = false;
  bool raining_ = false;
};

}  // namespace vondra::scenes
