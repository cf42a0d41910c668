// The showroom: browsing, buying and picking the car to drive.

#include <string>

#include "menu/ui_manager.h"
#include "platform/core/engine.h"
#include "platform/store/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/analytics_reporter.h"
#include "state/stored_keys.h"
#include "state/stored_progress.h"

namespace vondra {

using platform::GameObject;

namespace {
// This text doubles as state: showLockFor writes it for an owned car, and selectOrBuy compares the
// label with it to choose between selecting and buying. Changing the label elsewhere changes what
// the button does.
constexpr std::string_view kSelectLabel = "Select";

// Shows list[shown] and hides every other entry.
void showOnly(const std::vector<GameObject*>& list, const GameObject* shown) {
  // Only hides. The caller activates the shown object itself afterwards, and null entries are
  // skipped.
  for (GameObject* object : list)
    if (object != nullptr && object != shown) object->setActive(false);
}
}  // namespace

// The car and its spec panel have separate indices, each stopping at the end of its own list. With
// 3 cars and index 2, the test 2 < 2 fails and the car stays. The cast comes before the
// subtraction so that an empty list gives -1 instead of wrapping to a huge unsigned value.
void UI_Manager::Next() {
  if (CurrentActiveCarIndex < static_cast<int>(Cars.size()) - 1) ++CurrentActiveCarIndex;
  if (specccc < static_cast<int>(spec.size()) - 1) ++specccc;
  specficationon();
  CarsLocker();
  HideInactiveCarsAndShowActiveOnly();
}

void UI_Manager::Previous() {
  if (CurrentActiveCarIndex > 0) --CurrentActiveCarIndex;
  if (specccc > 0) --specccc;
  specficationon();
  CarsLocker();
  HideInactiveCarsAndShowActiveOnly();
}

// When entry gives null, this returns before hiding anything, so the panel shown so far stays up.
void UI_Manager::specficationon() {
  GameObject* shown = entry(spec, specccc, "spec");
  if (shown == nullptr) return;
  showOnly(spec, shown);
  shown->setActive(true);
}

void UI_Manager::HideInactiveCarsAndShowActiveOnly() {
  GameObject* shown = entry(Cars, CurrentActiveCarIndex, "Cars");
  if (shown == nullptr) return;
  showOnly(Cars, shown);
  shown->setActive(true);
}

// Picks a car by number and stores it under Car0. Newbuy and Newselect work from that stored
// number, while CarsLocker and SaveSelectedVehicleAndAds work from CurrentActiveCarIndex.
void UI_Manager::Car1(int a) {
  if (a < 0 || static_cast<std::size_t>(a) >= Cars.size()) {
    engine().log().write("UI_Manager: Car1(" + std::to_string(a) + ") names no car of the " +
                         std::to_string(Cars.size()) + "; nothing changed");
    return;
  }
  GameObject* car = entry(Cars, a, "Cars");
  if (car == nullptr) return;
  showOnly(Cars, car);
  car->setActive(true);
  // Must come before Newbuy, which reads the car back from this key.
  engine().settings().setInt(keys::Car0, a);
  Newbuy();
  if (GameObject* panel = entry(spec, a, "spec")) {
    showOnly(spec, panel);
    panel->setActive(true);
  }
}

void UI_Manager::CarsLocker() {
  showLockFor(CurrentActiveCarIndex);
}

void UI_Manager::Newbuy() {
  const int car = engine().settings().getInt(keys::Car0, 0);
  if (car < 0 || static_cast<std::size_t>(car) >= Cars.size()) {
    engine().log().write("UI_Manager: stored car0 " + std::to_string(car) +
                         " is not a car of the showroom; lock display left as it is");
    return;
  }
  showLockFor(car);
}

// The second argument is the refresh to run after a purchase. It has to read the same car that is
// being bought, here the browsed one; Newselect passes Newbuy for the stored one.
void UI_Manager::SaveSelectedVehicleAndAds() {
  selectOrBuy(CurrentActiveCarIndex, &UI_Manager::CarsLocker);
}

void UI_Manager::Newselect() {
  const int car = engine().settings().getInt(keys::Car0, 0);
  if (car < 0 || static_cast<std::size_t>(car) >= Cars.size()) {
    engine().log().write("UI_Manager: stored car0 " + std::to_string(car) +
                         " is not a car of the showroom; nothing selected or bought");
    return;
  }
  selectOrBuy(car, &UI_Manager::Newbuy);
}

void UI_Manager::setcar() {
  engine().settings().setInt(keys::SelectedVehicle, CurrentActiveCarIndex);
}

void UI_Manager::Trial() {
  Trialbool = true;
}

// Returns null after reporting what is missing, so callers must check the result.
platform::Text* UI_Manager::selectLabel() {
  if (SelectButton == nullptr) {
    missing("SelectButton");
    return nullptr;
  }
  GameObject* child = SelectButton->findChild("Text");
  auto* label = child != nullptr ? child->getComponent<platform::Text>() : nullptr;
  if (label == nullptr) missing("the label (child \"Text\") of SelectButton");
  return label;
}

void UI_Manager::showLockFor(int car) {
  platform::Settings& settings = engine().settings();
  platform::Text* label = selectLabel();
  auto* face = SelectButton != nullptr ? SelectButton->getComponent<platform::Image>() : nullptr;
  if (face == nullptr) missing("the picture of SelectButton");

  // Car 0 counts as owned without a lookup, so it can be selected without a purchase.
  if (car != 0 && !isVehicleBought(settings, car)) {
    if (face != nullptr) face->sprite = wachadd;
    // A car without a price still gets the lock icon and the empty label; just the price text is
    // left alone.
    if (car < 0 || static_cast<std::size_t>(car) >= carPrice.size())
      engine().log().write("UI_Manager: carPrice has no price for car " + std::to_string(car) +
                           "; price text left as it is");
    else if (carcost == nullptr)
      missing("carcost");
    else
      carcost->text = std::to_string(carPrice[static_cast<std::size_t>(car)]);
    setShown(LockIcon, true, "LockIcon");
    // The empty label is what sends the next press in selectOrBuy down the buying path.
    if (label != nullptr) label->text.clear();
    engine().log().write("locker");
  } else {
    if (label != nullptr) label->text = kSelectLabel;
    if (face != nullptr) face->sprite = Selectb;
    setShown(LockIcon, false, "LockIcon");
    if (car != 0) engine().log().write("unlocker");
  }
}

// A press on the button selects an owned car or tries to buy a locked one, as the label text
// tells. A missing label or price returns before the analytics report; a balance that is too low
// is still reported.
void UI_Manager::selectOrBuy(int car, void (UI_Manager::*relock)()) {
  platform::Settings& settings = engine().settings();
  platform::Text* label = selectLabel();
  if (label == nullptr) return;
  if (label->text == kSelectLabel) {
    settings.setInt(keys::SelectedVehicle, car);
    setShown(CarsSelection, false, "CarsSelection");
    setShown(ModeSelection, true, "ModeSelection");
  } else if (car < 0 || static_cast<std::size_t>(car) >= carPrice.size()) {
    engine().log().write("UI_Manager: carPrice has no price for car " + std::to_string(car) +
                         "; the car cannot be bought");
    return;
  } else {
    const int price = carPrice[static_cast<std::size_t>(car)];
    const int balance = settings.getInt(keys::Score, 0);
    // An exact balance is enough: with price 500, a balance of 500 buys and 499 opens scorePannel.
    if (balance < price) {
      setShown(scorePannel, true, "scorePannel");
    } else {
      // Payment comes first because relock looks up ownership again to redraw the button. Buying
      // does not store the car as SelectedVehicle; that takes a press while the label reads
      // "Select".
      payForVehicle(settings, car, price);
      (this->*relock)();
    }
  }
  AnalyticsReporter::report(" CarSelection  SelectButton");
}

}  // namespace vondra
