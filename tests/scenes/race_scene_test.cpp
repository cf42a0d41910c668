// "RacingScene" as it loads and as its parts are used: what the race components find, the
// opponents that cannot pass for the player, the finish order, the fail zones and the boost.

#include <gtest/gtest.h>

#include <string>

#include "app/game_session.h"
#include "garage/set_controls.h"
#include "level/level_outcome.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_dispatcher.h"
#include "platform/store/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/vehicle/auto_driver.h"
#include "platform/vehicle/vehicle_camera.h"
#include "race/levelfail_panel.h"
#include "race/levelstart.h"
#include "race/race_game_play.h"
#include "scenes/race/boost_switch.h"
#include "scenes/race/race_guide.h"
#include "scenes/race/race_standings.h"
#include "support/temp_dir.h"

namespace vondra {
namespace {

using platform::GameObject;

// Looks at the object and then down through its children, stopping at the first match. A tag deep
// inside a model counts too, since a contact reports the part that was touched and not the root of
// the car.
bool carriesForbiddenTag(const GameObject& object) {
  if (object.tag == "Player" || object.tag == "body" || object.tag == "bus" ||
      object.tag == "complete")
    return true;
  for (const GameObject* child : object.children())
    if (carriesForbiddenTag(*child)) return true;
  return false;
}

// Searches depth first, the object itself before its children, and returns the first collider
// found or null if there is none.
platform::Collider* colliderIn(const GameObject& object) {
  if (auto* collider = object.getComponent<platform::Collider>()) return collider;
  for (const GameObject* child : object.children())
    if (auto* found = colliderIn(*child)) return found;
  return nullptr;
}

// The fixture runs a whole game session on a temporary data folder. Each test picks a race and a
// car through launch(), lets frames pass until the part it needs is active, and then works on the
// race director's objects. Finish and fail contacts are handed to the dispatcher directly, so no
// car has to be driven there.
class RacingSceneTest : public ::testing::Test {
 protected:
  void launch(const std::string& level, int car) {
    config_.dataDir = dir_.path();
    session_ = std::make_unique<app::GameSession>(config_);
    // The choices must be stored before the scene is launched, because it opens on them. The race
    // is a text counted from 1 and the car a number counted from 0.
    session_->settings().setString("StuntLevel", level);
    session_->settings().setInt("SelectedVehicle", car);
    std::string error;
    ASSERT_TRUE(session_->launch("RacingScene", &error)) << error;
    frames(2);
    director_ = RaceGamePlay::instance;
    ASSERT_NE(director_, nullptr);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine().frame(session_->frameSeconds());
  }
  platform::Engine& engine() { return session_->engine(); }
  GameObject& track() {
    // The played level counts from 1 and the list from 0, so race 3 is PlayLevels[2].
    return *director_->PlayLevels[static_cast<std::size_t>(director_->playedLevel() - 1)];
  }

  // Members are destroyed in reverse order, so the session ends before the folder it was given is
  // removed.
  test::TempDir dir_;
  app::SessionConfig config_;
  std::unique_ptr<app::GameSession> session_;
  RaceGamePlay* director_ = nullptr;
};

TEST_F(RacingSceneTest, HoldsEightRacesSixCarsAndTheCountdown) {
  launch("3", 2);
  EXPECT_EQ(director_->Cars.size(), 6u);
  EXPECT_EQ(director_->PlayLevels.size(), 8u);
  EXPECT_EQ(director_->LevelCarPositions.size(), 8u);
  ASSERT_EQ(director_->Levels.size(), 7u);
  ASSERT_EQ(director_->LockedLevels.size(), 7u);
  for (std::size_t j = 0; j < director_->Levels.size(); ++j)
    EXPECT_EQ(director_->Levels[j]->name, std::to_string(j + 2));
  for (std::size_t n = 0; n < 8; ++n) EXPECT_EQ(director_->PlayLevels[n]->activeSelf(), n == 2);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(director_->Cars[i]->activeSelf(), i == 2);
  EXPECT_EQ(engine().findAllWithTag("Player").size(), 1u);
  // The car stands on its place of the third race's grid.
  const platform::Vec3 start = director_->LevelCarPositions[2]->transform().position();
  const platform::Vec3 at = director_->Cars[2]->transform().position();
  // Height is left out of the comparison, and 0.3 leaves room for what the two frames after launch
  // may move.
  EXPECT_NEAR(at.x, start.x, 0.3f);
  EXPECT_NEAR(at.z, start.z, 0.3f);

  levelstart* countdown = levelstart::instance;
  ASSERT_NE(countdown, nullptr);
  EXPECT_TRUE(countdown->three->activeSelf());
  EXPECT_TRUE(countdown->dummycars->activeSelf());
  EXPECT_FALSE(countdown->Aicar->activeSelf());
  EXPECT_FALSE(director_->DRVCanves->activeSelf());
  EXPECT_EQ(countdown->DRVCanves, director_->DRVCanves);
  EXPECT_EQ(countdown->drvCam, director_->DrvCam);
  // The finish camera waits at this race's finish.
  EXPECT_FALSE(countdown->compCam->activeSelf());
  EXPECT_EQ(engine().findAllWithTag("complete").size(), 1u) << "one finish line shown";
}

TEST_F(RacingSceneTest, OpponentsCarryNoneOfThePlayersTagsAndDriveTheirLines) {
  launch("1", 0);
  frames(260);  // past the go
  GameObject* released = levelstart::instance->Aicar;
  ASSERT_TRUE(released->activeInHierarchy());
  ASSERT_EQ(released->childCount(), 3u);
  // The tags are checked on the whole of each opponent, because zones that react to the player's
  // tags would otherwise react to a rival as well.
  for (GameObject* opponent : released->children()) {
    EXPECT_FALSE(carriesForbiddenTag(*opponent)) << opponent->name;
    auto* driver = opponent->getComponent<platform::AutoDriver>();
    ASSERT_NE(driver, nullptr);
    EXPECT_FALSE(driver->waypoints.empty()) << opponent->name;
  }
  EXPECT_FALSE(carriesForbiddenTag(*levelstart::instance->dummycars));
  // A second of racing: every opponent is off the grid.
  const platform::Vec3 before = released->child(0)->transform().position();
  frames(60);
  EXPECT_GT(glm::length(released->child(0)->transform().position() - before), 3.0f);
}

TEST_F(RacingSceneTest, FinishOrderCountsEachCarOnce) {
  launch("2", 0);
  frames(260);
  // The finish is looked up under the race being played, since each race has its own track object.
  GameObject* line = track().findChild("Finish/FinishLine");
  ASSERT_NE(line, nullptr);
  auto* standings = line->getComponent<scenes::RaceStandings>();
  auto* finish = line->getComponent<platform::Collider>();
  ASSERT_NE(standings, nullptr);
  auto& contacts = engine().service<platform::ContactDispatcher>();
  GameObject* rival = levelstart::instance->Aicar->child(1);
  // Each of the car's colliders crosses; the car counts once.
  for (int i = 0; i < 2; ++i) contacts.enter(*finish, *colliderIn(*rival->findChild("body")));
  EXPECT_EQ(standings->crossed(), 1);
  // Car 0 is the one chosen at launch. The rival crossed first, so the player comes second, and
  // three opponents with the player make the "of 4" in the panel's text.
  contacts.enter(*finish, *colliderIn(*director_->Cars[0]->findChild("body")));
  EXPECT_EQ(standings->playerPlace(), 2);
  EXPECT_EQ(director_->compeletePanel->findChild("Place")->getComponent<platform::Text>()->text,
            "You finished 2nd of 4");
  // The finish paid once and opened race 3.
  EXPECT_EQ(session_->settings().getInt("Score", 0), 1000);
  EXPECT_EQ(session_->settings().getString("StuntLevel3", ""), "unlocked");
}

TEST_F(RacingSceneTest, EveryFailZoneFailsTheRaceForThePlayersBodyOnly) {
  launch("5", 1);
  frames(260);
  auto zones = track().getComponentsInChildren<LevelfailPanel>();
  ASSERT_GE(zones.size(), 6u);
  bool water = false, drop = false;
  for (auto* zone : zones) {
    // Each flag stays set once a zone of that name is found, so the order of the zones does not
    // matter.
    water = water || zone->gameObject().name == "Water";
    drop = drop || zone->gameObject().name == "Drop";
  }
  EXPECT_TRUE(water && drop) << "race 5 has flooded and dug-up side streets";
  auto& contacts = engine().service<platform::ContactDispatcher>();
  auto* zone = zones.back()->gameObject().getComponent<platform::Collider>();
  // An opponent driving into it is no reason to fail.
  contacts.enter(*zone, *colliderIn(*levelstart::instance->Aicar->child(0)->findChild("body")));
  EXPECT_FALSE(director_->FailPanel->activeSelf());
  contacts.enter(*zone, *colliderIn(*director_->Cars[1]->findChild("body")));
  EXPECT_TRUE(director_->FailPanel->activeSelf());
  EXPECT_FALSE(director_->Cars[1]->activeSelf());
  EXPECT_FALSE(director_->DRVCanves->activeSelf());
  // A scale of 0 stops game time, so the race stands still behind the panel.
  EXPECT_EQ(engine().time().timeScale, 0.0f);
}

TEST_F(RacingSceneTest, BoostButtonLightsAndPutsOutTheBoost) {
  launch("1", 0);
  frames(260);
  GameObject* boost = director_->DRVCanves->findChild("Boost");
  ASSERT_NE(boost, nullptr);
  auto* camera = director_->DrvCam->getComponent<platform::VehicleCamera>();
  auto* button = boost->getComponent<platform::Button>();
  ASSERT_NE(button, nullptr);
  // Held down it burns, let go it goes out.
  ASSERT_TRUE(button->pointerDown());
  EXPECT_TRUE(director_->nosparticles->activeSelf());
  EXPECT_TRUE(director_->speedParticles->activeSelf());
  // The boost moves the camera back from 6.5 to 8, and letting go restores 6.5.
  EXPECT_FLOAT_EQ(camera->distance, 8.0f);
  EXPECT_TRUE(button->pointerUp());
  EXPECT_FALSE(director_->nosparticles->activeSelf());
  EXPECT_FLOAT_EQ(camera->distance, 6.5f);
  // Held on, it runs out by itself; letting go then changes nothing.
  ASSERT_TRUE(button->pointerDown());
  frames(200);
  EXPECT_FALSE(director_->nosparticles->activeSelf());
  EXPECT_FALSE(boost->getComponent<scenes::BoostSwitch>()->isOn());
  // The boost has already gone out by itself, so this release must not undo it a second time:
  // taking off the 1.5 again would leave the camera at 5.
  EXPECT_TRUE(button->pointerUp());
  EXPECT_FLOAT_EQ(camera->distance, 6.5f);
}

TEST_F(RacingSceneTest, TheLevelOptionsOpenFromTheDrivingControls) {
  launch("1", 0);
  frames(260);
  auto* options = engine().findObjectOfType<set_controls>();
  ASSERT_NE(options, nullptr) << "the options panel is built";
  GameObject* open = director_->DRVCanves->findChild("ControlOptions");
  ASSERT_NE(open, nullptr);
  ASSERT_TRUE(open->getComponent<platform::Button>()->press());
  ASSERT_NE(options->option_panel, nullptr);
  EXPECT_TRUE(options->option_panel->activeInHierarchy());
  auto* canvas = director_->DRVCanves->getComponent<platform::Canvas>();
  ASSERT_NE(canvas, nullptr);
  // The canvas component is switched off and not the object, so the controls stop showing while
  // the object itself can stay active.
  EXPECT_FALSE(canvas->enabled()) << "the driving controls make way";
  EXPECT_EQ(engine().time().timeScale, 0.0f) << "the race waits";
}

TEST_F(RacingSceneTest, GuideOffersNothingBeforeTheGoAndAMarkAfter) {
  launch("1", 0);
  auto* guide = track().getComponent<scenes::RaceGuide>();
  ASSERT_NE(guide, nullptr);
  // Before the go the guide returns null, so an autopilot has nothing to steer for during the
  // countdown. Afterwards it offers its own carrot object as the target.
  EXPECT_EQ(guide->nextTarget(), nullptr);
  frames(260);
  EXPECT_EQ(guide->nextTarget(), guide->carrot);
  EXPECT_FALSE(guide->finished());
  EXPECT_FLOAT_EQ(guide->targetSpeed(), guide->racingSpeed) << "a long straight ahead";
}

}  // namespace
}  // namespace vondra
