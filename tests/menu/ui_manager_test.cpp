// UI_Manager: start-up, per-frame work, the engine start, the panel steps and their loading
// screens, the mode buttons, the controls choice, the links and the guards.

#include "menu/ui_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "menu/menu_fixture.h"
#include "platform/vehicle/steering_input.h"
#include "state/stored_keys.h"
#include "support/case_name.h"

namespace vondra::menu_test {
namespace {

using ::testing::ElementsAre;

using UiManagerStart = MenuFixture;

TEST_F(UiManagerStart, FreshStoreStoresSoundAndStartAndShowsTheFirstCarOpen) {
  // The flag is static and the time scale belongs to the engine, so neither is reset by building a
  // new scene. Start-up has to do it.
  UI_Manager::Trialbool = true;    // left over from a test drive
  engine.time().timeScale = 0.0f;  // left over from a paused level
  start();
  EXPECT_EQ(settings->getString(keys::Audio), "On");
  EXPECT_EQ(settings->getString(keys::Start), "On");
  EXPECT_FALSE(music->mute);
  EXPECT_FALSE(UI_Manager::Trialbool);
  EXPECT_EQ(engine.time().timeScale, 1.0f);
  EXPECT_TRUE(engine.service<platform::Device>().screenNeverSleeps);
  EXPECT_EQ(manager->score->text, "0");
  EXPECT_THAT(shownEntries(manager->Cars), ElementsAre(0));
  EXPECT_EQ(selectLabel(), "Select");
  EXPECT_FALSE(manager->LockIcon->activeSelf());
  // The select button has two pictures: Selectb for a car that is open and wachadd for a locked
  // one.
  EXPECT_EQ(manager->SelectButton->getComponent<platform::Image>()->sprite, manager->Selectb);
}

TEST_F(UiManagerStart, CopiesTheGarageSetIntoPlaceWhenCreated) {
  start();
  // The copy is found by its name in the scene and must be a different object from the one the
  // manager refers to. Its position is fixed by the manager.
  GameObject* copy = engine.find("Garage");
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, manager->garage);
  const platform::Vec3 at = copy->transform().position();
  EXPECT_FLOAT_EQ(at.x, 29.84f);
  EXPECT_FLOAT_EQ(at.y, 1.93f);
  EXPECT_FLOAT_EQ(at.z, 86.68f);
}

// An empty start or audio means that the key is not written before the menu starts.
struct MuteCase {
  const char* start;
  const char* audio;
  bool muted;
  const char* audioAfter;
};

class UiManagerMuteRule : public MenuFixture, public ::testing::WithParamInterface<MuteCase> {};

// Without a stored Start the run counts as the first one, and Audio is overwritten with "On" even
// if it held "off". On later runs the stored text is kept as it is, and the comparison is exact,
// so "off", "OFF" and a missing value all mute.
TEST_P(UiManagerMuteRule, MutesTheMenuMusicUnlessTheSoundIsExactlyOn) {
  const MuteCase& c = GetParam();
  // Empty values are skipped rather than stored, so these cases test a missing key.
  if (*c.start != '\0') settings->setString(keys::Start, c.start);
  if (*c.audio != '\0') settings->setString(keys::Audio, c.audio);
  start();
  EXPECT_EQ(music->mute, c.muted);
  EXPECT_EQ(settings->getString(keys::Audio), c.audioAfter);
  // The engine start enables the music; a muted source stays muted.
  manager->mterstart();
  EXPECT_TRUE(music->isPlaying());
  // Playing and muted are separate states: the engine start changes the first and must leave the
  // second alone.
  EXPECT_EQ(music->mute, c.muted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiManagerMuteRule,
    ::testing::Values(MuteCase{"", "off", false, "On"},  // first start
                      MuteCase{"On", "off", true, "off"}, MuteCase{"On", "Off", true, "Off"},
                      MuteCase{"On", "OFF", true, "OFF"}, MuteCase{"On", "", true, ""},
                      MuteCase{"On", "On", false, "On"}),
    [](const auto& info) {
      return vondra::test::caseName("start", info.param.start, "audio", info.param.audio);
    });

TEST_F(UiManagerStart, ShowsTheStoredCarWithItsLock) {
  settings->setString(keys::Start, "On");
  settings->setInt(keys::SelectedVehicle, 2);
  start();
  EXPECT_EQ(manager->browsedCarIndex(), 2);
  EXPECT_THAT(shownEntries(manager->Cars), ElementsAre(2));
  EXPECT_TRUE(manager->LockIcon->activeSelf());
  EXPECT_EQ(manager->carcost->text, "3000");
  EXPECT_EQ(selectLabel(), "");
  EXPECT_EQ(manager->SelectButton->getComponent<platform::Image>()->sprite, manager->wachadd);
  EXPECT_EQ(log.count("locker"), 1u);
  // The word "unlocker" contains "locker", so the count above could also be met by the opposite
  // message. This line rules that out.
  EXPECT_FALSE(log.contains("unlocker"));
}

class UiManagerStoredCarGuard : public MenuFixture, public ::testing::WithParamInterface<int> {};

// The menu falls back to car 0 for display only. The stored index is not corrected, so other code
// that reads the key still has to check its range.
TEST_P(UiManagerStoredCarGuard, AStoredCarPastTheShowroomLogsOnceAndShowsTheFirstCar) {
  settings->setInt(keys::SelectedVehicle, GetParam());
  start();
  EXPECT_EQ(log.count("stored SelectedVehicle " + std::to_string(GetParam())), 1u);
  EXPECT_EQ(manager->browsedCarIndex(), 0);
  EXPECT_THAT(shownEntries(manager->Cars), ElementsAre(0));
  EXPECT_EQ(settings->getInt(keys::SelectedVehicle), GetParam());  // the store is left alone
  EXPECT_EQ(selectLabel(), "Select");
}

// The showroom has cars 0 to 3, so 4 and -1 are the nearest indices outside it.
INSTANTIATE_TEST_SUITE_P(Cases, UiManagerStoredCarGuard, ::testing::Values(4, 99, -1),
                         [](const auto& info) {
                           return vondra::test::caseName("car", info.param);
                         });

using UiManagerFrame = MenuFixture;

TEST_F(UiManagerFrame, TurnsTheSkyWithGameTimeAndShowsTheBalance) {
  start();
  frames(30);
  // The angle is the total game time multiplied by the speed, not a sum of small steps. A change
  // of speed therefore makes the sky jump: at 10 seconds the angle goes from 12 to 30 when the
  // speed goes from 1.2 to 3.
  const float expected = static_cast<float>(engine.time().time) * 1.2f;
  EXPECT_FLOAT_EQ(engine.activeScene().skybox->getFloat("_Rotation"), expected);
  manager->rotatespeed = 3.0f;
  settings->setInt(keys::Score, 2500);
  frames(1);
  EXPECT_FLOAT_EQ(engine.activeScene().skybox->getFloat("_Rotation"),
                  static_cast<float>(engine.time().time) * 3.0f);
  EXPECT_EQ(manager->score->text, "2500");
  // The balance is shown as stored, without being held at zero.
  settings->setInt(keys::Score, -50);
  frames(1);
  EXPECT_EQ(manager->score->text, "-50");
}

TEST_F(UiManagerFrame, ShowroomArrowsOfferOnlyTheWaysThatLeadToACar) {
  start();
  GameObject* next = manager->CarsSelection->findChild("Next");
  GameObject* previous = manager->CarsSelection->findChild("Previous");
  manager->CarsSelection->setActive(true);
  // With four cars the last row's five presses end at car 3, just as three presses do, so both
  // rows expect the same arrows.
  const struct {
    int steps;  // Next presses from car 0
    bool next;
    bool previous;
  } cases[] = {{0, true, false}, {1, true, true}, {3, false, true}, {5, false, true}};
  // Each row returns to car 0 first, so its number of steps is also the car it reaches, up to the
  // last one.
  for (const auto& c : cases) {
    while (manager->browsedCarIndex() > 0) manager->Previous();
    for (int i = 0; i < c.steps; ++i) manager->Next();
    // The arrows are set by the frame update, not by Next and Previous, so a frame must run before
    // they are checked.
    frames(1);
    EXPECT_EQ(next->activeSelf(), c.next) << c.steps;
    EXPECT_EQ(previous->activeSelf(), c.previous) << c.steps;
  }
  // A hidden showroom leaves its arrows as they are.
  manager->CarsSelection->setActive(false);
  while (manager->browsedCarIndex() > 0) manager->Previous();
  frames(1);
  // The last row left this arrow hidden at car 3. At car 0 it would be offered, so finding it
  // still hidden shows that the update was skipped.
  EXPECT_FALSE(next->activeSelf());
}

using UiManagerPanels = MenuFixture;

TEST_F(UiManagerPanels, EngineStartSwingsTheNeedlesAndShowsTheMainPanelSevenSecondsLater) {
  start();
  manager->engineStart1();
  // The animators are switched on by the press itself, before any frame has run.
  for (GameObject* meter : {manager->neddle1, manager->niddel2, manager->meterbtns})
    EXPECT_TRUE(meter->getComponent<platform::Animator>()->enabled());
  // Seven seconds are 420 frames at 60 a second. The test stops one frame short to show that
  // nothing switches early, then runs the last frame.
  frames(419);
  EXPECT_TRUE(manager->engineStart->activeSelf());
  EXPECT_FALSE(manager->MainmenuSelection->activeSelf());
  // The music starts together with the main panel and not with the engine, so it must still be
  // silent here.
  EXPECT_FALSE(music->isPlaying());
  frames(1);
  EXPECT_FALSE(manager->engineStart->activeSelf());
  EXPECT_TRUE(manager->MainmenuSelection->activeSelf());
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(UiManagerPanels, PlayShowsTheShowroomAfterTwoAndAHalfSecondsWithOneInterstitial) {
  start();
  manager->MainmenuSelection->setActive(true);
  // Asks are counted as a difference, because start-up may already have made some.
  const int asksBefore = interstitialAsks();
  manager->Play();
  EXPECT_FALSE(manager->MainmenuSelection->activeSelf());
  EXPECT_TRUE(manager->simpleLoading->activeSelf());
  EXPECT_TRUE(recorded(" MainMenu  StartButton"));
  // The ad is asked for after 60 frames, one second in, and the showroom appears after 150, two
  // and a half seconds in: 59 + 1 + 89 + 1. Both limits are checked from the frame before.
  frames(59);
  EXPECT_EQ(interstitialAsks(), asksBefore);
  frames(1);
  EXPECT_EQ(interstitialAsks(), asksBefore + 1);
  frames(89);
  EXPECT_FALSE(manager->CarsSelection->activeSelf());
  frames(1);
  EXPECT_TRUE(manager->CarsSelection->activeSelf());
  EXPECT_FALSE(manager->simpleLoading->activeSelf());
  // Ten more seconds show that the loading step ends after its one ask and does not repeat.
  frames(600);
  EXPECT_EQ(interstitialAsks(), asksBefore + 1);
}

TEST_F(UiManagerPanels, APreloadedInterstitialIsShownOnceBetweenModeSelectionAndLevels) {
  start();
  // The pointer is read after start(), because the layout decides whether the scene has an ad
  // manager. With adsManager off it is null.
  AdsManager* ads = AdsManager::Instance;
  ASSERT_NE(ads, nullptr);
  // The fill has to succeed, or the count of shows further down would say nothing about the menu.
  ASSERT_TRUE(sdk->fill(platform::AdFormat::Interstitial,
                        ads->unitFor(platform::AdFormat::Interstitial, AdsManager::High), true));
  frames(1);
  manager->ModeSelection->setActive(true);
  manager->modeselected();
  EXPECT_FALSE(manager->ModeSelection->activeSelf());
  EXPECT_TRUE(manager->Loading_Panel->activeSelf());
  EXPECT_TRUE(recorded(" ModeSelection  StartButton"));
  // This step takes the same 150 frames as the one from Play to the showroom.
  frames(150);
  EXPECT_EQ(sdk->totalShows(platform::AdFormat::Interstitial), 1);
  EXPECT_TRUE(manager->LevelSelection->activeSelf());
  EXPECT_FALSE(manager->Loading_Panel->activeSelf());
}

TEST_F(UiManagerPanels, WithoutAnAdManagerTheLoadingStepsGoOn) {
  layout.adsManager = false;
  start();
  ASSERT_EQ(AdsManager::Instance, nullptr);
  // Both steps are started without a frame between them. They run side by side, so 150 frames are
  // enough for the two panels.
  manager->Play();
  manager->modeselected();
  frames(150);
  EXPECT_TRUE(manager->CarsSelection->activeSelf());
  EXPECT_TRUE(manager->LevelSelection->activeSelf());
}

TEST_F(UiManagerPanels, ShowNextToLoadingKeepsTheLoadingPanelUpForSevenSeconds) {
  start();
  manager->ShowNextToLoading();
  EXPECT_TRUE(manager->Loading_Panel->activeSelf());
  frames(419);
  EXPECT_TRUE(manager->Loading_Panel->activeSelf());
  // The old screen stays on underneath while the loading panel is up; the switch comes with the
  // 420th frame.
  EXPECT_THAT(shownEntries(manager->screens), ElementsAre(0));
  frames(1);
  EXPECT_FALSE(manager->Loading_Panel->activeSelf());
  EXPECT_THAT(shownEntries(manager->screens), ElementsAre(1));
  EXPECT_EQ(manager->shownScreenIndex(), 1);

  // The picture is remembered because stepping back must not choose a new one; it keeps the
  // picture from the last step forward.
  const auto picture = manager->Loading_Panel->getComponent<platform::Image>()->sprite;
  manager->ShowPrevPanel();
  frames(420);
  EXPECT_THAT(shownEntries(manager->screens), ElementsAre(0));
  EXPECT_EQ(manager->Loading_Panel->getComponent<platform::Image>()->sprite, picture);
  manager->ShowNextToLoading();
  manager->resetCounter();
  EXPECT_EQ(manager->shownScreenIndex(), 0);
}

TEST_F(UiManagerPanels, TheLastLoadingPictureIsNeverShown) {
  start();
  std::set<int> used;
  auto* picture = manager->Loading_Panel->getComponent<platform::Image>();
  // The picture may differ from press to press, so many presses are needed to gather those in use.
  // No frame runs in this loop, which means the press itself has to set the picture.
  for (int i = 0; i < 300; ++i) {
    manager->ShowNextToLoading();
    for (int k = 0; k < 3; ++k)
      if (picture->sprite == manager->loadingImages[static_cast<std::size_t>(k)]) used.insert(k);
  }
  // With three pictures only indices 0 and 1 are used, so a picture added at the end of the list
  // would not be seen and would bring the one before it into use.
  EXPECT_EQ(used, (std::set<int>{0, 1}));
}

TEST_F(UiManagerPanels, ASingleLoadingPictureIsUsed) {
  // Leaving out the last picture would leave none to choose from here, so a list of one has to use
  // index 0.
  layout.loadingPictures = 1;
  start();
  manager->ShowNextToLoading();
  EXPECT_EQ(manager->Loading_Panel->getComponent<platform::Image>()->sprite,
            manager->loadingImages[0]);
}

TEST_F(UiManagerPanels, StepsPastEitherEndOfTheScreensLogAndChangeNothing) {
  start();
  manager->ShowPrevPanel();
  frames(420);
  // A refused step still has to take the loading panel down again, otherwise the menu would stay
  // covered.
  EXPECT_EQ(log.count("panelCounter 0 cannot move to screen -1 of 3"), 1u);
  EXPECT_THAT(shownEntries(manager->screens), ElementsAre(0));
  EXPECT_EQ(manager->shownScreenIndex(), 0);
  EXPECT_FALSE(manager->Loading_Panel->activeSelf());

  // Starting from screen 0, the presses lead to screen 1, then screen 2, and the third is refused
  // because 3 screens end at index 2. They overlap, so one wait of 420 frames finishes them all,
  // and the counter stays at 2.
  manager->ShowNextToLoading();
  manager->ShowNextToLoading();
  manager->ShowNextToLoading();  // one more than the screens after the first
  frames(420);
  EXPECT_EQ(log.count("panelCounter 2 cannot move to screen 3 of 3"), 1u);
  EXPECT_THAT(shownEntries(manager->screens), ElementsAre(2));
  EXPECT_EQ(manager->shownScreenIndex(), 2);
}

struct ModeCase {
  void (UI_Manager::*press)();
  const char* mode;
  const char* event;  // empty: none
};

class UiManagerModes : public MenuFixture, public ::testing::WithParamInterface<ModeCase> {};

// The matcher accepts exactly one event, so this also shows that start-up records none of its own.
TEST_P(UiManagerModes, StoresTheModeAndRecordsOnlyTheWashAndRaceChoices) {
  const ModeCase& c = GetParam();
  start();
  std::invoke(c.press, *manager);
  EXPECT_EQ(settings->getString(keys::Mode), c.mode);
  if (*c.event != '\0')
    EXPECT_THAT(analytics->events(), ElementsAre(std::string("Mode_started_") + c.event));
  else
    EXPECT_TRUE(analytics->events().empty());
  // The lock refresh ran: level 2 shows locked on a fresh store.
  EXPECT_TRUE(manager->LockedLevels[0]->activeSelf());
  EXPECT_FALSE(manager->Levels[0]->activeSelf());
}

// The events begin with a space, which gives "Mode_started_ WashMode Select". The space is part of
// the recorded name and must be kept when the text is edited.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiManagerModes,
    ::testing::Values(ModeCase{&UI_Manager::WashMode, "Wash", " WashMode Select"},
                      ModeCase{&UI_Manager::StuntMode, "Stunt", ""},
                      ModeCase{&UI_Manager::parkMode, "Parking", ""},
                      ModeCase{&UI_Manager::racingMode, "Race", " RaceMode Select"}),
    [](const auto& info) { return vondra::test::caseName(info.param.mode); });

// The mode is a static member of SteeringInput and not part of the menu scene, so the choice is
// still there once a level has loaded.
TEST_F(UiManagerPanels, ControlsChooseTheSteeringForTheWholeRun) {
  start();
  const struct {
    void (UI_Manager::*press)();
    platform::SteeringMode mode;
  } cases[] = {{&UI_Manager::Tilt, platform::SteeringMode::Tilt},
               {&UI_Manager::Steering, platform::SteeringMode::SteeringWheel},
               {&UI_Manager::Button, platform::SteeringMode::Buttons}};
  for (const auto& c : cases) {
    std::invoke(c.press, *manager);
    EXPECT_EQ(platform::SteeringInput::mode, c.mode);
  }
}

TEST_F(UiManagerPanels, LinksOpenTheirPagesAndExitQuits) {
  start();
  manager->RateUs();
  manager->More();
  manager->Mprivacy();
  // The device keeps the opened pages in a list and the exit as a flag, so both can be checked
  // here. The list must hold the pages in the order of the presses.
  platform::Device& device = engine.service<platform::Device>();
  EXPECT_THAT(device.openedUrls, ElementsAre("https://rate.example/", "https://more.example/",
                                             "https://privacy.example/"));
  EXPECT_FALSE(device.quitRequested);
  manager->Exit();
  EXPECT_TRUE(device.quitRequested);
}

TEST_F(UiManagerPanels, RacesceneloadLoadsTheRacingScene) {
  start();
  manager->racesceneload();
  // The load is only requested by the press; the new scene is active after the next frame.
  frames(1);
  EXPECT_EQ(engine.activeScene().name(), "RacingScene");
}

// A controller nobody wired: every step that would need a reference logs and is skipped.
TEST(UiManagerUnwired, EveryOperationAndFrameRunsWithoutItsReferences) {
  // The order of these declarations matters. The engine gets plain references to the log and the
  // settings, so both are declared first and destroyed after it.
  platform::DebugLog log;
  auto settings = platform::Settings::inMemory(log);
  platform::Engine engine{log};
  engine.setSettings(settings.get());
  UI_Manager* manager = nullptr;
  engine.loadSceneNow("Bare", [&](platform::Scene& scene) {
    manager = &scene.createObject("Menu").addComponent<UI_Manager>();
  });
  engine.frame(kFrame);
  // The loop walks the class's own table of operations, so one that is added to the table later is
  // covered without a change here.
  for (const platform::OperationInfo& op : UI_Manager::staticType().operations) {
    if (op.name == "racesceneload" || op.name == "nextscne") continue;  // would unload the scene
    // Operations with an argument receive "0", which is why the log later mentions Car1(0). With
    // no cars wired even index 0 is out of range.
    op.call(*manager, op.argument == platform::OperationInfo::Argument::None ? "" : "0");
  }
  // Ten seconds outlast the longest delayed step of seven, so the endings of all the steps started
  // above also run without their references.
  for (int i = 0; i < 600; ++i) engine.frame(kFrame);
  EXPECT_TRUE(log.contains("UI_Manager: garage is not set"));
  EXPECT_TRUE(log.contains("UI_Manager: the scene has no sky material"));
  EXPECT_TRUE(log.contains("UI_Manager: SelectButton is not set"));
  EXPECT_TRUE(log.contains("UI_Manager: Car1(0) names no car"));
  EXPECT_TRUE(log.contains("cannot move to screen"));
  // Per-frame faults are written once, not every frame.
  EXPECT_EQ(log.count("UI_Manager: score is not set"), 1u);
  // A missing reference skips only its own step: start-up still went on to store the sound
  // setting.
  EXPECT_EQ(settings->getString(keys::Audio), "On");
}

}  // namespace
}  // namespace vondra::menu_test
