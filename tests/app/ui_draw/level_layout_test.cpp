// The level scenes, the racing scene and the profile scene, each page of them measured at
// several window sizes with the interface font (page_layout_check.h).
#if defined(VONDRA_HAS_WINDOW)

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui_draw/page_layout_check.h"
#include "level/fail_reasons.h"
#include "platform/ui/hit_test.h"

namespace vondra::app {
namespace {

using namespace layout_check;

bool startsWithDigit(const std::string& name) {
  return !name.empty() && name[0] >= '0' && name[0] <= '9';
}

template <typename T>
std::vector<T> with(std::vector<T> base, const std::vector<T>& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

class LevelLayout : public PageLayout {
 protected:
  struct Page {
    std::string name;
    std::vector<std::string> shown;
    // Shown by the scene's own doing (the words of the level in play), hidden for the page.
    std::vector<std::string> hidden = {};
  };

  void loadScene(int index) {
    engine.loadSceneNow(index);
    rememberAsBuilt();
    engine.frame(kFrame);
  }

  // The paths of the children of the object at `path`.
  std::vector<std::string> childrenOf(const std::string& path) {
    std::vector<std::string> found;
    if (GameObject* holder = at(path))
      for (GameObject* child : holder->children()) found.push_back(path + "/" + child->name);
    return found;
  }

  // A level selection as the player meets it: every level open, then every level but the first
  // locked (an open and a locked button share each place; level 1 is always open); with `also`
  // shown (what stays up under it).
  std::vector<Page> levelSelectionPages(const std::string& name, const std::string& panel,
                                        const std::vector<std::string>& also = {}) {
    std::vector<std::string> open;
    std::vector<std::string> locked;
    for (const std::string& child : childrenOf(panel)) {
      const std::string own = child.substr(panel.size() + 1);
      if (startsWithDigit(own) && own != "1") open.push_back(child);
      if (own.rfind("Locked", 0) == 0) locked.push_back(child);
    }
    return {{name + " open", with({panel}, also), locked},
            {name + " locked", with({panel}, also), open}};
  }

  // Each named page measured on its own.
  void measureEach(const std::vector<Page>& pages) {
    for (const Page& page : pages) {
      showOnly(page.shown);
      for (const std::string& path : page.hidden)
        if (GameObject* object = at(path)) object->setActive(false);
      measure(page.name);
    }
  }
};

// The driving controls as the player sees them: every button on, the wheel and belt
// alternatives off.
const std::vector<std::string> kLevelDriving = {
    "DrvCanvas/Accelerate", "DrvCanvas/Brake",          "DrvCanvas/Left",    "DrvCanvas/Right",
    "DrvCanvas/Pause",      "DrvCanvas/ControlOptions", "Controls/Engine",   "Controls/SeatLock",
    "Controls/Help",        "Controls/Music",           "Controls/Settings", "UI/HUD"};

struct LevelScene {
  const char* name;
  int index;
};
const LevelScene kLevelScenes[] = {{"VondraWash", 2}, {"VondraStunt", 3}, {"VondraParking", 4}};

TEST_F(LevelLayout, EveryPanelOfTheLevelScenesFitsBelowTheBannerStrip) {
  for (const LevelScene& scene : kLevelScenes) {
    SCOPED_TRACE(scene.name);
    loadScene(scene.index);
    const std::string mode = scene.name;
    measureEach({
        {mode + " driving", kLevelDriving},
        {mode + " driving with the wheel and the belt off",
         {"DrvCanvas/SteeringWheel", "DrvCanvas/Pause", "Controls/SeatUnlock", "UI/HUD"}},
        {mode + " engine hint and belt", {"Controls/Message", "Controls/SeatLocked", "UI/HUD"}},
        {mode + " belt open", {"Controls/SeatUnlocked", "UI/HUD"}},
        {mode + " parking sensors", with(kLevelDriving, {{"UI/HUD/SensorBars"}})},
        // The HUD row stays up under the panels that end or pause a level.
        {mode + " pause", {"UI/Pause", "UI/HUD"}},
        {mode + " settings", {"UI/Settings"}},
        {mode + " complete", {"UI/LevelComplete", "UI/HUD"}},
        {mode + " failed", {"UI/LevelFailed", "UI/HUD"}},
        {mode + " loading", {"UI/Loading"}},
        {mode + " level options", {"UI/OptionPanel"}},
    });
    measureEach(levelSelectionPages(mode + " level selection", "UI/LevelSelection", {"UI/HUD"}));
    // A level's count of hits left, under the coins.
    for (const std::string& hud : childrenOf("UI/HUD"))
      if (hud.find("/Hits") != std::string::npos)
        measureEach({{mode + " driving with " + hud, with(kLevelDriving, {{hud}})}});
    // Every level's task, the longest among them, and every level's help plaque over the
    // driving controls.
    const std::vector<std::string> texts = childrenOf("UI/Objective/Texts");
    for (const std::string& text : texts) {
      std::vector<std::string> others;
      for (const std::string& other : texts)
        if (other != text) others.push_back(other);
      measureEach({{mode + " objective " + text,
                    {"UI/Objective/Title", "UI/Objective/Start", text},
                    others}});
      // The task is set on the card, not on the shade round it.
      GameObject* card = at("UI/Objective/Card");
      GameObject* words = at(text);
      ASSERT_TRUE(card != nullptr && words != nullptr);
      for (const Window& window : kWindows)
        EXPECT_TRUE(inside(platform::screenRectOf(*words, window.size),
                           platform::screenRectOf(*card, window.size)))
            << text << " runs past the card at " << window.name;
    }
    for (const std::string& plaque : childrenOf("UI/HelpPlaques"))
      measureEach({{mode + " help " + plaque, with(kLevelDriving, {{plaque}})}});
  }
}

// A panel over the level takes every click on it: the level's own buttons it shades behind it,
// still shown, cannot be pressed through it (nor reached with Tab), wherever the medium
// rectangle stands.
TEST_F(LevelLayout, NoButtonBehindAPanelCanBePressedThroughIt) {
  for (const LevelScene& scene : kLevelScenes) {
    SCOPED_TRACE(scene.name);
    loadScene(scene.index);
    for (const char* panel : {"UI/Objective", "UI/Pause", "UI/Settings", "UI/LevelComplete",
                              "UI/LevelFailed", "UI/Loading", "UI/LevelSelection"}) {
      showOnly(with(kLevelDriving, {std::string(panel)}));
      for (const RectanglePlace& place : kRectanglePlaces) {
        AdsManager::Instance->adUnits.mediumRectangleIds.MediumRectanglePosition = place.setting;
        for (BesideMediumRectangle* beside : engine.componentsOf<BesideMediumRectangle>())
          if (beside->gameObject().activeInHierarchy()) beside->arrange();
        for (const std::string& path : kLevelDriving) {
          GameObject* behind = at(path);
          if (behind == nullptr || behind->getComponent<platform::Button>() == nullptr) continue;
          for (const Window& window : kWindows) {
            const ScreenRect rect = platform::screenRectOf(*behind, window.size);
            const Vec2 middle{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
            EXPECT_NE(platform::hitTest(engine, middle, window.size), behind)
                << path << " pressed through " << panel << " at " << window.name
                << ", the medium rectangle " << place.name;
          }
        }
      }
    }
  }
}

TEST_F(LevelLayout, TheWashStationsMessagesFitOverTheDrivingControls) {
  loadScene(2);
  for (const char* message : {"GoWash", "GoPark", "GoGas", "GoTire", "FuelGauge"}) {
    // With everything else a driver may have up at the same time: the engine hint (the car
    // drives with the engine off), the seat belt's note and the level's help.
    measureEach({{std::string("wash message ") + message,
                  with(kLevelDriving, {std::string("UI/") + message, "Controls/Message",
                                       "Controls/SeatLocked", "UI/HelpPlaques/Help1"})}});
  }
}

TEST_F(LevelLayout, EveryPanelOfTheRaceFitsBelowTheBannerStrip) {
  loadScene(5);
  const std::vector<std::string> driving = {"DrvCanvas/Accelerate", "DrvCanvas/Brake",
                                            "DrvCanvas/Left",       "DrvCanvas/Right",
                                            "DrvCanvas/Pause",      "DrvCanvas/Boost"};
  std::vector<Page> pages = {
      {"race driving", driving},
      {"race pause", {"RaceUI/Paused"}},
      {"race complete", {"RaceUI/RaceComplete"}},
      {"race failed", {"RaceUI/RaceFailed"}},
      {"race loading", {"RaceUI/Loading"}},
  };
  pages = with(pages, levelSelectionPages("race level selection", "RaceUI/LevelSelection"));
  for (const char* sign : {"Three", "Two", "One", "Go"})
    pages.push_back({std::string("race countdown ") + sign,
                     {"RaceUI/Countdown/Hint", std::string("RaceUI/Countdown/") + sign}});
  measureEach(pages);
  // The place the race ended in, at its longest.
  GameObject* place = at("RaceUI/RaceComplete/Place");
  ASSERT_NE(place, nullptr);
  for (const char* finished :
       {"You finished 1st of 4", "You finished 2nd of 4", "You finished 3rd of 4",
        "You finished 4th of 4", "You finished 12th of 12"}) {
    place->getComponent<platform::Text>()->text = finished;
    measureEach({{std::string("race complete: ") + finished, {"RaceUI/RaceComplete"}}});
  }
}

TEST_F(LevelLayout, TheFailedPanelsReasonFitsUnderItsTitle) {
  for (const LevelScene& scene : kLevelScenes) {
    SCOPED_TRACE(scene.name);
    loadScene(scene.index);
    GameObject* reason = at("UI/LevelFailed/Reason");
    ASSERT_NE(reason, nullptr);
    for (const char* why : {fail_reasons::kTimeUp, fail_reasons::kOil, fail_reasons::kEnemyCar,
                            fail_reasons::kHitLimit, fail_reasons::kFellOff}) {
      reason->getComponent<platform::Text>()->text = why;
      measureEach({{std::string(scene.name) + " failed: " + why, {"UI/LevelFailed"}}});
    }
  }
}

TEST_F(LevelLayout, TheRaceHudAndTheRaceOverPanelFit) {
  loadScene(5);
  const std::vector<std::string> driving = {
      "DrvCanvas/Accelerate", "DrvCanvas/Brake", "DrvCanvas/Left",           "DrvCanvas/Right",
      "DrvCanvas/Pause",      "DrvCanvas/Boost", "DrvCanvas/ControlOptions", "DrvCanvas/HUD"};
  measureEach({{"race driving with its place and time", driving},
               {"race driving in the grace", with(driving, {{"DrvCanvas/HUD/Grace"}})},
               {"race over", {"RaceUI/RaceOver"}}});
}

TEST_F(LevelLayout, EveryPanelOfTheProfileFitsBelowTheBannerStrip) {
  engine.loadSceneNow(6);
  for (int i = 0; i < 30; ++i) engine.frame(kFrame);  // the pictures load
  std::vector<Page> pages;
  for (const char* canvas : {"Canvas", "OverlayCanvas"})
    for (const std::string& panel : childrenOf(canvas))
      if (panel != "Canvas/PanelCarSelection") pages.push_back({"profile " + panel, {panel}});
  // The car on show is either bought or for sale.
  pages.push_back(
      {"profile car for sale", {"Canvas/PanelCarSelection"}, {"Canvas/PanelCarSelection/Select"}});
  pages.push_back(
      {"profile car owned", {"Canvas/PanelCarSelection"}, {"Canvas/PanelCarSelection/Buy"}});
  measureEach(pages);
}

// A press on the drawn wheel turns it and a press on a side button reaches that button: their
// rectangles never share a pixel, in any level scene, at any window size.
TEST_F(LevelLayout, TheSteeringWheelKeepsClearOfTheOtherControls) {
  const char* const kNeighbours[] = {
      "DrvCanvas/Accelerate", "DrvCanvas/Brake", "DrvCanvas/Pause",   "DrvCanvas/ControlOptions",
      "Controls/Help",        "Controls/Music",  "Controls/Settings", "Controls/Skip"};
  for (const LevelScene& scene : kLevelScenes) {
    SCOPED_TRACE(scene.name);
    loadScene(scene.index);
    GameObject* wheel = at("DrvCanvas/SteeringWheel");
    ASSERT_NE(wheel, nullptr);
    int neighbours = 0;
    for (const char* path : kNeighbours) {
      const GameObject* other = engine.activeScene().findPath(path);
      if (other == nullptr) continue;  // Skip is offered by some levels only
      ++neighbours;
      for (const Window& window : kWindows)
        EXPECT_FALSE(overlap(platform::screenRectOf(*wheel, window.size),
                             platform::screenRectOf(*other, window.size)))
            << path << " under the wheel at " << window.name;
    }
    EXPECT_GE(neighbours, 6);
  }
}

}  // namespace
}  // namespace vondra::app

#endif
