#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/step_log.h"

namespace vondra::platform {
class AudioClip;
class AudioSource;
class Image;
class Text;
}  // namespace vondra::platform

namespace vondra {

// The profile menu's car selection: pages through `cars` with their figures and price, buys a
// car with coins and chooses the one shown behind the menu ("CurrentPlayerSelect"). Cars the
// player owns here are kept under "car" followed by their index; car 0 is always owned.
class car_selection : public platform::Component {
  VONDRA_COMPONENT(car_selection)
 public:
  std::vector<platform::GameObject*> cars;
  std::vector<std::string> car_names;
  platform::Text* car_name_text = nullptr;
  std::vector<int> car_amount;
  platform::Text* amount = nullptr;
  int current_car = 0;
  int max_car = 0;
  platform::Image* img_boost = nullptr;
  platform::Image* img_top_speed = nullptr;
  platform::Image* img_handling = nullptr;
  platform::Image* img_brake = nullptr;
  platform::GameObject* buy_btn = nullptr;
  platform::GameObject* play = nullptr;
  platform::GameObject* lock_ing = nullptr;
  platform::GameObject* not_enogh_panel = nullptr;
  std::vector<std::shared_ptr<platform::AudioClip>> audio_clips;
  platform::AudioSource* audio_source = nullptr;
  // The live car selection; cleared when it goes.
  static inline car_selection* instance = nullptr;

  void onCreate() override;
  void onDestroy() override;

  void set_car_selection_env();
  void set_car_specs();
  void check_unlock(int car_index);
  void next_click();
  void prev_click();
  void buy_click();
  void close_not_enough();
  void select_click();
  void back_click();

 private:
  void click();
  bool owned(int car) const;
  bool hasCar(int car) const;
  void showOnly(int car);
  void step(int by);
  // Back to the main panel through the menu's cameras and panels.
  void returnToMenu();
  void show(platform::GameObject* object, bool shown, const char* field);
  void missing(const std::string& field);

  platform::OneTimeLog said_;
};

}  // namespace vondra
