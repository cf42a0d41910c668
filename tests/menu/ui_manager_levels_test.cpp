// UI_Manager's level selection: the locks of each mode, storing the pressed level and the start
// button.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "menu/menu_fixture.h"
#include "platform/ui/selection.h"
#include "state/stored_keys.h"
#include "support/case_name.h"

namespace vondra::menu_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// How the level selection shows level n (2 and up).
enum class Look { Open, Locked, Hidden };

// Entry j of Levels and entry j of LockedLevels both stand for level j + 2, because level 1 has no
// entry in either list and is never locked. With 14 entries the lists cover levels 2 to 15.
class LevelSelection : public MenuFixture {
 protected:
  // The look of every level from 2 to 15, in order.
  std::vector<Look> looks() const {
    std::vector<Look> result;
    // The bound comes from Levels alone, so LockedLevels must be at least as long. A test that
    // shortens it has to check the entries itself instead of calling this.
    for (std::size_t j = 0; j < manager->Levels.size(); ++j) {
      const bool open = manager->Levels[j]->activeSelf();
      const bool locked = manager->LockedLevels[j]->activeSelf();
      EXPECT_FALSE(open && locked) << "level " << j + 2 << " shows open and locked";
      result.push_back(open ? Look::Open : locked ? Look::Locked : Look::Hidden);
    }
    return result;
  }
  // `open` levels open, the rest of the mode's `count` locked, the buttons past it hidden.
  static std::vector<Look> expected(int count, std::vector<int> open) {
    std::vector<Look> result;
    for (int level = 2; level <= 15; ++level) {
      // The count is tested before the open list, so an opened level past the count still comes
      // out hidden: expected(10, {2, 11}) gives Open for 2, Locked for 3 to 10 and Hidden for 11
      // to 15.
      const bool isOpen = std::find(open.begin(), open.end(), level) != open.end();
      result.push_back(level > count ? Look::Hidden : isOpen ? Look::Open : Look::Locked);
    }
    return result;
  }
  // This only writes the store. The buttons change when a mode button is pressed afterwards.
  void unlock(std::string_view prefix, int level) {
    settings->setString(keys::numbered(prefix, level), "unlocked");
  }
};

TEST_F(LevelSelection, AFreshStoreOpensOnlyTheFirstLevelOfEachMode) {
  start();
  const struct {
    void (UI_Manager::*press)();
    int count;
  } modes[] = {{&UI_Manager::WashMode, 12},
               {&UI_Manager::StuntMode, 8},
               {&UI_Manager::parkMode, 10},
               {&UI_Manager::racingMode, 8}};
  // All modes run on one manager, so each press must also undo the look of the one before: Stunt
  // hides levels 9 and 10, and parking, with 10 levels, has to bring them back as locked.
  for (const auto& mode : modes) {
    std::invoke(mode.press, *manager);
    EXPECT_EQ(looks(), expected(mode.count, {})) << settings->getString(keys::Mode);
  }
}

TEST_F(LevelSelection, EachModeReadsItsOwnUnlockKeysAndRaceSharesTheStuntOnes) {
  // Each prefix gets a different set of levels, so a mode that read the wrong keys would show the
  // wrong buttons open.
  unlock(keys::LevelPrefix, 2);
  unlock(keys::LevelPrefix, 5);
  unlock(keys::StuntLevelPrefix, 3);
  unlock(keys::ParkLevelPrefix, 2);
  unlock(keys::ParkLevelPrefix, 11);  // past the parking levels: harmless
  start();
  manager->WashMode();
  EXPECT_EQ(looks(), expected(12, {2, 5}));
  manager->StuntMode();
  EXPECT_EQ(looks(), expected(8, {3}));
  manager->racingMode();
  EXPECT_EQ(looks(), expected(8, {3}));
  manager->parkMode();
  EXPECT_EQ(looks(), expected(10, {2}));
}

TEST_F(LevelSelection, LocksAreRefreshedOnlyByAModeButton) {
  start();
  manager->WashMode();
  // The key is written after the button press. Neither showing the panel nor running frames reads
  // it again, so level 2 stays locked until the second press.
  unlock(keys::LevelPrefix, 2);
  manager->LevelSelection->setActive(true);
  frames(5);
  EXPECT_EQ(looks(), expected(12, {}));
  manager->WashMode();
  EXPECT_EQ(looks(), expected(12, {2}));
}

TEST_F(LevelSelection, ALevelCountOfOneHidesEveryButtonButLevelOne) {
  // Level 2 is already past a count of 1, so all 14 entries must be hidden rather than locked.
  layout.wash = 1;
  start();
  manager->WashMode();
  EXPECT_EQ(looks(), expected(1, {}));
}

TEST_F(LevelSelection, FewerLockedLooksThanButtonsLogsAndLeavesTheRest) {
  // Ten locked looks reach from level 2 to level 11. Entries 10 to 13, levels 12 to 15, have no
  // partner and are left alone, even though 13 to 15 would otherwise be hidden for a count of 12.
  layout.lockedLevelButtons = 10;
  start();
  manager->WashMode();
  EXPECT_EQ(log.count("LockedLevels has 10 entries for 14 level buttons"), 1u);
  for (std::size_t j = 0; j < 10; ++j) EXPECT_TRUE(manager->LockedLevels[j]->activeSelf()) << j;
  // Their open buttons keep the look the scene gave them.
  for (std::size_t j = 10; j < 14; ++j) EXPECT_TRUE(manager->Levels[j]->activeSelf()) << j;
}

struct SaveCase {
  const char* mode;
  const char* storedUnder;  // empty: nothing stored
  const char* event;        // empty: none
};

class LevelPress : public LevelSelection, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(LevelPress, StoresThePressedLevelForItsModeAndOffersStart) {
  const SaveCase& c = GetParam();
  settings->setString(keys::Mode, c.mode);
  // Level 4 is open under every prefix, so only the stored mode can make the cases differ.
  unlock(keys::LevelPrefix, 4);
  unlock(keys::StuntLevelPrefix, 4);
  unlock(keys::ParkLevelPrefix, 4);
  start();
  pressLevel("4");
  // This is the key that must stay unwritten. It has no meaning when nothing is stored, and that
  // branch checks both keys instead.
  const std::string other = std::string(c.storedUnder) == "Level" ? "StuntLevel" : "Level";
  if (*c.storedUnder != '\0') {
    EXPECT_EQ(settings->getString(c.storedUnder), "4");
    EXPECT_FALSE(settings->hasKey(other));
  } else {
    EXPECT_FALSE(settings->hasKey(keys::Level));
    EXPECT_FALSE(settings->hasKey(keys::StuntLevel));
  }
  if (*c.event != '\0')
    EXPECT_THAT(analytics->events(), ElementsAre(std::string("Mode_started_") + c.event));
  else
    EXPECT_THAT(analytics->events(), IsEmpty());
  // The start button appears even for the empty mode, where the press stored no level.
  EXPECT_TRUE(manager->nextbtn->activeSelf());
}

// Race alone stores under StuntLevel; Stunt shares Level with Wash and Parking. Only Wash and Race
// record an event.
INSTANTIATE_TEST_SUITE_P(Cases, LevelPress,
                         ::testing::Values(SaveCase{"Wash", "Level", "wash Levelno 4 Select"},
                                           SaveCase{"Stunt", "Level", ""},
                                           SaveCase{"Parking", "Level", ""},
                                           SaveCase{"Race", "StuntLevel", "Race Levelno 4 Select"},
                                           SaveCase{"", "", ""}),
                         [](const auto& info) { return vondra::test::caseName(info.param.mode); });

TEST_F(LevelSelection, TheLastPressWins) {
  settings->setString(keys::Mode, "Wash");
  unlock(keys::LevelPrefix, 4);
  start();
  manager->WashMode();
  pressLevel("4");
  pressLevel("1");
  EXPECT_EQ(settings->getString(keys::Level), "1");
  EXPECT_TRUE(recorded("wash Levelno 1 Select"));
}

// Two presses are refused for different reasons, a selected object whose name is no number and no
// selection at all. The checks at the end cover both.
TEST_F(LevelSelection, ASelectedElementThatIsNoLevelNumberStoresNothing) {
  settings->setString(keys::Mode, "Wash");
  start();
  manager->LevelSelection->setActive(true);
  engine.service<platform::Selection>().select(manager->LevelSelection);
  manager->SaveSelectedLevel();
  EXPECT_EQ(log.count("selected element \"LevelSelection\" is not a level number"), 1u);
  engine.service<platform::Selection>().select(nullptr);
  manager->SaveSelectedLevel();
  EXPECT_EQ(log.count("SaveSelectedLevel with no selected level button"), 1u);
  EXPECT_FALSE(settings->hasKey(keys::Level));
  EXPECT_FALSE(manager->nextbtn->activeSelf());
  EXPECT_THAT(analytics->events(), IsEmpty());
}

struct StartCase {
  const char* mode;
  const char* scene;  // where the game is one frame later
};

class LevelStart : public LevelSelection, public ::testing::WithParamInterface<StartCase> {};

// Every mode records the start, but only Wash and Race leave the menu; the others are still in
// MainMenu a frame later.
TEST_P(LevelStart, LoadsTheWashAndRaceScenesItselfAndRecordsTheStartEveryTime) {
  settings->setString(keys::Mode, GetParam().mode);
  start();
  manager->nextscne();
  EXPECT_TRUE(recorded(" LevelSelection  StartButton"));
  // The new scene is active only after a frame. The manager is not used past this point, since its
  // scene may be gone.
  frames(1);
  EXPECT_EQ(engine.activeScene().name(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelStart,
                         ::testing::Values(StartCase{"Wash", "VondraWash"},
                                           StartCase{"Race", "RacingScene"},
                                           StartCase{"Stunt", "MainMenu"},
                                           StartCase{"Parking", "MainMenu"},
                                           StartCase{"", "MainMenu"}),
                         [](const auto& info) { return vondra::test::caseName(info.param.mode); });

}  // namespace
}  // namespace vondra::menu_test
