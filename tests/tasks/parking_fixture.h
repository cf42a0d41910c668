// A small level scene for the parking checks: the interface root tagged "UI" (complete panel at
// child 0, failed panel at 1), the player's car (root tagged "Player" with its rigid body, the
// four wheel markers "FL", "FR", "RR", "RL", wheel colliders tagged "WheelFL" ..., a body
// collider tagged "body"), and one bay of each kind with its trigger: ParkingLot with its bar and
// display, ParkingLot1, ImpossibleParkingLot and Parking, beside "refuler" and "Ground1".
// Contacts are reported as the physics backend reports them. Driven at 60 frames a second.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "level/level_outcome.h"
#include "level/level_run.h"
#include "level/time_controller.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_dispatcher.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/settings.h"
#include "platform/ui/image.h"
#include "state/stored_keys.h"
#include "tasks/parking_bay.h"
#include "tasks/parking_impossible_lot.h"
#include "tasks/parking_lot.h"
#include "tasks/parking_lot1.h"

namespace vondra::tasks_test {

using platform::GameObject;
// The helpers below count time in steps of this length, so a number of frames means the same
// stretch of game time in each test.
constexpr float kFrame = 1.0f / 60.0f;
// The order gives the index k used throughout the fixture: markers[k], wheels[k] and kWheelTags[k]
// belong to the same corner. Reordering one list alone would put, say, the tag "WheelFR" on the
// object named "WheelFL".
constexpr std::array<const char*, 4> kMarkers{"FL", "FR", "RR", "RL"};
constexpr std::array<const char*, 4> kWheelTags{"WheelFL", "WheelFR", "WheelRR", "WheelRL"};

// build() reads these switches while the scene is made, so a test has to change them before
// start(); later changes have no effect on the scene already loaded.
struct ParkingLayout {
  bool refuler = true;
  bool ground1 = true;
  bool uiRoot = true;
};

class ParkingFixture : public ::testing::Test {
 protected:
  ParkingFixture() {
    engine.setSettings(settings.get());
    LevelRun::resetForNewLevel();
    Parking::Success = true;  // a start clears it
  }
  ~ParkingFixture() override { LevelRun::resetForNewLevel(); }

  // The level goes into the settings before the load, so whatever reads it while the scene comes
  // up finds the new value. No frame is stepped here; that is left to the test.
  void start(std::string_view storedLevel = "3") {
    settings->setString(keys::Level, std::string(storedLevel));
    engine.loadSceneNow("Level", [this](platform::Scene& scene) { build(scene); });
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  // The added half rounds to the nearest frame, because the cast alone cuts off: 0.99 s gives 59.4
  // + 0.5 = 59.9, so 59 frames, and a product of 20.9999 still gives 21.
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
  platform::ContactDispatcher& contacts() { return engine.service<platform::ContactDispatcher>(); }

  // The first `n` wheel markers drive into `bay` (in the order FL, FR, RR, RL).
  void markersIn(platform::Collider& bay, int n) {
    // Valid n is 0 to 4, as a larger one would index past the array. Each call starts again at FL:
    // n = 2 followed by n = 4 reports FL and FR as entering twice.
    for (int k = 0; k < n; ++k) contacts().enter(bay, *markers[static_cast<std::size_t>(k)]);
  }
  void markerOut(platform::Collider& bay, int k) {
    contacts().exit(bay, *markers[static_cast<std::size_t>(k)]);
  }
  // Frames until the bay completes (the car is frozen), 0 if not within `limit`.
  int framesToCompletion(int limit) {
    // The check follows each single frame, so the result is the exact frame of the freeze, counted
    // from 1, which leaves 0 free for "not within the limit". A car frozen before the call gives
    // 1.
    for (int n = 1; n <= limit; ++n) {
      frames(1);
      if (carBody->isKinematic) return n;
    }
    return 0;
  }

  // Visibility includes the parents: an active bar under a hidden panel counts as not shown, and
  // so does a null pointer.
  static bool shown(const GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
  }
  int coins() const { return settings->getInt(keys::Score, 0); }
  std::string stored(std::string_view key) const { return settings->getString(key, ""); }
  // Needs a scene built with uiRoot, since ui is null otherwise.
  GameObject* completePanel() const { return ui->child(0); }
  float fill() const { return bar->fillAmount(); }

  ParkingLayout layout;
  // The order of these three matters: settings and engine are both constructed with log, and
  // members are destroyed in reverse, so the engine goes before the settings it was given.
  platform::DebugLog log;
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(log);
  platform::Engine engine{log};

  // The pointers from here on are filled by build(), so they are null until start() and refer to
  // the scene of the latest start().
  GameObject* ui = nullptr;
  GameObject* car = nullptr;
  platform::Rigidbody* carBody = nullptr;
  std::array<platform::Collider*, 4> markers{};
  std::array<platform::Collider*, 4> wheels{};
  platform::Collider* body = nullptr;

  ParkingLot* lot = nullptr;
  platform::Collider* lotZone = nullptr;
  platform::Image* bar = nullptr;
  GameObject* controls = nullptr;
  GameObject* drvCamer = nullptr;
  GameObject* fullImage = nullptr;
  GameObject* firework = nullptr;

  ParkingLot1* lot1 = nullptr;
  platform::Collider* lot1Zone = nullptr;
  platform::Image* bar1 = nullptr;
  GameObject* fullImage1 = nullptr;

  ImpossibleParkingLot* finalZone = nullptr;
  platform::Collider* finalTrigger = nullptr;

  Parking* bay = nullptr;
  platform::Collider* bayZone = nullptr;
  GameObject* parkm = nullptr;
  GameObject* refuler = nullptr;
  GameObject* ground1 = nullptr;

 private:
  static platform::Collider& trigger(GameObject& object) {
    auto& collider = object.addComponent<platform::Collider>();
    collider.isTrigger = true;
    return collider;
  }
  static GameObject& hidden(platform::Scene& scene, std::string name,
                            GameObject* parent = nullptr) {
    GameObject& object = scene.createObject(std::move(name), parent);
    object.setActive(false);
    return object;
  }

  void build(platform::Scene& scene) {
    // Cleared first, so that a start without the root does not keep the pointer from an earlier
    // scene.
    ui = nullptr;
    if (layout.uiRoot) {
      ui = &scene.createObject("Canvas");
      ui->tag = "UI";
      // The creation order sets the child indices: completePanel() relies on this one being child
      // 0.
      hidden(scene, "LevelComplete", ui);
      hidden(scene, "LevelFailed", ui);
    }
    car = &scene.createObject("PlayerCar");
    car->tag = "Player";
    carBody = &car->addComponent<platform::Rigidbody>();
    for (std::size_t k = 0; k < 4; ++k) {
      // Markers carry a name but no tag, while the wheel colliders below also get a tag.
      markers[k] = &scene.createObject(kMarkers[k], car).addComponent<platform::Collider>();
      GameObject& wheel = scene.createObject(std::string("Wheel") + kMarkers[k], car);
      wheel.tag = kWheelTags[k];
      wheels[k] = &wheel.addComponent<platform::Collider>();
    }
    GameObject& bodyObject = scene.createObject("Body", car);
    bodyObject.tag = "body";
    body = &bodyObject.addComponent<platform::Collider>();

    controls = &scene.createObject("DrvCanvas");
    drvCamer = &scene.createObject("DriverCamera");

    GameObject& lotObject = scene.createObject("ParkingBay");
    lotZone = &trigger(lotObject);
    lot = &lotObject.addComponent<ParkingLot>();
    // The same controls object is handed to finalZone further down, so both components act on one
    // object.
    lot->controls = controls;
    lot->drvCamer = drvCamer;
    fullImage = &hidden(scene, "FullImage");
    // As a child of the hidden panel, the bar becomes visible only together with it.
    bar = &scene.createObject("Bar", fullImage).addComponent<platform::Image>();
    bar->setFillAmount(0.0f);
    lot->progress = bar;
    lot->FullImage = fullImage;
    firework = &hidden(scene, "Firework");
    lot->firework = firework;

    GameObject& lot1Object = scene.createObject("ShowBay");
    lot1Zone = &trigger(lot1Object);
    lot1 = &lot1Object.addComponent<ParkingLot1>();
    fullImage1 = &hidden(scene, "FullImage1");
    bar1 = &scene.createObject("Bar1", fullImage1).addComponent<platform::Image>();
    bar1->setFillAmount(0.0f);
    lot1->progress = bar1;
    lot1->FullImage = fullImage1;

    GameObject& finalObject = scene.createObject("FinalZone");
    finalTrigger = &trigger(finalObject);
    finalZone = &finalObject.addComponent<ImpossibleParkingLot>();
    finalZone->controls = controls;

    // Left out, the pointer is null, which shown() reports as not shown.
    refuler = layout.refuler ? &scene.createObject("refuler") : nullptr;
    ground1 = layout.ground1 ? &scene.createObject("Ground1") : nullptr;
    GameObject& bayObject = scene.createObject("Bay7");
    bayZone = &trigger(bayObject);
    bay = &bayObject.addComponent<Parking>();
    parkm = &scene.createObject("ParkMarker");
    bay->parkm = parkm;
  }
};

}  // namespace vondra::tasks_test
