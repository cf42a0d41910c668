/*
 * Runs the screen where cars are leafed through, bought and chosen. The index current_car is
 * shared by nearly all of it: set_car_selection_env loads it from the settings, step moves it, and
 * both then refresh the bars through set_car_specs and the price, lock and play widgets through
 * check_unlock. Stepping stores nothing; buy_click stores the new balance and the ownership,
 * select_click the choice. Selecting and going back both end in returnToMenu, which hands over to
 * the main_menu component. A widget that is not set is reported and passed over.
 */
#include "garage/car_selection.h"

#include <string>

#include "garage/car_script.h"
#include "garage/click_sound.h"
#include "garage/main_menu.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/store/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/stored_keys.h"

namespace vondra {

using platform::GameObject;

const platform::TypeInfo& car_selection::staticType() {
  using C = car_selection;
  static const platform::TypeInfo type = platform::TypeBuilder<C>("car_selection")
                                             .op("set_car_selection_env", &C::set_car_selection_env)
                                             .op("set_car_specs", &C::set_car_specs)
                                             .op("check_unlock", &C::check_unlock)
                                             .op("next_click", &C::next_click)
                                             .op("prev_click", &C::prev_click)
                                             .op("buy_click", &C::buy_click)
                                             .op("close_not_enough", &C::close_not_enough)
                                             .op("select_click", &C::select_click)
                                             .op("back_click", &C::back_click)
                                             .field("cars", &C::cars)
                                             .field("car_name_text", &C::car_name_text)
                                             .field("amount", &C::amount)
                                             .field("img_boost", &C::img_boost)
                                             .field("img_top_speed", &C::img_top_speed)
                                             .field("img_handling", &C::img_handling)
                                             .field("img_brake", &C::img_brake)
                                             .field("buy_btn", &C::buy_btn)
                                             .field("play", &C::play)
                                             .field("lock_ing", &C::lock_ing)
                                             .field("not_enogh_panel", &C::not_enogh_panel)
                                             .field("audio_source", &C::audio_source)
                                             .scalar("current_car", &C::current_car)
                                             .scalar("max_car", &C::max_car)
                                             .build();
  return type;
}

// ---- guards ----

void car_selection::missing(const std::string& field) {
  said_.write(*this, field + " is not set; step skipped");
}

// Takes null on purpose, so callers can pass a scene field unchecked; `field` is the name that the
// report then uses.
void car_selection::show(GameObject* object, bool shown, const char* field) {
  if (object == nullptr) {
    missing(field);
    return;
  }
  object->setActive(shown);
}

void car_selection::click() {
  playClick(audio_clips, audio_source);
}

// The sign is tested before the cast, because a negative index cast to size_t would become a huge
// number.
bool car_selection::hasCar(int car) const {
  return car >= 0 && static_cast<std::size_t>(car) < cars.size();
}

// Car 0 is free and needs no stored record; any other car counts as owned only when its numbered
// key holds exactly 1.
bool car_selection::owned(int car) const {
  return car == 0 || engine().settings().getInt(keys::numbered(keys::CarOwnedPrefix, car), 0) == 1;
}

// Hides every car before showing one, so it does not matter which were active in the scene. An
// index out of range leaves them all hidden.
void car_selection::showOnly(int car) {
  for (GameObject* each : cars) {
    if (each != nullptr) each->setActive(false);
    engine().log().write("okkkkk");
  }
  if (hasCar(car) && cars[static_cast<std::size_t>(car)] != nullptr)
    cars[static_cast<std::size_t>(car)]->setActive(true);
}

// ---- lifecycle ----

void car_selection::onCreate() {
  // A second instance destroys its own game object and leaves `instance` pointing at the first.
  if (instance != nullptr && instance != this) {
    engine().destroy(gameObject());
    return;
  }
  instance = this;
}

void car_selection::onDestroy() {
  // The test keeps a discarded duplicate from clearing the pointer to the instance that stays.
  if (instance == this) instance = nullptr;
}

// ---- operations ----

void car_selection::set_car_selection_env() {
  current_car = engine().settings().getInt(keys::CurrentPlayerSelect, 0);
  engine().log().write(std::to_string(current_car));
  if (!hasCar(current_car)) {
    // The stored value stays; the selection opens on the free car.
    engine().log().write("car_selection: CurrentPlayerSelect " + std::to_string(current_car) +
                         " is outside the " + std::to_string(cars.size()) + " cars; car 0 shown");
    current_car = 0;
  }
  // Runs after the range check, so only an index that has a car gets a record: with 5 cars, a
  // stored 7 has become 0 by now and nothing is written. Car 0 is skipped because owned() accepts
  // it without one.
  if (current_car != 0)
    engine().settings().setInt(keys::numbered(keys::CarOwnedPrefix, current_car), 1);
  max_car = static_cast<int>(cars.size()) - 1;
  // These three need current_car settled first, as they show the model, its figures and its lock
  // state.
  showOnly(current_car);
  set_car_specs();
  check_unlock(current_car);
}

void car_selection::set_car_specs() {
  const car_script* figures = nullptr;
  if (hasCar(current_car) && cars[static_cast<std::size_t>(current_car)] != nullptr)
    figures = cars[static_cast<std::size_t>(current_car)]->getComponent<car_script>();
  if (figures == nullptr)
    engine().log().write("car_selection: car " + std::to_string(current_car) +
                         " has no figures; the bars show empty");
  // Pairs each bar with the car_script member that fills it, so one loop serves all four; the name
  // is there for the report when a bar is not set.
  const struct {
    platform::Image* bar;
    float car_script::*figure;
    const char* name;
  } bars[] = {{img_top_speed, &car_script::speed, "img_top_speed"},
              {img_handling, &car_script::steering, "img_handling"},
              {img_brake, &car_script::brakes, "img_brake"},
              {img_boost, &car_script::accelration, "img_boost"}};
  for (const auto& row : bars) {
    if (row.bar == nullptr) {
      missing(row.name);
      continue;
    }
    // Without figures the bar is set to 0 rather than skipped, or it would keep showing the
    // previous car's value.
    row.bar->setFillAmount(figures != nullptr ? figures->*row.figure : 0.0f);
  }
  if (car_name_text == nullptr) {
    missing("car_name_text");
  } else if (current_car >= 0 && static_cast<std::size_t>(current_car) < car_names.size()) {
    car_name_text->text = car_names[static_cast<std::size_t>(current_car)];
  } else {
    missing("car_names entry " + std::to_string(current_car));
  }
}

// Switches the widgets between two states: an owned car shows only play, a locked one shows the
// price, the lock and the buy button. Called again after a purchase to flip them.
void car_selection::check_unlock(int car_index) {
  if (owned(car_index)) {
    show(amount != nullptr ? &amount->gameObject() : nullptr, false, "amount");
    show(lock_ing, false, "lock_ing");
    show(buy_btn, false, "buy_btn");
    show(play, true, "play");
    return;
  }
  if (amount != nullptr) {
    if (current_car >= 0 && static_cast<std::size_t>(current_car) < car_amount.size())
      amount->text = std::to_string(car_amount[static_cast<std::size_t>(current_car)]) + "$";
    else
      missing("car_amount entry " + std::to_string(current_car));
  }
  show(amount != nullptr ? &amount->gameObject() : nullptr, true, "amount");
  show(lock_ing, true, "lock_ing");
  show(buy_btn, true, "buy_btn");
  show(play, false, "play");
}

void car_selection::step(int by) {
  // Must come before the wrap below, where an empty list would mean a remainder by zero.
  if (cars.empty()) {
    missing("cars");
    return;
  }
  if (hasCar(current_car) && cars[static_cast<std::size_t>(current_car)] != nullptr)
    cars[static_cast<std::size_t>(current_car)]->setActive(false);
  const int count = static_cast<int>(cars.size());
  // Adding count and taking the remainder again keeps the index from going negative, since % keeps
  // the sign of its left side. With 5 cars, stepping back from 0 gives -1, then 4; stepping on
  // from 4 gives 0.
  current_car = ((current_car + by) % count + count) % count;
  if (cars[static_cast<std::size_t>(current_car)] != nullptr)
    cars[static_cast<std::size_t>(current_car)]->setActive(true);
  set_car_specs();
  check_unlock(current_car);
}

void car_selection::next_click() {
  click();
  step(1);
}

void car_selection::prev_click() {
  click();
  step(-1);
}

void car_selection::buy_click() {
  click();
  // A car without a price entry cannot be bought; this returns before the balance is read.
  if (current_car < 0 || static_cast<std::size_t>(current_car) >= car_amount.size()) {
    missing("car_amount entry " + std::to_string(current_car));
    return;
  }
  const int price = car_amount[static_cast<std::size_t>(current_car)];
  platform::Settings& settings = engine().settings();
  const int balance = settings.getInt(keys::Score, 0);
  // A balance equal to the price is enough and leaves 0.
  if (balance < price) {
    engine().log().write("not enogh money");
    show(not_enogh_panel, true, "not_enogh_panel");
    return;
  }
  // Saved as one: no crash may take the coins and leave the car locked.
  settings.writeTogether([&] {
    settings.setInt(keys::Score, balance - price);
    settings.setInt(keys::numbered(keys::CarOwnedPrefix, current_car), 1);
  });
  engine().log().write("unlock");
  // Reads the ownership just stored, so it has to follow the write. The purchase does not choose
  // the car; that waits for select_click.
  check_unlock(current_car);
  auto* menu = getComponent<main_menu>();
  if (menu != nullptr && menu->Cash_text != nullptr)
    menu->Cash_text->text = std::to_string(balance - price);
  else
    missing("main_menu's Cash_text");
}

void car_selection::close_not_enough() {
  click();
  show(not_enogh_panel, false, "not_enogh_panel");
}

// Swaps the car camera and panel for the main ones. Without a main_menu component it changes
// nothing, so the selection stays on screen.
void car_selection::returnToMenu() {
  auto* menu = getComponent<main_menu>();
  if (menu == nullptr) {
    missing("main_menu");
    return;
  }
  show(menu->Car_camera, false, "Car_camera");
  show(menu->Main_camera, true, "Main_camera");
  show(menu->Panel_car_selcetion, false, "Panel_car_selcetion");
  show(menu->Panel_Main_menu, true, "Panel_Main_menu");
  // Called on both ways out, after a new choice and after going back.
  menu->set_car();
}

void car_selection::select_click() {
  // A car not yet bought cannot be chosen, whatever the panel shows.
  if (!owned(current_car)) {
    engine().log().write("car_selection: car " + std::to_string(current_car) +
                         " is not owned; nothing chosen");
    return;
  }
  click();
  // Stored before returnToMenu, so the new choice is already in the settings when the menu's
  // set_car runs.
  engine().settings().setInt(keys::CurrentPlayerSelect, current_car);
  returnToMenu();
}

// Leaves CurrentPlayerSelect alone: the car last looked at is forgotten when set_car_selection_env
// next reloads the stored one.
void car_selection::back_click() {
  click();
  returnToMenu();
}

}  // namespace vondra
