#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace vondra::platform {
class AudioClip;
class AudioSource;
}  // namespace vondra::platform

namespace vondra {

// The profile menu's paint garage: a body-colour and a mirror-colour picker for the chosen car
// ("CurrentPlayerSelect"); a pick stores its palette index under "carBodyClr" or
// "carMirrorClr" followed by the car's index, and the car's CarPaint wears it.
class car_modification : public platform::Component {
  VONDRA_COMPONENT(car_modification)
 public:
  std::vector<platform::Color> car_clrs;
  std::vector<platform::Color> mirror_clrs;
  platform::GameObject* panel_mirror_color = nullptr;
  platform::GameObject* panel_car_color = nullptr;
  bool isCarcolor = false;
  bool isMirrorcolor = false;
  std::vector<std::shared_ptr<platform::AudioClip>> audio_clips;
  platform::AudioSource* audio_source = nullptr;

  void onUpdate() override;

  void Set_garage_env();
  void click_car_clr();
  void click_mirror_clr();
  void Set_car_colors(int a);
  void Set_mirror_colors(int a);
  void click_back();
  void Def_car_clr();
  void Def_mirror_clr();

 private:
  void click();
  void show(platform::GameObject* object, bool shown, const char* field);
  bool warnedMissing_ = false;
};

}  // namespace vondra
