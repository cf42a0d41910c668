#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/step_log.h"

namespace vondra {

// A plain car browser: shows the car stored as the selected vehicle and pages through `Cars`
// with the "Next" and "Previous" arrows under `CarsSelection`, which hide at the ends of the
// row. Paging stores nothing. `delete` erases every stored setting, so no scene puts it on a
// button without asking first.
class carSelectionScript : public platform::Component {
  VONDRA_COMPONENT(carSelectionScript)
 public:
  std::vector<platform::GameObject*> Cars;

 private:
  int CurrentActiveCarIndex = 0;

 public:
  platform::GameObject* CarsSelection = nullptr;

  int currentActiveCarIndex() const { return CurrentActiveCarIndex; }

  void onStart() override;
  void onUpdate() override;

  void Start();
  void Next();
  void Previous();
  void delete_();

 private:
  void showCurrent();
  void setArrow(const char* name, bool shown);
  int lastIndex() const { return static_cast<int>(Cars.size()) - 1; }

  platform::OneTimeLog said_;
};

}  // namespace vondra
