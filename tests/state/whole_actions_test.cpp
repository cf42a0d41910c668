// The game's player actions that write more than one stored key, each played on the real scenes
// as the player does it: every one saves its keys in one commit, so no crash keeps half of it
// (the coins paid and the car still locked, a profile marked saved without its name). An action
// that writes several keys belongs in this list; the store's own check fails any that saves them
// apart wherever it runs (every scenario script, every test that goes through the engine).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/scenario/scenario_runner.h"
#include "platform/store/settings.h"
#include "support/level_completion.h"
#include "support/temp_dir.h"

namespace vondra {
namespace {

using Act = std::function<std::string(app::GameSession&)>;

// Runs scenario lines on the session; why they failed, or "".
Act script(std::string text) {
  return [text = std::move(text)](app::GameSession& session) {
    std::ostringstream out;
    std::ostringstream err;
    app::scenario::ScenarioRunner runner(session, out, err);
    return runner.runText(text) == app::scenario::kScenarioPassed ? std::string() : err.str();
  };
}

Act complete(const char* mode) {
  return [mode](app::GameSession& session) { return test::completeLevel(session, mode); };
}

// Through the menu's hold-to-start screen and engine start to the showroom.
const std::string kToTheShowroom =
    "scene MainMenu\nframes 1\npress IntroCanvas/HoldToStart/HoldButton\nseconds 10\n"
    "press UI_Manager.engineStart/MeterButtons/StartEngine\nseconds 7\n"
    "press UI_Manager.MainmenuSelection/Play\nseconds 2.5\n";
// The profile menu of a later run, on its main panel.
const std::string kProfileMenu =
    "set text privacy true\nset int isGameStart 1\nscene Profile\nframes 2\n";

struct WholeAction {
  const char* name;
  Act prepare;
  Act act;  // the one player action
  std::set<std::string> keys;
};

void PrintTo(const WholeAction& a, std::ostream* os) {
  *os << a.name;
}

const WholeAction kWholeActions[] = {
    {"ShowroomPurchase",
     script("set int Score 5000\n" + kToTheShowroom + "press UI_Manager.CarsSelection/Next\n"),
     script("press UI_Manager.SelectButton\nexpect text Vehicle1 Unlocked\n"),
     {"Score", "Vehicle1"}},
    {"ProfilePurchase",
     script("set int Score 5000\n" + kProfileMenu +
            "press Canvas/PanelMainMenu/Cars\npress Canvas/PanelCarSelection/Next\n"),
     script("press Canvas/PanelCarSelection/Buy\nexpect int car1 1\n"),
     {"Score", "car1"}},
    {"ProfileSaved",
     script("scene Profile\nframes 2\ntype Canvas/PanelProfile/Card/NameField Mira\nframes 1\n"
            "press Canvas/PanelProfile/Card/Female\n"),
     script("press Canvas/PanelProfile/Card/Save\nexpect int isGameStart 1\n"),
     {"Player_name", "isGameStart"}},
    {"FirstStartDefaults",
     nullptr,
     script("scene MainMenu\nframes 1\nexpect text Start On\n"),
     {"Audio", "Start"}},
    {"WashCompleted",
     script("set text Mode Wash\nset text Level 2\nscene VondraWash\nframes 3\n"),
     complete("Wash"),
     {"Score", "Level3", "WashStars2"}},
    {"StuntCompleted",
     script("set text Mode Stunt\nset text Level 2\nscene VondraStunt\nframes 3\n"),
     complete("Stunt"),
     {"Score", "StuntLevel3", "StuntStars2"}},
    {"ParkingCompleted",
     script("set text Mode Parking\nset text Level 2\nscene VondraParking\nframes 3\n"),
     complete("Parking"),
     {"Score", "ParkLevel3", "ParkingStars2"}},
    {"RaceCompleted",
     script("set text StuntLevel 2\nscene RacingScene\nframes 3\n"),
     complete("Race"),
     {"Score", "StuntLevel3", "RaceStars2"}},
};

// The keys one commit names ("Score, car1").
std::set<std::string> keysOf(const std::string& commit) {
  std::set<std::string> keys;
  std::string key;
  std::istringstream in(commit);
  while (std::getline(in, key, ',')) keys.insert(key.substr(key.find_first_not_of(' ')));
  return keys;
}

class WholeActions : public ::testing::TestWithParam<WholeAction> {};

TEST_P(WholeActions, SaveAllTheirKeysInOneCommit) {
  const WholeAction& a = GetParam();
  test::TempDir dir;
  app::SessionConfig config;
  config.dataDir = dir.path();
  app::GameSession session(config);
  if (a.prepare) {
    ASSERT_EQ(a.prepare(session), "");
  }

  std::vector<std::set<std::string>> touching;  // the commits that saved any of the keys
  session.settings().onCommit([&](const std::string& commit) {
    std::set<std::string> keys = keysOf(commit);
    if (std::any_of(keys.begin(), keys.end(), [&](const auto& k) { return a.keys.count(k); }))
      touching.push_back(std::move(keys));
  });
  ASSERT_EQ(a.act(session), "");
  ASSERT_EQ(touching.size(), 1u) << ::testing::PrintToString(touching);
  EXPECT_TRUE(std::includes(touching[0].begin(), touching[0].end(), a.keys.begin(), a.keys.end()))
      << ::testing::PrintToString(touching[0]);
  EXPECT_EQ(session.settings().splitActions(), 0) << session.settings().lastSplitAction();
}

INSTANTIATE_TEST_SUITE_P(OfTheGame, WholeActions, ::testing::ValuesIn(kWholeActions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vondra
