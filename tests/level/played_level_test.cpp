// A completion unlocks the level after the one the scene played, in every mode and on the real
// scenes, whatever number is stored: a scene plays level 1 for a number it has no level for, so
// its completion opens level 2 (not "ParkLevel100000" or "Level0", and no overflow past the
// largest int), and pays the level's reward once.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "level/game_play.h"
#include "platform/core/engine.h"
#include "platform/store/settings.h"
#include "race/race_game_play.h"
#include "state/stored_keys.h"
#include "state/stored_stars.h"
#include "support/case_name.h"
#include "support/level_completion.h"
#include "support/temp_dir.h"

namespace vondra {
namespace {

struct Mode {
  const char* mode;
  const char* scene;
  const char* levelKey;      // where the chosen level is stored
  const char* unlockPrefix;  // what a completion opens
  int levels;                // the scene's level count
  int reward;
};

const Mode kModes[] = {
    {"Wash", "VondraWash", "Level", "Level", 12, 1000},
    {"Stunt", "VondraStunt", "Level", "StuntLevel", 8, 100},
    {"Parking", "VondraParking", "Level", "ParkLevel", 10, 100},
    {"Race", "RacingScene", "StuntLevel", "StuntLevel", 8, 1000},
};

struct Stored {
  const char* name;
  std::string text;  // stored under the level key; "last" and "past" stand for levels, levels + 1
  int played;        // 0: the last level
};

const Stored kStored[] = {
    {"Minus1", "-1", 1},         {"Zero", "0", 1},           {"Huge", "99999", 1},
    {"IntMax", "2147483647", 1}, {"PastTheLast", "past", 1}, {"Three", "3", 3},
    {"TheLast", "last", 0},
};

struct Case {
  Mode mode;
  Stored stored;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.mode.mode << " with " << c.mode.levelKey << " \"" << c.stored.text << "\"";
}

std::vector<Case> cases() {
  std::vector<Case> all;
  for (const Mode& m : kModes)
    for (const Stored& s : kStored) all.push_back({m, s});
  return all;
}

class PlayedLevel : public ::testing::TestWithParam<Case> {};

TEST_P(PlayedLevel, ACompletionUnlocksTheLevelAfterTheOnePlayed) {
  const Mode& m = GetParam().mode;
  const Stored& s = GetParam().stored;
  const std::string text = s.text == "last"   ? std::to_string(m.levels)
                           : s.text == "past" ? std::to_string(m.levels + 1)
                                              : s.text;
  const int played = s.played == 0 ? m.levels : s.played;

  test::TempDir dir;
  app::SessionConfig config;
  config.dataDir = dir.path();
  app::GameSession session(config);
  platform::Settings& settings = session.settings();
  settings.setString(keys::Mode, m.mode);
  settings.setString(m.levelKey, text);
  std::string error;
  ASSERT_TRUE(session.launch(m.scene, &error)) << error;
  platform::Engine& engine = session.engine();
  for (int i = 0; i < 3; ++i) engine.frame(session.frameSeconds());
  // The table holds the scene's own level count.
  if (const auto* director = engine.findObjectOfType<GamePlay>()) {
    EXPECT_EQ(director->PlayLevels.size(), static_cast<std::size_t>(m.levels));
    EXPECT_EQ(director->playedLevel(), played);
  } else {
    ASSERT_NE(RaceGamePlay::instance, nullptr);
    EXPECT_EQ(RaceGamePlay::instance->PlayLevels.size(), static_cast<std::size_t>(m.levels));
    EXPECT_EQ(RaceGamePlay::instance->playedLevel(), played);
  }

  ASSERT_EQ(test::completeLevel(session, m.mode), "");
  const std::string next = keys::numbered(m.unlockPrefix, played + 1);
  EXPECT_EQ(settings.getString(next), keys::LevelUnlocked) << next;
  EXPECT_EQ(settings.getInt(keys::Score, 0), m.reward);
  // The stars go to the level played, not to the one the store names.
  EXPECT_GE(storedStars(settings, m.mode, played), 1);
  // No other unlock: only the keys stored before, the coins, the one level and its stars.
  std::vector<std::string> stored;
  for (const auto& [key, value] : settings.dump()) stored.push_back(key);
  std::vector<std::string> expected{keys::Mode.data(), keys::Score.data(), next,
                                    starsKey(m.mode, played)};
  if (std::string(m.levelKey) != keys::Mode) expected.push_back(m.levelKey);
  std::sort(expected.begin(), expected.end());
  std::erase_if(stored, [](const std::string& key) {
    // Written by the scenes whatever the level: the game's identifier, the sound switch.
    return key == keys::GameId || key == keys::Audio;
  });
  EXPECT_EQ(stored, expected);
}

INSTANTIATE_TEST_SUITE_P(EveryMode, PlayedLevel, ::testing::ValuesIn(cases()),
                         [](const auto& info) {
                           return std::string(info.param.mode.mode) + "_" + info.param.stored.name;
                         });

}  // namespace
}  // namespace vondra
