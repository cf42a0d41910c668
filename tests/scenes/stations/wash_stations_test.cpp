// The Wash scene's stations as the car's service components find them: the wash bay's
// machinery by name, every object the shown car's CarWash and TireShop switch, the markers and
// effects hidden until a task shows them, and the zones as the contact rules expect them.

#include <gtest/gtest.h>

#include <string>

#include "app/game_session.h"
#include "garage/car_paint.h"
#include "garage/frame_spinners.h"
#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/render/material.h"
#include "platform/store/settings.h"
#include "platform/ui/image.h"
#include "platform/vehicle/auto_driver.h"
#include "scenes/city/city_layout.h"
#include "scenes/city/city_look.h"
#include "support/temp_dir.h"
#include "tasks/car_wash.h"
#include "tasks/look_at_destination.h"
#include "tasks/parking_lot.h"
#include "tasks/police_car_siren.h"
#include "tasks/tire_shop.h"

namespace vondra {
namespace {

using platform::GameObject;

// Launches the Wash scene at level 2 on a temporary data directory and runs three frames, so that
// start-up code has linked the shown car to the stations. The tests then start from that car,
// found by its tag, and follow the pointers in its CarWash and TireShop, or look objects up by
// name. Two tests go further: one runs the scene on for 300 frames to see that the tire shop does
// not start by itself, another moves the car in and out of the siren zone.
class WashStations : public ::testing::Test {
 protected:
  WashStations() {
    config.dataDir = dir.path();
    session = std::make_unique<app::GameSession>(config);
    // Set before the launch, because the scene takes its mode and level from the settings as it
    // starts; level 2 decides the bay and the traffic checked below.
    session->settings().setString("Mode", "Wash");
    session->settings().setString("Level", "2");
    std::string error;
    launched = session->launch("VondraWash", &error);
    // EXPECT, since a constructor cannot use gtest's ASSERT macros. The result is kept in
    // launched, and each test asserts it first so that it does not go on to a scene that isn't
    // there.
    EXPECT_TRUE(launched) << error;
    for (int i = 0; launched && i < 3; ++i) engine().frame(session->frameSeconds());
  }
  platform::Engine& engine() { return session->engine(); }
  CarWash* wash() {
    GameObject* car = engine().findWithTag("Player");
    return car != nullptr ? car->getComponent<CarWash>() : nullptr;
  }

  // Declared before the session so that the directory outlives it: members are destroyed in
  // reverse order.
  test::TempDir dir;
  app::SessionConfig config;
  std::unique_ptr<app::GameSession> session;
  bool launched = false;
};

TEST_F(WashStations, HoldTheWashBayMachineryByName) {
  ASSERT_TRUE(launched);
  // The clips must exist but be off: the wash finds its machines by these exact names, and a clip
  // left on would play from the first frame.
  for (const char* name : {"Box001 (1)", "Box001", "Box002", "SideBrushes", "Clean3"}) {
    GameObject* machine = engine().find(name);
    ASSERT_NE(machine, nullptr) << name;
    auto* animation = machine->getComponent<platform::Animation>();
    ASSERT_NE(animation, nullptr) << name;
    EXPECT_FALSE(animation->enabled()) << name << " runs before the wash";
  }
  // For these two it is the rotater that must be off until the wash.
  for (const char* name : {"Clean1", "Clean2"}) {
    GameObject* brush = engine().find(name);
    ASSERT_NE(brush, nullptr) << name;
    ASSERT_NE(brush->getComponent<rotater>(), nullptr) << name;
    EXPECT_FALSE(brush->getComponent<rotater>()->enabled()) << name;
  }
  // Clean3 needs both: the clip checked above and a rotaterx in its hierarchy.
  ASSERT_NE(engine().find("Clean3")->getComponentInChildren<rotaterx>(), nullptr);
}

TEST_F(WashStations, FitTheShownCarWithEverythingItsTasksSwitch) {
  ASSERT_TRUE(launched);
  CarWash* w = wash();
  ASSERT_NE(w, nullptr);
  for (GameObject* object :
       {w->mudfountain, w->MudPOINt,  w->ServiceStation, w->FuelStation, w->controls,
        w->tirepoint,   w->WorkShop,  w->gowash,         w->gopark,      w->gaspoint,
        w->GoGasText,   w->soappoint, w->carpos,         w->carpos1,     w->water1,
        w->water2,      w->water3,    w->gotire,         w->parkbar,     w->busStop})
    EXPECT_NE(object, nullptr);
  ASSERT_NE(w->rain, nullptr) << "the city's rain, handed over at start";
  auto* look = engine().findObjectOfType<scenes::CityLook>();
  ASSERT_NE(look, nullptr);
  // The same object, not merely some rain, so the task switches the rain the city shows.
  EXPECT_EQ(w->rain, look->rain);
  ASSERT_EQ(w->startPosition.size(), 3u);
  EXPECT_NE(w->cam2, nullptr);
  EXPECT_NE(w->cam1, nullptr) << "the main camera is found at start";
  ASSERT_NE(w->bodymaterial, nullptr);
  // The material must hold the clean texture itself, and mud and soap must be other objects, or a
  // change of look could not be told from none.
  EXPECT_EQ(w->bodymaterial->mainTexture, w->realtexture) << "the car starts clean";
  EXPECT_NE(w->mudtexture, w->realtexture);
  EXPECT_NE(w->soaptexture, w->realtexture);
  auto* paint = engine().findWithTag("Player")->getComponentInChildren<CarPaint>();
  ASSERT_NE(paint, nullptr);
  // shared_ptr compares by address and vector by order, so this needs the very textures the wash
  // uses, mud first; equal copies would fail.
  EXPECT_EQ(paint->coveringLooks,
            (std::vector<std::shared_ptr<platform::Texture>>{w->mudtexture, w->soaptexture}))
      << "mud and soap show over any paint";

  GameObject* car = engine().findWithTag("Player");
  auto* shop = car->getComponent<TireShop>();
  ASSERT_NE(shop, nullptr);
  // Both components must hold one and the same marker, or one would switch an object the other
  // does not know.
  EXPECT_EQ(shop->tirepoint, w->tirepoint);
  for (GameObject* machine : {shop->stand, shop->changer, shop->changer1}) {
    ASSERT_NE(machine, nullptr);
    EXPECT_NE(machine->getComponent<platform::Animator>(), nullptr) << machine->name;
  }
  GameObject* arrow = car->findChild("DestinationArrow");
  ASSERT_NE(arrow, nullptr);
  EXPECT_NE(arrow->getComponent<LookAtDestination>(), nullptr);
  GameObject* destination = engine().findWithTag("Target");
  ASSERT_NE(destination, nullptr) << "the shown level's destination";
  EXPECT_TRUE(destination->activeInHierarchy());

  for (GameObject* object : {shop->CarPos, shop->Tire1, shop->Tire2, shop->TireCar, shop->TireShop1,
                             shop->Controls, shop->gopark})
    EXPECT_NE(object, nullptr);
}

TEST_F(WashStations, StartWithTheMarkersAndEffectsHiddenAndTheGaugeEmpty) {
  ASSERT_TRUE(launched);
  CarWash* w = wash();
  ASSERT_NE(w, nullptr);
  for (GameObject* object :
       {w->mudfountain, w->MudPOINt, w->soappoint, w->gaspoint, w->tirepoint, w->water1, w->water2,
        w->water3, w->gowash, w->gopark, w->GoGasText, w->gotire, w->WorkShop, w->busStop})
    EXPECT_FALSE(object->activeInHierarchy()) << object->name;
  EXPECT_TRUE(w->ServiceStation->activeInHierarchy());
  ASSERT_NE(w->refuel, nullptr);
  // Rules out only a full gauge; how much fuel it shows at the start is left open.
  EXPECT_LT(w->refuel->fillAmount(), 1.0f) << "a full gauge would release the car every frame";
}

TEST_F(WashStations, TheTireShopStandsStillUntilTheCarIsInIt) {
  ASSERT_TRUE(launched);
  GameObject* car = engine().findWithTag("Player");
  ASSERT_NE(car, nullptr);
  TireShop* shop = car->getComponent<TireShop>();
  ASSERT_NE(shop, nullptr);
  // Taken before the wait and compared exactly afterwards, so even a slight rise counts as the
  // shop having started.
  const float liftAt = shop->stand->transform().localPosition->y;
  for (int i = 0; i < 5 * 60; ++i) engine().frame(session->frameSeconds());
  for (GameObject* machine : {shop->stand, shop->changer, shop->changer1})
    EXPECT_FALSE(machine->getComponent<platform::Animator>()->enabled()) << machine->name;
  EXPECT_EQ(shop->stand->transform().localPosition->y, liftAt) << "the lift has not risen";
}

TEST_F(WashStations, NameTheirZonesAsTheContactRulesDo) {
  ASSERT_TRUE(launched);
  // Spaces and underscores count: the contact rules know a zone by its exact name, so renaming one
  // here must go with a change there.
  for (const char* name : {"mud on", "mud off", "WorkShopOn", "bus_stop_on"}) {
    GameObject* zone = engine().find(name);
    ASSERT_NE(zone, nullptr) << name;
    auto* box = zone->getComponent<platform::BoxCollider>();
    ASSERT_NE(box, nullptr) << name;
    EXPECT_TRUE(box->isTrigger) << name;
  }
  CarWash* w = wash();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->soappoint->name, "soappoint");
  EXPECT_EQ(w->gaspoint->name, "gaspoint");
  EXPECT_TRUE(w->soappoint->getComponent<platform::BoxCollider>()->isTrigger);
  EXPECT_TRUE(w->gaspoint->getComponent<platform::BoxCollider>()->isTrigger);
  // The tire shop starts on a collision, not a trigger.
  EXPECT_EQ(w->tirepoint->name, "TirePoint");
  EXPECT_FALSE(w->tirepoint->getComponent<platform::BoxCollider>()->isTrigger);

  auto* lot = engine().findObjectOfType<ParkingLot>();
  ASSERT_NE(lot, nullptr);
  EXPECT_NE(lot->progress, nullptr);
  EXPECT_NE(lot->FullImage, nullptr);
  EXPECT_EQ(lot->controls, w->controls);
}

TEST_F(WashStations, TakeTheLevelsLayoutAndStreetLife) {
  ASSERT_TRUE(launched);
  // Level 2 ends in bay 6: its layout moved the shared bay there as the level started.
  GameObject* bay = engine().find("ParkingBay");
  ASSERT_NE(bay, nullptr);
  // Bays are counted from 1 and the list from 0, so bay 6 is at(5); at() throws if the layout has
  // fewer. Height is not compared.
  const platform::Vec3 expected = scenes::cityLayout().parkingBays.at(5).position;
  EXPECT_NEAR(bay->transform().position().x, expected.x, 1e-3f);
  EXPECT_NEAR(bay->transform().position().z, expected.z, 1e-3f);

  // Traffic on the ring road, driving.
  int driving = 0;
  for (const char* name : {"RingCar1", "RingCar2"}) {
    GameObject* car = engine().find(name);
    ASSERT_NE(car, nullptr) << name;
    auto* driver = car->getComponent<platform::AutoDriver>();
    ASSERT_NE(driver, nullptr) << name;
    // A car counts only when its driver is on and has a route; without waypoints it would have
    // nowhere to drive.
    if (driver->isActiveAndEnabled() && !driver->waypoints.empty()) ++driving;
    EXPECT_NE(car->tag, "Player");
  }
  EXPECT_EQ(driving, 2);
  EXPECT_EQ(engine().find("RingCar3"), nullptr) << "level 2 has two";

  // The parked police car's zone, and the siren the player's car sounds in it.
  GameObject* zone = engine().find("SirenZone");
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->tag, "police");
  GameObject* car = engine().findWithTag("Player");
  ASSERT_NE(car, nullptr);
  auto* siren = car->getComponent<PoliceCarSiren>();
  ASSERT_NE(siren, nullptr);
  ASSERT_NE(siren->siren, nullptr);
  // Level 2 starts beside the police car; driven away, into the zone and out again.
  const platform::Vec3 inside = zone->transform().position() - platform::Vec3{1.75f, 1.0f, 0.0f};
  const platform::Vec3 outside = inside + platform::Vec3{0.0f, 0.0f, 40.0f};
  // Moving out first gives a known silent start, so the siren heard later must come from entering
  // the zone and not from the start position beside it.
  car->transform().setPosition(outside);
  // Five frames give the engine time to notice the car's new place before the siren is read; the
  // two later moves wait the same way.
  for (int i = 0; i < 5; ++i) engine().frame(session->frameSeconds());
  EXPECT_FALSE(siren->siren->isPlaying());
  car->transform().setPosition(inside);
  for (int i = 0; i < 5; ++i) engine().frame(session->frameSeconds());
  EXPECT_TRUE(siren->siren->isPlaying());
  car->transform().setPosition(outside);
  for (int i = 0; i < 5; ++i) engine().frame(session->frameSeconds());
  EXPECT_FALSE(siren->siren->isPlaying());
}

}  // namespace
}  // namespace vondra
