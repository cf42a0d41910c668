// Every page of the menu and of the start-up scene, measured at several window sizes with the
// interface font (page_layout_check.h).
#if defined(VONDRA_HAS_WINDOW)

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/ui_draw/page_layout_check.h"
#include "menu/ui_manager.h"
#include "state/stored_keys.h"

namespace vondra::app {
namespace {

using namespace layout_check;

// Loads the start-up and menu scenes on the inherited engine, brings up one page at a time and has
// measure check it at each window size. A test loads its scene, picks panels by path with
// showOnly, then measures. What a page reads from the settings is stored before that page is
// shown. The last test reads sign titles instead of measuring. The manager pointer does not own
// its object and stays null until startMenu has run.
class MenuLayout : public PageLayout {
 protected:
  // Settings the menu should find as it starts have to be written before this call, since it loads
  // the scene and runs its first frame.
  void startMenu() {
    engine.loadSceneNow(1);
    manager = engine.findObjectOfType<UI_Manager>();
    ASSERT_NE(manager, nullptr);
    engine.frame(kFrame);
  }

  UI_Manager* manager = nullptr;
};

TEST_F(MenuLayout, TheStartUpPagesFitTheirBoxesBelowTheBannerStrip) {
  engine.loadSceneNow(0);
  for (int i = 0; i < 30; ++i) engine.frame(kFrame);  // the pictures load
  const struct {
    const char* page;
    const char* panel;
  } pages[] = {{"consent page", "Canvas/consentad_untickpanel"},
               {"ticked consent page", "Canvas/consenttad_tickpanel"},
               {"splash", "Canvas/UserSplash"}};
  // Each page gets a showOnly of its own, so the page before it is hidden and cannot add its texts
  // to the overlap check.
  for (const auto& page : pages) {
    showOnly({page.panel});
    measure(page.page);
  }
}

TEST_F(MenuLayout, TheMenuFirstScreensFitTheirBoxesBelowTheBannerStrip) {
  startMenu();
  const struct {
    const char* page;
    std::vector<std::string> panels;
  } pages[] = {{"hold to start", {"IntroCanvas/HoldToStart"}},
               {"start loading", {"IntroCanvas/StartLoading"}},
               {"engine start", {"Canvas/EngineStart", "Canvas/CoinBar"}},
               {"main panel", {"Canvas/MainMenu", "Canvas/CoinBar"}},
               {"loading after Play", {"OverlayCanvas/SimpleLoading"}},
               {"loading panel", {"OverlayCanvas/LoadingPanel"}},
               {"mode loading", {"OverlayCanvas/ModeLoading"}}};
  for (const auto& page : pages) {
    showOnly(page.panels);
    measure(page.page);
  }
}

TEST_F(MenuLayout, TheShowroomFitsOnEveryCarOwnedOrNot) {
  settings->setInt(keys::Score, 123456);  // the longest balance the bar must hold
  startMenu();
  // Calling showOnly again for each car also runs a frame, so the change made by Next has a frame
  // to take effect before the page is measured.
  for (std::size_t car = 0; car < manager->Cars.size(); ++car) {
    showOnly({"Canvas/CarsSelection", "Canvas/CoinBar"});
    measure("showroom on car " + std::to_string(car) + (car == 0 ? " (owned)" : " (locked)"));
    manager->Next();
  }
  // The showroom stays up behind this panel, so the words of both are checked against each other.
  showOnly({"Canvas/CarsSelection", "Canvas/CoinBar", "OverlayCanvas/NotEnoughCoins"});
  measure("not enough coins");
}

TEST_F(MenuLayout, TheModeSelectionControlsAndEveryModesLevelsFit) {
  startMenu();
  showOnly({"Canvas/ModeSelection", "Canvas/CoinBar"});
  // Switched on after showOnly, which runs a frame; measure runs none, so the button is still as
  // set here when the page is drawn.
  manager->ModeSelection->findChild("Start")->setActive(true);
  measure("mode selection");
  showOnly({"Canvas/ControlsPanel", "Canvas/CoinBar"});
  measure("controls");
  const struct {
    std::string_view mode;
    // The locker to run for the mode; race shares the stunt one.
    void (UI_Manager::*locker)();
  } modes[] = {{keys::ModeWash, &UI_Manager::WashLocker},
               {keys::ModeStunt, &UI_Manager::StuntLocker},
               {keys::ModeParking, &UI_Manager::ParkLocker},
               {keys::ModeRace, &UI_Manager::StuntLocker}};
  for (const auto& mode : modes) {
    // The mode is stored first, so both the locker and the frame inside showOnly run with it in
    // place.
    settings->setString(keys::Mode, mode.mode);
    // Through std::invoke: GCC's UndefinedBehaviorSanitizer misreads a member-pointer call on a
    // fixture member as a null access.
    std::invoke(mode.locker, manager);
    showOnly({"Canvas/LevelSelection", "Canvas/CoinBar"});
    manager->nextbtn->setActive(true);
    measure(std::string(mode.mode) + " levels");
  }
}

TEST_F(MenuLayout, TheLevelSelectionNamesEachModeOnItsSign) {
  startMenu();
  std::vector<std::string> titles;
  for (std::string_view mode :
       {keys::ModeWash, keys::ModeStunt, keys::ModeParking, keys::ModeRace}) {
    settings->setString(keys::Mode, mode);
    showOnly({"Canvas/LevelSelection"});
    GameObject* sign = at("Canvas/LevelSelection/Sign/Title");
    ASSERT_NE(sign, nullptr);
    const std::string title = sign->getComponent<platform::Text>()->text;
    // Wash is looked for by a literal word, the other modes by their stored key.
    EXPECT_NE(title.find(mode == keys::ModeWash ? "Wash" : std::string(mode)), std::string::npos)
        << title;
    // Each title is compared with those before it, so four modes give 0 + 1 + 2 + 3 = 6
    // comparisons and two modes sharing a sign fail.
    for (const std::string& seen : titles) EXPECT_NE(seen, title);
    titles.push_back(title);
  }
}

}  // namespace
}  // namespace vondra::app

#endif
