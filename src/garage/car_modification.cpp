/*
 * Runs the two colour pickers and stores what is picked. The click handlers only record which
 * picker is wanted; onUpdate puts that choice on the panels every frame. A pick is written to the
 * settings for the car chosen at that moment, and click_back hands the screen to the main_menu on
 * the same object.
 */
#include "garage/car_modification.h"

#include <string>
#include <utility>

#include "garage/click_sound.h"
#include "garage/main_menu.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/store/settings.h"
#include "state/stored_keys.h"

namespace vondra {

using platform::GameObject;

const platform::TypeInfo& car_modification::staticType() {
  using C = car_modification;
  static const platform::TypeInfo type = platform::TypeBuilder<C>("car_modification")
                                             .op("Set_garage_env", &C::Set_garage_env)
                                             .op("click_car_clr", &C::click_car_clr)
                                             .op("click_mirror_clr", &C::click_mirror_clr)
                                             .op("Set_car_colors", &C::Set_car_colors)
                                             .op("Set_mirror_colors", &C::Set_mirror_colors)
                                             .op("click_back", &C::click_back)
                                             .op("Def_car_clr", &C::Def_car_clr)
                                             .op("Def_mirror_clr", &C::Def_mirror_clr)
                                             .field("panel_mirror_color", &C::panel_mirror_color)
                                             .field("panel_car_color", &C::panel_car_color)
                                             .field("audio_source", &C::audio_source)
                                             .scalar("isCarcolor", &C::isCarcolor)
                                             .scalar("isMirrorcolor", &C::isMirrorcolor)
                                             .build();
  return type;
}

// One flag serves both panels, so only the first missing name reaches the log and later ones are
// skipped silently.
void car_modification::show(GameObject* object, bool shown, const char* field) {
  if (object != nullptr) {
    object->setActive(shown);
    return;
  }
  // Asked every frame while a picker is open: said once.
  if (!warnedMissing_)
    engine().log().write(std::string("car_modification: ") + field + " is not set; step skipped");
  warnedMissing_ = true;
}

void car_modification::click() {
  playClick(audio_clips, audio_source);
}

// With both flags false the panels are left as they are. The flags are public and registered, so
// both can be set from outside; the mirror block runs last and then wins.
void car_modification::onUpdate() {
  if (isCarcolor) {
    show(panel_car_color, true, "panel_car_color");
    show(panel_mirror_color, false, "panel_mirror_color");
  }
  if (isMirrorcolor) {
    show(panel_mirror_color, true, "panel_mirror_color");
    show(panel_car_color, false, "panel_car_color");
  }
}

void car_modification::Set_garage_env() {
  show(panel_car_color, false, "panel_car_color");
  show(panel_mirror_color, false, "panel_mirror_color");
}

void car_modification::click_car_clr() {
  click();
  // Clearing the other flag keeps the two pickers exclusive. The panels themselves change in the
  // next onUpdate, not here.
  isCarcolor = true;
  isMirrorcolor = false;
}

void car_modification::click_mirror_clr() {
  click();
  isMirrorcolor = true;
  isCarcolor = false;
}

void car_modification::Set_car_colors(int a) {
  click();
  platform::Settings& settings = engine().settings();
  // Read at each press, so the pick goes to the car selected now, or to car 0 when no selection is
  // stored.
  const int car = settings.getInt(keys::CurrentPlayerSelect, 0);
  // The index is stored unchecked; CarPaint compares it with its own palette when it reads it
  // back. Picking 3 for car 2 stores 3 under the body prefix numbered 2.
  settings.setInt(keys::numbered(keys::CarBodyColorPrefix, car), a);
}

void car_modification::Set_mirror_colors(int a) {
  click();
  platform::Settings& settings = engine().settings();
  const int car = settings.getInt(keys::CurrentPlayerSelect, 0);
  // Same scheme as the body colour under a separate prefix, so neither pick overwrites the other.
  settings.setInt(keys::numbered(keys::CarMirrorColorPrefix, car), a);
}

void car_modification::click_back() {
  click();
  auto* menu = getComponent<main_menu>();
  if (menu == nullptr) {
    engine().log().write("car_modification: no main_menu on its object; step skipped");
    return;
  }
  // Each target is tested on its own: an unset panel or camera is passed over and the others still
  // switch.
  for (auto [object, shown] :
       {std::pair{menu->Panel_garage, false}, std::pair{menu->Panel_Main_menu, true},
        std::pair{menu->Car_camera, false}, std::pair{menu->Main_camera, true}})
    if (object != nullptr) object->setActive(shown);
}

void car_modification::Def_car_clr() {}

void car_modification::Def_mirror_clr() {}

}  // namespace vondra
