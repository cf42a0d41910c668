// RaceGamePlay: pause and resume, leaving the scene, and the road from a finished race through
// the in-scene level selection to the next one.

#include <optional>
#include <string>

#include "ads/ads_manager.h"
#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/store/settings.h"
#include "platform/ui/selection.h"
#include "race/race_game_play.h"
#include "state/analytics_reporter.h"
#include "state/level_number.h"
#include "state/scene_names.h"
#include "state/stored_keys.h"
#include "state/stored_progress.h"

namespace vondra {

using platform::GameObject;
using platform::Sequence;

namespace {
// The waits before and after the interstitial add up to 3.5 seconds of loading panel, in load and
// load1 alike.
constexpr float kBeforeAd = 1.5f;
constexpr float kAfterAd = 2.0f;
}  // namespace

void RaceGamePlay::showInterstitial() {
  if (AdsManager::Instance != nullptr)
    AdsManager::Instance->ShowInterstitialAd();
  else
    platform::logStep(*this, "no ad manager; the interstitial is skipped");
}

// ---- leaving the scene ----

void RaceGamePlay::restartLevel() {
  // After a pause or a failed race the time scale is still 0 here; the reloaded scene's levelstart
  // sets it back to 1.
  engine().loadScene(scene_names::kRacingScene);
  AnalyticsReporter::report("RacingMode_RestartBtn Select");
}

void RaceGamePlay::home() {
  engine().loadScene(scene_names::kMainMenu);
  AnalyticsReporter::report("RacingMode_HomeBtn Select");
}

// ---- pause ----

void RaceGamePlay::pause() {
  platform::showOrLog(*this, DRVCanves, false, "DRVCanves");
  platform::showOrLog(*this, pausedPanel, true, "pausedPanel");
  // Stopping scaled time also holds a countdown in progress; once resume sets the scale to 1, it
  // carries on from where it stopped.
  engine().time().timeScale = 0.0f;
  AnalyticsReporter::report("RacingMode_Pause Select");
}

void RaceGamePlay::resume() {
  engine().time().timeScale = 1.0f;
  platform::showOrLog(*this, DRVCanves, true, "DRVCanves");
  platform::showOrLog(*this, pausedPanel, false, "pausedPanel");
  AnalyticsReporter::report("RacingMode_ResumeBtn Select");
}

// ---- next race ----

void RaceGamePlay::next() {
  platform::showOrLog(*this, compeletePanel, false, "compeletePanel");
  platform::showOrLog(*this, loadingPanel, true, "loadingPanel");
  // The locks are refreshed while the selection is still hidden, so when load shows it the buttons
  // already reflect an unlock stored at the finish.
  StuntLocker();
  startSequence(load());
  AnalyticsReporter::report("RacingMode_NextBtn Select");
}

Sequence RaceGamePlay::load() {
  co_await platform::wait(kBeforeAd);
  showInterstitial();
  co_await platform::wait(kAfterAd);
  platform::showOrLog(*this, levelSelection, true, "levelSelection");
  platform::showOrLog(*this, loadingPanel, false, "loadingPanel");
}

// The level comes from the name of the pressed button's object, so level buttons must be named
// with a number of 1 or more. A missing selection or another kind of name leaves the stored level
// and nextBtns untouched.
void RaceGamePlay::SaveSelectedLevel() {
  GameObject* pressed = engine().service<platform::Selection>().current();
  if (pressed == nullptr) {
    platform::logStep(*this, "SaveSelectedLevel with no selected level button; nothing stored");
    return;
  }
  const std::string name = pressed->name;
  // The reloaded scene reads the stored text as a level number.
  const std::optional<int> level = parseLevelNumber(name);
  if (!level || *level < 1) {
    platform::logStep(*this,
                      "selected element \"" + name + "\" is not a level number; nothing stored");
    return;
  }
  // Writes the parsed number back as text rather than the raw name; RaceGamePlay::onCreate reads
  // it after the reload.
  engine().settings().setString(keys::StuntLevel, std::to_string(*level));
  platform::showOrLog(*this, nextBtns, true, "nextBtns");
  AnalyticsReporter::report(" RacingMode_LevelNo " + name + " Select");
}

void RaceGamePlay::nextlevel() {
  platform::showOrLog(*this, loadingPanel, true, "loadingPanel");
  startSequence(load1());
  AnalyticsReporter::report("RacingMode_Level Select");
}

// Loads this same scene again through its build index. It does not choose the level:
// SaveSelectedLevel has to have stored it before the load, or the scene replays the stored one.
Sequence RaceGamePlay::load1() {
  co_await platform::wait(kBeforeAd);
  showInterstitial();
  co_await platform::wait(kAfterAd);
  engine().loadScene(scene().buildIndex());
}

// ---- level locks ----

void RaceGamePlay::StuntLocker() {
  lockLevels(keys::StuntLevelPrefix);
}

// Works on the same two button lists as StuntLocker, with the flags of another key prefix.
void RaceGamePlay::WashLocker() {
  lockLevels(keys::LevelPrefix);
}

// Level 1 has no entry, so entry j stands for level j + 2: j = 0 tests the key numbered 2, j = 3
// the key numbered 5. The loop follows Levels; locked looks beyond its length are not touched.
void RaceGamePlay::lockLevels(std::string_view prefix) {
  const platform::Settings& settings = engine().settings();
  for (std::size_t j = 0; j < Levels.size(); ++j) {
    const int index = static_cast<int>(j);
    // A missing locked look is skipped; the open button still follows its flag.
    GameObject* locked = entry(LockedLevels, index, "LockedLevels");
    GameObject* open = entry(Levels, index, "Levels");
    const bool unlocked = isUnlockKeySet(settings, keys::numbered(prefix, index + 2));
    if (locked != nullptr) locked->setActive(!unlocked);
    if (open != nullptr) open->setActive(unlocked);
  }
}

}  // namespace vondra
