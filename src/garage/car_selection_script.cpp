/*
 * Shows one car of a row at a time, starting from the stored choice. Start picks the index, Next
 * and Previous move it within the row, and all three end in showCurrent, which brings the objects
 * in line with it. The arrows are handled apart, from the same index on each update.
 */
#include "garage/car_selection_script.h"

#include "platform/core/engine.h"
#include "platform/store/settings.h"
#include "state/stored_keys.h"

namespace vondra {

using platform::GameObject;

// The method behind "delete" carries an underscore because delete is a C++ keyword.
const platform::TypeInfo& carSelectionScript::staticType() {
  using C = carSelectionScript;
  static const platform::TypeInfo type =
      platform::TypeBuilder<C>("carSelectionScript")
          .op("Start", &C::Start)
          .op("Next", &C::Next)
          .op("Previous", &C::Previous)
          .op("delete", &C::delete_)
          .field("Cars", &C::Cars)
          .field("CarsSelection", &C::CarsSelection)
          .scalar("CurrentActiveCarIndex", &C::CurrentActiveCarIndex)
          .build();
  return type;
}

void carSelectionScript::onStart() {
  Start();
}

void carSelectionScript::Start() {
  CurrentActiveCarIndex = engine().settings().getInt(keys::SelectedVehicle, 0);
  // With no cars lastIndex() is -1, so even the default 0 lands here; showCurrent then has nothing
  // to touch.
  if (CurrentActiveCarIndex < 0 || CurrentActiveCarIndex > lastIndex()) {
    engine().log().write("carSelectionScript: SelectedVehicle " +
                         std::to_string(CurrentActiveCarIndex) + " is outside the " +
                         std::to_string(Cars.size()) + " cars; car 0 shown");
    CurrentActiveCarIndex = 0;
  }
  showCurrent();
}

// Needs CarsSelection set: onUpdate checks it before calling.
void carSelectionScript::setArrow(const char* name, bool shown) {
  GameObject* arrow = CarsSelection->findChild(name);
  if (arrow == nullptr) {
    said_.write(*this, std::string("CarsSelection has no child ") + name + "; skipped");
    return;
  }
  arrow->setActive(shown);
}

void carSelectionScript::onUpdate() {
  if (CarsSelection == nullptr || !CarsSelection->activeInHierarchy()) return;
  setArrow("Next", CurrentActiveCarIndex < lastIndex());
  setArrow("Previous", CurrentActiveCarIndex > 0);
}

// Goes over the whole row, so the car shown before is switched off in the same pass.
void carSelectionScript::showCurrent() {
  for (std::size_t i = 0; i < Cars.size(); ++i)
    if (Cars[i] != nullptr) Cars[i]->setActive(static_cast<int>(i) == CurrentActiveCarIndex);
}

// With three cars a press at index 2 leaves it at 2.
void carSelectionScript::Next() {
  if (CurrentActiveCarIndex < lastIndex()) ++CurrentActiveCarIndex;
  showCurrent();
}

void carSelectionScript::Previous() {
  if (CurrentActiveCarIndex > 0) --CurrentActiveCarIndex;
  showCurrent();
}

void carSelectionScript::delete_() {
  engine().settings().deleteAll();
}

}  // namespace vondra
