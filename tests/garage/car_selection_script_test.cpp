// carSelectionScript: the stored car shown, the arrows at the ends of the row, paging that
// stores nothing, the erase-everything operation, and the guards.

#include "garage/car_selection_script.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/store/settings.h"
#include "state/stored_keys.h"

namespace vondra {
namespace {

using platform::GameObject;

// Checks a browser that shows one car out of a row and tends two arrow objects. The fixture builds
// four cars, a panel with the arrows as children and the component that pages through them, then
// runs a frame. Next and Previous change the shown car, while the arrows are brought up to date in
// a frame, so tests step the engine before looking at them. A stored car is written before build,
// which is where it gets picked up.
class CarSelectionScript : public ::testing::Test {
 protected:
  CarSelectionScript() { engine.setSettings(settings.get()); }
  void build(bool withArrows = true) {
    engine.loadSceneNow("Showroom", [&](platform::Scene& scene) {
      panel = &scene.createObject("CarsSelection");
      if (withArrows) {
        scene.createObject("Next", panel);
        scene.createObject("Previous", panel);
      }
      browser = &scene.createObject("Browser").addComponent<carSelectionScript>();
      browser->CarsSelection = panel;
      // build can run several times in one test, and pointers from the earlier scene must not stay
      // in the row.
      cars.clear();
      for (int i = 0; i < 4; ++i) cars.push_back(&scene.createObject("Car" + std::to_string(i)));
      browser->Cars = cars;
    });
    engine.frame(1.0f / 60.0f);
  }
  // Gives the index of the one active car, or -1 if there is none, and fails the test if a second
  // is active.
  int shownCar() const {
    int shown = -1;
    for (std::size_t i = 0; i < cars.size(); ++i)
      if (cars[i]->activeSelf()) {
        EXPECT_EQ(shown, -1) << "two cars shown";
        shown = static_cast<int>(i);
      }
    return shown;
  }
  // Uses the child without a check, so it needs a scene built with arrows.
  bool arrow(const char* name) const { return panel->findChild(name)->activeSelf(); }

  platform::DebugLog log;
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(log);
  platform::Engine engine{log};
  GameObject* panel = nullptr;
  carSelectionScript* browser = nullptr;
  std::vector<GameObject*> cars;
};

TEST_F(CarSelectionScript, ShowsTheStoredCarAndHidesTheArrowsAtTheEndsOfTheRow) {
  settings->setInt(keys::SelectedVehicle, 3);
  build();
  EXPECT_EQ(shownCar(), 3);
  EXPECT_FALSE(arrow("Next"));
  EXPECT_TRUE(arrow("Previous"));
  browser->Next();  // on the last car
  EXPECT_EQ(browser->currentActiveCarIndex(), 3);
  // Three presses lead from car 3 to car 0; the other two must have no effect.
  for (int i = 0; i < 5; ++i) browser->Previous();
  engine.frame(1.0f / 60.0f);
  EXPECT_EQ(shownCar(), 0);
  EXPECT_TRUE(arrow("Next"));
  EXPECT_FALSE(arrow("Previous"));
  browser->Next();
  engine.frame(1.0f / 60.0f);
  EXPECT_EQ(shownCar(), 1);
  EXPECT_TRUE(arrow("Next"));
  EXPECT_TRUE(arrow("Previous"));
  // Paging is only looking.
  EXPECT_EQ(settings->getInt(keys::SelectedVehicle, 0), 3);
}

TEST_F(CarSelectionScript, AStoredCarOutsideTheRowShowsCarZeroAndLeavesTheStoreAlone) {
  for (const int stored : {4, -1, 99}) {
    settings->setInt(keys::SelectedVehicle, stored);
    log.clear();
    build();
    EXPECT_EQ(shownCar(), 0) << stored;
    EXPECT_EQ(log.count("carSelectionScript: SelectedVehicle " + std::to_string(stored)), 1u);
    EXPECT_EQ(settings->getInt(keys::SelectedVehicle, 0), stored);
  }
}

TEST_F(CarSelectionScript, TheArrowsAreOnlyTendedWhileThePanelIsShown) {
  build();
  panel->setActive(false);
  // Three presses take the index from 0 to 3 while the panel is hidden; Next keeps its old state
  // until a frame runs with the panel shown.
  browser->Next();
  browser->Next();
  browser->Next();
  engine.frame(1.0f / 60.0f);
  panel->setActive(true);
  EXPECT_TRUE(arrow("Next"));  // as it was left
  engine.frame(1.0f / 60.0f);
  EXPECT_FALSE(arrow("Next"));
}

TEST_F(CarSelectionScript, MissingArrowsAreSkippedWithOneLineEach) {
  build(false);
  for (int i = 0; i < 30; ++i) engine.frame(1.0f / 60.0f);
  EXPECT_EQ(log.count("CarsSelection has no child Next"), 1u);
  EXPECT_EQ(log.count("CarsSelection has no child Previous"), 1u);
  browser->Next();
  EXPECT_EQ(shownCar(), 1);
}

TEST_F(CarSelectionScript, DeleteErasesEveryStoredSetting) {
  settings->setInt(keys::Score, 4000);
  settings->setString(keys::Audio, keys::On);
  settings->setInt(keys::numbered(keys::CarOwnedPrefix, 2), 1);
  build();
  // Looked up by name in the type information and called with an empty argument string.
  browser->typeInfo().findOperation("delete")->call(*browser, "");
  EXPECT_TRUE(settings->dump().empty());
}

}  // namespace
}  // namespace vondra
