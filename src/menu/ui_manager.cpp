/*
 * Drives the menu scene: the engine start, the main panel, the car, mode and level selections, and
 * the ways out. Buttons reach the methods through the names registered in staticType. Most steps
 * follow one pattern: a method covers the change with a loading panel and starts a timed sequence,
 * which later brings up the next panel and removes the cover. The settings store carries the
 * player's choices, such as mode and car, to other screens, while CurrentActiveCarIndex and
 * panelCounter hold the position within this one.
 */
#include "menu/ui_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "ads/ads_manager.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/step_log.h"
#include "platform/device/device.h"
#include "platform/render/material.h"
#include "platform/store/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/vehicle/steering_input.h"
#include "state/analytics_reporter.h"
#include "state/scene_names.h"
#include "state/stored_keys.h"
#include "state/stored_progress.h"

namespace vondra {

using platform::GameObject;
using platform::Sequence;

namespace {
// Where the garage set stands, around the showroom's turntable.
const platform::Vec3 kGaragePosition{29.84f, 1.93f, 86.68f};
using scene_names::kRacingScene;
constexpr std::string_view kSkyRotation = "_Rotation";
}  // namespace

const platform::TypeInfo& UI_Manager::staticType() {
  using U = UI_Manager;
  static const platform::TypeInfo type =
      platform::TypeBuilder<U>("UI_Manager")
          .op("engineStart1", &U::engineStart1)
          .op("mterstart", &U::mterstart)
          .op("Play", &U::Play)
          .op("modeselected", &U::modeselected)
          .op("WashMode", &U::WashMode)
          .op("StuntMode", &U::StuntMode)
          .op("parkMode", &U::parkMode)
          .op("racingMode", &U::racingMode)
          .op("ShowNextToLoading", &U::ShowNextToLoading)
          .op("ShowPrevPanel", &U::ShowPrevPanel)
          .op("resetCounter", &U::resetCounter)
          .op("Tilt", &U::Tilt)
          .op("Button", &U::Button)
          .op("Steering", &U::Steering)
          .op("RateUs", &U::RateUs)
          .op("More", &U::More)
          .op("Mprivacy", &U::Mprivacy)
          .op("Exit", &U::Exit)
          .op("racesceneload", &U::racesceneload)
          .op("Next", &U::Next)
          .op("Previous", &U::Previous)
          .op("SaveSelectedVehicleAndAds", &U::SaveSelectedVehicleAndAds)
          .op("Car1", &U::Car1)
          .op("Newbuy", &U::Newbuy)
          .op("Newselect", &U::Newselect)
          .op("setcar", &U::setcar)
          .op("Trial", &U::Trial)
          .op("CarsLocker", &U::CarsLocker)
          .op("specficationon", &U::specficationon)
          .op("WashLocker", &U::WashLocker)
          .op("StuntLocker", &U::StuntLocker)
          .op("ParkLocker", &U::ParkLocker)
          .op("SaveSelectedLevel", &U::SaveSelectedLevel)
          .op("nextscne", &U::nextscne)
          .field("score", &U::score)
          .field("carcost", &U::carcost)
          .field("Loading_Panel", &U::Loading_Panel)
          .field("screens", &U::screens)
          .field("MainmenuSelection", &U::MainmenuSelection)
          .field("CarsSelection", &U::CarsSelection)
          .field("LevelSelection", &U::LevelSelection)
          .field("ModeSelection", &U::ModeSelection)
          .field("LockIcon", &U::LockIcon)
          .field("SelectButton", &U::SelectButton)
          .field("Cars", &U::Cars)
          .field("Levels", &U::Levels)
          .field("LockedLevels", &U::LockedLevels)
          .field("simpleLoading", &U::simpleLoading)
          .field("neddle1", &U::neddle1)
          .field("niddel2", &U::niddel2)
          .field("meterbtns", &U::meterbtns)
          .field("garage", &U::garage)
          .field("engineStart", &U::engineStart)
          .field("spec", &U::spec)
          .field("scorePannel", &U::scorePannel)
          .field("nextbtn", &U::nextbtn)
          .build();
  return type;
}

// ---- guards ----

void UI_Manager::missing(std::string_view field) {
  platform::logUnset(engine().log(), "UI_Manager", field);
}

// The field text only labels the log line; it plays no part in finding the object.
void UI_Manager::setShown(GameObject* object, bool shown, std::string_view field) {
  platform::showOrLog(engine().log(), "UI_Manager", object, shown, field);
}

GameObject* UI_Manager::entry(const std::vector<GameObject*>& list, int index,
                              std::string_view field) {
  return platform::entryOrLog(engine().log(), "UI_Manager", list, index, field);
}

// Can return null after logging, so each caller tests the result before using it.
platform::AudioSource* UI_Manager::menuMusic() {
  auto* music = getComponent<platform::AudioSource>();
  if (music == nullptr) missing("the menu music (AudioSource on " + gameObject().name + ")");
  return music;
}

// ---- engine hooks ----

void UI_Manager::onCreate() {
  // The template is dereferenced below, so an unset one is logged and the menu goes on without a
  // garage.
  if (garage == nullptr) {
    missing("garage");
    return;
  }
  engine().instantiate(*garage, kGaragePosition, platform::identityRotation());
}

void UI_Manager::onStart() {
  platform::Settings& settings = engine().settings();
  engine().service<platform::Device>().screenNeverSleeps = true;
  Trialbool = false;
  // An empty Start entry marks the first run. Sound is then switched on and Start is filled, so
  // later runs leave the player's own sound choice alone.
  if (settings.getString(keys::Start, "").empty()) {
    settings.writeTogether([&] {
      settings.setString(keys::Audio, keys::On);
      settings.setString(keys::Start, keys::On);
    });
  }
  if (platform::AudioSource* music = menuMusic()) music->mute = !isSoundOn(settings);
  // TimeController::Pasue sets the scale to zero, and a menu opened after a paused level must not
  // inherit that.
  engine().time().timeScale = 1.0f;

  const int stored = settings.getInt(keys::SelectedVehicle, 0);
  // With five cars, 0 to 4 pass. The negative test comes first because the cast would turn -1 into
  // a huge unsigned number.
  if (stored < 0 || static_cast<std::size_t>(stored) >= Cars.size()) {
    // A damaged or hand-edited store: keep browsing from the first car.
    engine().log().write("UI_Manager: stored SelectedVehicle " + std::to_string(stored) +
                         " is not a car of the showroom (" + std::to_string(Cars.size()) +
                         " cars); showing car 0");
  } else {
    CurrentActiveCarIndex = stored;
  }
  if (GameObject* car = entry(Cars, CurrentActiveCarIndex, "Cars")) car->setActive(true);
  // The stats panel describes the car on the turntable, whichever was stored.
  specccc = CurrentActiveCarIndex;
  if (!spec.empty()) specficationon();
  CarsLocker();
}

void UI_Manager::onUpdate() {
  // The angle is computed from the total time and not added up frame by frame: at 20 seconds a
  // rotatespeed of 1.5 gives 30. Changing rotatespeed while running would therefore make the sky
  // jump.
  if (scene().skybox != nullptr)
    scene().skybox->setFloat(kSkyRotation, static_cast<float>(engine().time().time) * rotatespeed);
  else
    faults_.write(engine().log(),
                  "UI_Manager: the scene has no sky material; the sky does not turn");

  // Read from the store every frame, so a changed balance appears without anyone having to notify
  // this label.
  if (score != nullptr)
    score->text = std::to_string(engine().settings().getInt(keys::Score, 0));
  else
    faults_.write(engine().log(), "UI_Manager: score is not set; the balance is not shown");

  if (CarsSelection == nullptr || !CarsSelection->activeInHierarchy()) return;
  // The size is cast before the subtraction, so an empty list gives -1 and not a wrapped unsigned
  // value. With five cars last is 4: car 0 shows only Next, car 4 only Previous, and those between
  // show both.
  const int last = static_cast<int>(Cars.size()) - 1;
  if (GameObject* next = CarsSelection->findChild("Next"))
    next->setActive(CurrentActiveCarIndex < last);
  else
    faults_.write(engine().log(), "UI_Manager: CarsSelection has no child \"Next\"");
  if (GameObject* previous = CarsSelection->findChild("Previous"))
    previous->setActive(CurrentActiveCarIndex > 0);
  else
    faults_.write(engine().log(), "UI_Manager: CarsSelection has no child \"Previous\"");
}

// ---- engine start and main panel ----

void UI_Manager::engineStart1() {
  const std::pair<GameObject*, const char*> meters[] = {
      {neddle1, "neddle1"}, {niddel2, "niddel2"}, {meterbtns, "meterbtns"}};
  for (const auto& [object, field] : meters) {
    // Each meter is checked separately, so one without an animator is logged while the others
    // still start.
    auto* animator = object != nullptr ? object->getComponent<platform::Animator>() : nullptr;
    if (animator == nullptr)
      missing(std::string("the animator of ") + field);
    else
      animator->setEnabled(true);
  }
  // The call is made by name after seven seconds, and staticType registers the same text; rename
  // the two together.
  invoke("mterstart", 7.0f);
}

void UI_Manager::mterstart() {
  setShown(engineStart, false, "engineStart");
  setShown(MainmenuSelection, true, "MainmenuSelection");
  // Enabling the source does not unmute it: the mute flag set in onStart from the stored choice
  // still holds.
  if (platform::AudioSource* music = menuMusic()) music->setEnabled(true);
}

void UI_Manager::Play() {
  setShown(MainmenuSelection, false, "MainmenuSelection");
  setShown(simpleLoading, true, "simpleLoading");
  startSequence(load());
  AnalyticsReporter::report(" MainMenu  StartButton");
}

void UI_Manager::modeselected() {
  setShown(ModeSelection, false, "ModeSelection");
  setShown(Loading_Panel, true, "Loading_Panel");
  startSequence(load2());
  AnalyticsReporter::report(" ModeSelection  StartButton");
}

void UI_Manager::showInterstitial() {
  // Without an ads manager the step is simply skipped, and the waiting sequence goes on with the
  // same timing.
  if (AdsManager::Instance != nullptr) AdsManager::Instance->ShowInterstitialAd();
}

// The ad is requested after 1 second and the panels change after 2.5 in all. No wait separates the
// last two calls, so the car selection is up before its cover goes.
Sequence UI_Manager::load() {
  co_await platform::wait(1.0f);
  showInterstitial();
  co_await platform::wait(1.5f);
  setShown(CarsSelection, true, "CarsSelection");
  setShown(simpleLoading, false, "simpleLoading");
}

// Same timing as load(), but it opens the level selection from behind Loading_Panel, which the
// nextPanel and prevPanel sequences also hide.
Sequence UI_Manager::load2() {
  co_await platform::wait(1.0f);
  showInterstitial();
  co_await platform::wait(1.5f);
  setShown(LevelSelection, true, "LevelSelection");
  setShown(Loading_Panel, false, "Loading_Panel");
}

// ---- modes ----

void UI_Manager::WashMode() {
  // LoadingWait2 later picks the level scene from this entry, and a LevelButtonStars without a
  // mode of its own falls back on it too.
  engine().settings().setString(keys::Mode, keys::ModeWash);
  WashLocker();
  AnalyticsReporter::report(" WashMode Select");
}

void UI_Manager::StuntMode() {
  engine().settings().setString(keys::Mode, keys::ModeStunt);
  StuntLocker();
}

void UI_Manager::parkMode() {
  engine().settings().setString(keys::Mode, keys::ModeParking);
  ParkLocker();
}

void UI_Manager::racingMode() {
  engine().settings().setString(keys::Mode, keys::ModeRace);
  StuntLocker();
  AnalyticsReporter::report(" RaceMode Select");
}

// ---- panel steps ----

void UI_Manager::ShowNextToLoading() {
  auto* picture =
      Loading_Panel != nullptr ? Loading_Panel->getComponent<platform::Image>() : nullptr;
  if (picture == nullptr) {
    missing("the picture of Loading_Panel");
  } else if (loadingImages.empty()) {
    missing("loadingImages");
  } else {
    // The last picture is never drawn; with a single one, that one is used.
    const int upper = std::max(0, static_cast<int>(loadingImages.size()) - 2);
    // Both ends of the distribution are included: five pictures give an upper bound of 3 and picks
    // from 0 to 3. The clamp to zero matters with a single picture, where the bound would
    // otherwise be -1, an invalid range.
    std::uniform_int_distribution<int> pick(0, upper);
    picture->sprite = loadingImages[static_cast<std::size_t>(pick(random_))];
  }
  // A missing picture or empty list costs only the random image; the panel still opens and the
  // screen still changes.
  setShown(Loading_Panel, true, "Loading_Panel");
  startSequence(nextPanel());
}

// Picks no new image, so the panel keeps the one it last had.
void UI_Manager::ShowPrevPanel() {
  setShown(Loading_Panel, true, "Loading_Panel");
  startSequence(prevPanel());
}

void UI_Manager::resetCounter() {
  // Changes only the index and no screen's visibility. The next step forward will hide screens[0]
  // and show screens[1].
  panelCounter = 0;
}

Sequence UI_Manager::nextPanel() {
  // The argument is this object's wait field, not the platform function of that name. The counter
  // is read only after the delay, so two calls made within it move two screens.
  co_await platform::wait(wait);
  setShown(Loading_Panel, false, "Loading_Panel");
  stepScreens(1);
}

Sequence UI_Manager::prevPanel() {
  co_await platform::wait(wait);
  setShown(Loading_Panel, false, "Loading_Panel");
  stepScreens(-1);
}

void UI_Manager::stepScreens(int step) {
  const int target = panelCounter + step;
  // Both the present and the target index must be valid before anything changes. With four
  // screens, a step of 1 from index 3 gives target 4 and is refused, leaving counter and screens
  // as they were.
  if (panelCounter < 0 || static_cast<std::size_t>(panelCounter) >= screens.size() || target < 0 ||
      static_cast<std::size_t>(target) >= screens.size()) {
    engine().log().write("UI_Manager: panelCounter " + std::to_string(panelCounter) +
                         " cannot move to screen " + std::to_string(target) + " of " +
                         std::to_string(screens.size()) + "; screens left as they are");
    return;
  }
  setShown(screens[static_cast<std::size_t>(panelCounter)], false,
           "screens[" + std::to_string(panelCounter) + "]");
  // The counter moves between hiding and showing, so each call and its log label use the index of
  // the screen concerned.
  panelCounter = target;
  setShown(screens[static_cast<std::size_t>(panelCounter)], true,
           "screens[" + std::to_string(panelCounter) + "]");
}

// ---- controls, links, leaving ----

void UI_Manager::Tilt() {
  platform::SteeringInput::setMode(platform::SteeringMode::Tilt);
}

void UI_Manager::Button() {
  platform::SteeringInput::setMode(platform::SteeringMode::Buttons);
}

void UI_Manager::Steering() {
  platform::SteeringInput::setMode(platform::SteeringMode::SteeringWheel);
}

void UI_Manager::RateUs() {
  engine().service<platform::Device>().openURL(RateUsLink);
}

void UI_Manager::More() {
  engine().service<platform::Device>().openURL(MoreGamesLink);
}

void UI_Manager::Mprivacy() {
  engine().service<platform::Device>().openURL(PrivacyLink);
}

void UI_Manager::Exit() {
  engine().service<platform::Device>().quit();
}

void UI_Manager::racesceneload() {
  // Opens the race scene directly, since the mode table in LoadingWait2 covers only wash, stunt
  // and parking.
  engine().loadScene(kRacingScene);
}

}  // namespace vondra
