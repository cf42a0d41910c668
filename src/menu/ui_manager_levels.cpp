// The level selection: locks per mode, the pressed level and the start button.

#include <string>

#include "menu/ui_manager.h"
#include "platform/core/engine.h"
#include "platform/store/settings.h"
#include "platform/ui/selection.h"
#include "state/analytics_reporter.h"
#include "state/level_number.h"
#include "state/scene_names.h"
#include "state/stored_keys.h"
#include "state/stored_progress.h"

namespace vondra {

using platform::GameObject;

namespace {
using scene_names::kRacingScene;
using scene_names::kVondraWash;
}  // namespace

void UI_Manager::WashLocker() {
  lockLevels(totalWashLevel, keys::LevelPrefix, "WashLocker");
}

void UI_Manager::StuntLocker() {
  lockLevels(totalStuntLevel, keys::StuntLevelPrefix, "StuntLocker");
}

void UI_Manager::ParkLocker() {
  lockLevels(totalSimulatorLevel, keys::ParkLevelPrefix, "ParkLocker");
}

// Levels[j] and LockedLevels[j] stand for the same level, and at most one of the two is shown.
// Pairs beyond the mode's total are hidden altogether, so one set of buttons can serve modes of
// different lengths.
void UI_Manager::lockLevels(int total, std::string_view prefix, const char* mode) {
  const platform::Settings& settings = engine().settings();
  if (LockedLevels.size() < Levels.size())
    engine().log().write(std::string("UI_Manager: ") + mode + ": LockedLevels has " +
                         std::to_string(LockedLevels.size()) + " entries for " +
                         std::to_string(Levels.size()) +
                         " level buttons; the rest left as they are");
  for (std::size_t j = 0; j < Levels.size() && j < LockedLevels.size(); ++j) {
    GameObject* open = Levels[j];
    GameObject* locked = LockedLevels[j];
    // The lists begin at level 2: Levels[0] is level 2 and Levels[3] is level 5, so no unlock key
    // is read here for level 1.
    const int level = static_cast<int>(j) + 2;
    bool showOpen = false;
    bool showLocked = false;
    // With a total of 5, j = 0 to 3 covers levels 2 to 5, and from j = 4 on both buttons are
    // hidden. The cast keeps the comparison signed: a total of 0 gives the limit -1, which an
    // unsigned comparison would turn into a huge number.
    if (static_cast<int>(j) < total - 1) {
      const bool unlocked = isUnlockKeySet(settings, keys::numbered(prefix, level));
      showOpen = unlocked;
      showLocked = !unlocked;
    }
    setShown(locked, showLocked, "LockedLevels[" + std::to_string(j) + "]");
    setShown(open, showOpen, "Levels[" + std::to_string(j) + "]");
  }
}

// Takes the pressed button's name as the level and stores it under a key picked by the stored
// mode. Both early returns come before nextbtn is shown, so a press without a valid level leaves
// the start button as it was.
void UI_Manager::SaveSelectedLevel() {
  GameObject* pressed = engine().service<platform::Selection>().current();
  if (pressed == nullptr) {
    engine().log().write(
        "UI_Manager: SaveSelectedLevel with no selected level button; nothing stored");
    return;
  }
  const std::string name = pressed->name;
  // The level scene reads the stored text as a number: a button named otherwise is a scene fault.
  if (!parseLevelNumber(name)) {
    engine().log().write("UI_Manager: selected element \"" + name +
                         "\" is not a level number; nothing stored");
    return;
  }
  platform::Settings& settings = engine().settings();
  const std::string mode = settings.getString(keys::Mode, "");
  if (mode == keys::ModeWash || mode == keys::ModeStunt || mode == keys::ModeParking)
    settings.setString(keys::Level, name);
  // Race has a key of its own, so a choice made there leaves the level stored by the other modes
  // untouched.
  if (mode == keys::ModeRace) settings.setString(keys::StuntLevel, name);
  if (mode == keys::ModeWash) AnalyticsReporter::report("wash Levelno " + name + " Select");
  if (mode == keys::ModeRace) AnalyticsReporter::report("Race Levelno " + name + " Select");
  setShown(nextbtn, true, "nextbtn");
}

void UI_Manager::nextscne() {
  const std::string mode = engine().settings().getString(keys::Mode, "");
  if (mode == keys::ModeWash)
    engine().loadScene(kVondraWash);
  else if (mode == keys::ModeRace)
    engine().loadScene(kRacingScene);
  AnalyticsReporter::report(" LevelSelection  StartButton");
}

}  // namespace vondra
