#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/step_log.h"
#include "platform/render/sprite.h"

namespace vondra::platform {
class AudioClip;
class AudioSource;
class Button;
class Image;
class InputField;
class Text;
}  // namespace vondra::platform

namespace vondra {

// The profile menu: the profile asked for on the first run, the privacy notice until it is
// agreed, then the main panel with the player's name, gender picture and coins, the car behind
// it, and the ways on to the car selection, the paint garage, the settings, the level
// selection with its loading bar, the links and the exit. It shares its object with
// car_selection and car_modification, which it reaches there.
class main_menu : public platform::Component {
  VONDRA_COMPONENT(main_menu)
 public:
  platform::GameObject* Main_camera = nullptr;
  platform::GameObject* Car_camera = nullptr;
  std::vector<std::shared_ptr<platform::AudioClip>> audio_clips;
  platform::AudioSource* audio_source = nullptr;
  platform::GameObject* Panel_Profile = nullptr;
  platform::InputField* p_name = nullptr;
  std::vector<std::string> Gender;
  platform::Text* Selected_Gender = nullptr;
  platform::Text* Written_name_text = nullptr;
  platform::GameObject* name_req = nullptr;
  platform::GameObject* gender_req = nullptr;
  platform::GameObject* Panel_header = nullptr;
  platform::Text* Player_name = nullptr;
  std::vector<std::shared_ptr<platform::Sprite>> Gender_Sprite;
  platform::Image* Gender_image = nullptr;
  platform::Text* Cash_text = nullptr;
  platform::GameObject* Panel_Main_menu = nullptr;
  platform::GameObject* Panel_car_selcetion = nullptr;
  platform::GameObject* Panel_garage = nullptr;
  platform::GameObject* Panel_loading = nullptr;
  platform::GameObject* Setting_panel = nullptr;
  platform::Image* Loading_filler = nullptr;
  platform::Text* Loading_percentage = nullptr;
  bool isloading = false;
  platform::GameObject* Panel_level_selection = nullptr;
  std::vector<platform::Button*> level_buttons;
  platform::GameObject* Announcement = nullptr;

  // The pages RateUs, More and PrivacyPolicy open; set by the scene.
  std::string RateUsLink;
  std::string MoreGamesLink;
  std::string PrivacyLink;

  void onStart() override;
  void onUpdate() override;

  void Agree();
  void save_profile();
  void Select_gender(int b);
  void set_main_menu();
  void set_car();
  void click_select_car();
  void click_garage();
  void Click_setting();
  void close_setting();
  void click_audio();
  void click_Mute();
  void RateUs();
  void More();
  void PrivacyPolicy();
  void Exit();
  void Next_click();
  void set_level_selection();
  void Level_selection_back();
  void SaveSelectedLevel(int a);

 private:
  void click();
  void setIdle();
  void show(platform::GameObject* object, bool shown, const char* field);
  // The stored gender index, or 0 (with one log line) when `count` entries do not reach it.
  int genderIndex(std::size_t count, const char* field);
  void missing(const char* field);

  platform::OneTimeLog said_;
};

}  // namespace vondra
