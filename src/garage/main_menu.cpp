/*
 * Runs the profile menu by switching panels and cameras on and off in answer to button presses,
 * with the settings store as the memory between them. At start a stored flag decides between
 * asking for a profile and going straight to the main panel; saving a profile takes the same road
 * through set_main_menu and set_car. Choosing a level stores it and raises isloading, after which
 * onUpdate fills the bar frame by frame and asks for the next scene. Unset scene references are
 * logged and skipped rather than followed.
 */
#include "garage/main_menu.h"

#include <string>

#include "garage/car_modification.h"
#include "garage/car_selection.h"
#include "garage/click_sound.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_settings.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/device/device.h"
#include "platform/store/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "state/stored_keys.h"
#include "state/stored_progress.h"

namespace vondra {

using platform::GameObject;

namespace {
constexpr float kLoadingStep = 0.004f;  // per frame: full on the 250th
constexpr int kMenuBuildIndex = 1;
constexpr const char* kAgreed = "true";
}  // namespace

const platform::TypeInfo& main_menu::staticType() {
  using M = main_menu;
  static const platform::TypeInfo type =
      platform::TypeBuilder<M>("main_menu")
          .op("Agree", &M::Agree)
          .op("save_profile", &M::save_profile)
          .op("Select_gender", &M::Select_gender)
          .op("set_main_menu", &M::set_main_menu)
          .op("set_car", &M::set_car)
          .op("click_select_car", &M::click_select_car)
          .op("click_garage", &M::click_garage)
          .op("Click_setting", &M::Click_setting)
          .op("close_setting", &M::close_setting)
          .op("click_audio", &M::click_audio)
          .op("click_Mute", &M::click_Mute)
          .op("RateUs", &M::RateUs)
          .op("More", &M::More)
          .op("PrivacyPolicy", &M::PrivacyPolicy)
          .op("Exit", &M::Exit)
          .op("Next_click", &M::Next_click)
          .op("set_level_selection", &M::set_level_selection)
          .op("Level_selection_back", &M::Level_selection_back)
          .op("SaveSelectedLevel", &M::SaveSelectedLevel)
          .field("Main_camera", &M::Main_camera)
          .field("Car_camera", &M::Car_camera)
          .field("audio_source", &M::audio_source)
          .field("Panel_Profile", &M::Panel_Profile)
          .field("p_name", &M::p_name)
          .field("Selected_Gender", &M::Selected_Gender)
          .field("Written_name_text", &M::Written_name_text)
          .field("name_req", &M::name_req)
          .field("gender_req", &M::gender_req)
          .field("Panel_header", &M::Panel_header)
          .field("Player_name", &M::Player_name)
          .field("Gender_image", &M::Gender_image)
          .field("Cash_text", &M::Cash_text)
          .field("Panel_Main_menu", &M::Panel_Main_menu)
          .field("Panel_car_selcetion", &M::Panel_car_selcetion)
          .field("Panel_garage", &M::Panel_garage)
          .field("Panel_loading", &M::Panel_loading)
          .field("Setting_panel", &M::Setting_panel)
          .field("Loading_filler", &M::Loading_filler)
          .field("Loading_percentage", &M::Loading_percentage)
          .field("Panel_level_selection", &M::Panel_level_selection)
          .field("level_buttons", &M::level_buttons)
          .field("Announcement", &M::Announcement)
          .scalar("isloading", &M::isloading)
          .build();
  return type;
}

// ---- guards ----

void main_menu::missing(const char* field) {
  said_.write(*this, std::string(field) + " is not set; step skipped");
}

// A null object is reported by its field name and passed over, so the remaining steps of the
// calling method still run.
void main_menu::show(GameObject* object, bool shown, const char* field) {
  if (object == nullptr) {
    missing(field);
    return;
  }
  object->setActive(shown);
}

// A count of 0 also gives 0, which is no valid index then, so callers check that their list has
// entries first. With 2 entries a stored 1 comes back as it is, while 2 or -1 becomes 0.
int main_menu::genderIndex(std::size_t count, const char* field) {
  const int stored = engine().settings().getInt(keys::Gender, 0);
  if (stored >= 0 && static_cast<std::size_t>(stored) < count) return stored;
  // The stored value stays: only what is shown falls back.
  engine().log().write("main_menu: Gender " + std::to_string(stored) + " is outside the " +
                       std::to_string(count) + " entries of " + field + "; entry 0 shown");
  return 0;
}

void main_menu::click() {
  playClick(audio_clips, audio_source);
}

void main_menu::setIdle() {
  if (Main_camera == nullptr) {
    missing("Main_camera");
    return;
  }
  if (auto* animator = Main_camera->getComponent<platform::Animator>())
    animator->setBool("idle", true);
  else
    missing("Main_camera's animator");
}

// ---- start and frames ----

void main_menu::onStart() {
  // The options panel in set_controls sets the time scale to 0; the menu starts at normal speed
  // whatever was set before.
  engine().time().timeScale = 1.0f;
  engine().service<platform::Device>().screenNeverSleeps = true;
  platform::Settings& settings = engine().settings();
  // The comparison is with the exact text "true", so any other stored value brings the notice up.
  if (settings.getString(keys::Privacy) != kAgreed) show(Announcement, true, "Announcement");
  setIdle();
  if (Cash_text != nullptr)
    Cash_text->text = std::to_string(settings.getInt(keys::Score, 500));
  else
    missing("Cash_text");
  // save_profile sets this flag after it has stored the name, so a nonzero value means the profile
  // panel can be passed over.
  if (settings.getInt(keys::IsGameStart, 0) != 0) {
    set_main_menu();
    set_car();
    setIdle();
  } else {
    show(Panel_Profile, true, "Panel_Profile");
  }
}

void main_menu::onUpdate() {
  // save_profile takes the name from this label, not from the input field directly.
  if (p_name != nullptr && Written_name_text != nullptr) Written_name_text->text = p_name->text();
  if (isloading) {
    if (Loading_filler != nullptr) {
      // The image itself holds the progress: its fill is read back and raised by one step, with no
      // counter beside it. Without Loading_filler nothing advances and the scene is not loaded.
      Loading_filler->setFillAmount(Loading_filler->fillAmount() + kLoadingStep);
      const float fill = Loading_filler->fillAmount();
      // The cast drops the fraction: a fill of 0.256 is shown as 25.
      if (Loading_percentage != nullptr)
        Loading_percentage->text = std::to_string(static_cast<int>(fill * 100.0f));
      if (fill == 1.0f) {
        if (Loading_percentage != nullptr) Loading_percentage->text = "98 %";
        engine().loadScene(kMenuBuildIndex);
      }
    } else {
      missing("Loading_filler");
    }
  }
  // Reading the stored score each frame lets a change made elsewhere appear without anyone telling
  // the menu. An unset Cash_text is passed over quietly here because onStart has already reported
  // it.
  if (Cash_text != nullptr)
    Cash_text->text = std::to_string(engine().settings().getInt(keys::Score, 0));
}

// ---- profile ----

void main_menu::Agree() {
  engine().settings().setString(keys::Privacy, kAgreed);
}

// Nothing is stored unless both a gender and a name are present. The gender index itself was
// stored earlier, by Select_gender; here its label only serves as proof that a choice was made.
void main_menu::save_profile() {
  click();
  if (Selected_Gender == nullptr || Written_name_text == nullptr) {
    missing(Selected_Gender == nullptr ? "Selected_Gender" : "Written_name_text");
    return;
  }
  // The mirror of the name field is brought up to date first, so a name typed in this very
  // frame is the one saved.
  if (p_name != nullptr) Written_name_text->text = p_name->text();
  // The stored Gender could not answer this: a missing one reads as 0, which is also the index of
  // the first choice.
  const bool hasGender = !Selected_Gender->text.empty();
  const bool hasName = !Written_name_text->text.empty();
  if (hasGender && hasName) {
    platform::Settings& settings = engine().settings();
    // Saved as one: a crash must not leave a profile marked saved without its name, or a name
    // whose profile the next start asks for again.
    settings.writeTogether([&] {
      // Must come before set_main_menu, which reads PlayerName back from the settings to fill the
      // header.
      settings.setString(keys::PlayerName, Written_name_text->text);
      show(Panel_Profile, false, "Panel_Profile");
      set_main_menu();
      set_car();
      setIdle();
      settings.setInt(keys::IsGameStart, 1);
    });
    return;
  }
  // The two are tested separately, so a form left wholly empty shows both notes.
  if (!hasGender) show(gender_req, true, "gender_req");
  if (!hasName) show(name_req, true, "name_req");
}

void main_menu::Select_gender(int b) {
  click();
  // Stored before the label is looked at, so the choice is kept even when there is no text to show
  // for it. genderIndex below reads this same value back: with 2 entries, a b of 5 is stored as 5
  // but shown as entry 0.
  engine().settings().setInt(keys::Gender, b);
  if (Selected_Gender == nullptr) {
    missing("Selected_Gender");
    return;
  }
  if (Gender.empty()) {
    missing("Gender");
    return;
  }
  Selected_Gender->text = Gender[static_cast<std::size_t>(genderIndex(Gender.size(), "Gender"))];
}

// Fills the header from the settings before showing it, so the name and gender must be stored by
// the time this is called. It can be called again; each call reads both afresh.
void main_menu::set_main_menu() {
  engine().log().write("main_menu");
  platform::Settings& settings = engine().settings();
  if (Player_name != nullptr)
    Player_name->text = settings.getString(keys::PlayerName, keys::DefaultPlayerName);
  else
    missing("Player_name");
  if (Gender_image != nullptr && !Gender_Sprite.empty())
    Gender_image->sprite =
        Gender_Sprite[static_cast<std::size_t>(genderIndex(Gender_Sprite.size(), "Gender_Sprite"))];
  else
    missing(Gender_image == nullptr ? "Gender_image" : "Gender_Sprite");
  show(Panel_Main_menu, true, "Panel_Main_menu");
  show(Panel_header, true, "Panel_header");
}

void main_menu::set_car() {
  auto* selection = getComponent<car_selection>();
  if (selection == nullptr) {
    missing("car_selection");
    return;
  }
  // Every car is hidden first, so that at most the chosen one is left showing behind the menu.
  for (GameObject* car : selection->cars) {
    if (car != nullptr) car->setActive(false);
    engine().log().write("okkkkk");
  }
  // An index outside the list falls back to car 0 for display only; the stored value is not
  // rewritten.
  int index = engine().settings().getInt(keys::CurrentPlayerSelect, 0);
  if (index < 0 || static_cast<std::size_t>(index) >= selection->cars.size()) {
    engine().log().write("main_menu: CurrentPlayerSelect " + std::to_string(index) +
                         " is outside the " + std::to_string(selection->cars.size()) +
                         " cars; car 0 shown");
    index = 0;
  }
  // The list can still be empty here: the index has then fallen back to 0, which would not be a
  // valid entry.
  if (!selection->cars.empty() && selection->cars[static_cast<std::size_t>(index)] != nullptr)
    selection->cars[static_cast<std::size_t>(index)]->setActive(true);
  engine().log().write("main Menu Car select" + std::to_string(index));
}

// ---- panels ----

void main_menu::click_select_car() {
  click();
  show(Panel_Main_menu, false, "Panel_Main_menu");
  show(Panel_car_selcetion, true, "Panel_car_selcetion");
  show(Main_camera, false, "Main_camera");
  show(Car_camera, true, "Car_camera");
  // The panel and the car camera are switched before car_selection sets up its view.
  if (auto* selection = getComponent<car_selection>())
    selection->set_car_selection_env();
  else
    missing("car_selection");
}

// Swaps the cameras as click_select_car does, but hands over to car_modification.
void main_menu::click_garage() {
  click();
  show(Panel_Main_menu, false, "Panel_Main_menu");
  show(Panel_garage, true, "Panel_garage");
  show(Main_camera, false, "Main_camera");
  show(Car_camera, true, "Car_camera");
  if (auto* garage = getComponent<car_modification>())
    garage->Set_garage_env();
  else
    missing("car_modification");
}

void main_menu::Click_setting() {
  click();
  show(Setting_panel, true, "Setting_panel");
}

void main_menu::close_setting() {
  click();
  show(Setting_panel, false, "Setting_panel");
}

void main_menu::click_audio() {
  click();
  engine().service<platform::AudioSettings>().volume = 1.0f;
  engine().settings().setString(keys::Audio, keys::On);
}

// Changes the live volume and the stored choice together, as click_audio does, but plays no click.
void main_menu::click_Mute() {
  engine().service<platform::AudioSettings>().volume = 0.0f;
  engine().settings().setString(keys::Audio, keys::Off);
}

void main_menu::RateUs() {
  click();
  engine().service<platform::Device>().openURL(RateUsLink);
}

void main_menu::More() {
  click();
  engine().service<platform::Device>().openURL(MoreGamesLink);
}

void main_menu::PrivacyPolicy() {
  click();
  engine().service<platform::Device>().openURL(PrivacyLink);
}

void main_menu::Exit() {
  click();
  engine().service<platform::Device>().quit();
}

// ---- level selection ----

void main_menu::Next_click() {
  click();
  show(Panel_Main_menu, false, "Panel_Main_menu");
  show(Panel_header, false, "Panel_header");
  show(Panel_level_selection, true, "Panel_level_selection");
  // Worked out anew at each opening, so a level unlocked since the last visit becomes pressable.
  set_level_selection();
}

// Buttons count from 0 and levels from 1: button 0 is level 1, which is open without asking the
// store, and button 3 depends on whether level 4 is unlocked.
void main_menu::set_level_selection() {
  const platform::Settings& settings = engine().settings();
  for (std::size_t i = 0; i < level_buttons.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    const bool open = n == 1 || isLevelUnlocked(settings, keys::LevelPrefix, n);
    if (level_buttons[i] != nullptr)
      level_buttons[i]->interactable = open;
    else
      missing("level_buttons entry");
    if (!open) engine().log().write(std::to_string(n) + "button");
  }
}

// Undoes Next_click: the header was hidden there along with the main panel, so both come back.
void main_menu::Level_selection_back() {
  click();
  show(Panel_level_selection, false, "Panel_level_selection");
  show(Panel_Main_menu, true, "Panel_Main_menu");
  show(Panel_header, true, "Panel_header");
}

// The level is stored before isloading is raised, so it is already in the settings when onUpdate
// asks for the scene.
void main_menu::SaveSelectedLevel(int a) {
  click();
  engine().settings().setString(keys::Level, std::to_string(a));
  show(Panel_level_selection, false, "Panel_level_selection");
  show(Panel_loading, true, "Panel_loading");
  isloading = true;
}

}  // namespace vondra
