// A small Wash level for the car's service components: the player's car ("Player" root with
// its rigid body, CarWash and TireShop; a "body" collider) and what they switch: the zones of
// the contact table (each a box trigger named as the table names it), the markers, messages,
// stations, water effects, the wash bay's machinery by name, the two cameras (the main one
// under "MainCamera"), the fuel gauge, the stands and the tire shop with its solid "TirePoint".
// Driven frame by frame at 60 fps; contacts are reported the way the physics backend does.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "garage/frame_spinners.h"
#include "level/game_play.h"
#include "level/level_outcome.h"
#include "level/level_run.h"
#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/contact_dispatcher.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/store/settings.h"
#include "platform/ui/image.h"
#include "state/stored_keys.h"
#include "tasks/car_wash.h"
#include "tasks/tire_shop.h"

namespace vondra::tasks_test {

using platform::GameObject;
constexpr float kFrame = 1.0f / 60.0f;

class ServiceFixture : public ::testing::Test {
 protected:
  ServiceFixture() {
    engine.setSettings(settings.get());
    GamePlay::env = false;
    LevelRun::resetForNewLevel();
  }
  ~ServiceFixture() override {
    GamePlay::env = false;
    LevelRun::resetForNewLevel();
  }

  // Builds the scene and runs its first frame, in which the car's components start.
  void start() {
    engine.loadSceneNow("VondraWash", [this](platform::Scene& scene) { build(scene); });
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  // Runs frames until `seconds` of scaled time have passed since mark().
  void mark() { marked = engine.time().time; }
  void at(double seconds) {
    while (engine.time().time - marked < seconds) engine.frame(kFrame);
  }
  void level(const std::string& n) { settings->setString(keys::Level, n); }

  platform::ContactDispatcher& contacts() { return engine.service<platform::ContactDispatcher>(); }
  void enter(const std::string& zone) { contacts().enter(*zones.at(zone), *body); }

  static bool shown(const GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
  }
  bool frozen() const { return carBody->isKinematic; }
  bool enabled(const std::string& name) const { return machinery.at(name)->enabled(); }
  // What parking the car or the timer running out leaves: the level over, the car frozen and
  // the controls hidden.
  void endLevel(bool completed) {
    ASSERT_TRUE(completed ? LevelOutcome::complete() : LevelOutcome::fail());
    carBody->isKinematic = true;
    wash->controls->setActive(false);
  }

  platform::DebugLog log;
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(log);
  platform::Engine engine{log};
  double marked = 0.0;

  GameObject* car = nullptr;
  platform::Rigidbody* carBody = nullptr;
  platform::Collider* body = nullptr;
  CarWash* wash = nullptr;
  TireShop* shop = nullptr;
  platform::Camera* mainCamera = nullptr;
  std::map<std::string, platform::BoxCollider*> zones;
  // "Box001 (1)", "Box001", "Box002", "SideBrushes", "Clean3" (Animation), "Clean1", "Clean2"
  // (rotater), "Clean3/Brush" (rotaterx).
  std::map<std::string, platform::Component*> machinery;
  GameObject* washStation = nullptr;  // holds the machinery
  GameObject* tirePoint = nullptr;    // the solid stop marker of the tire shop
  platform::Collider* tirePointCollider = nullptr;
  platform::Collider* wall = nullptr;  // another solid object
  std::shared_ptr<platform::Texture> realTexture, mudTexture, soapTexture;
  std::shared_ptr<platform::Material> paint;
  // Set before start(): the tire shop without its optional dummies, the scene without its main
  // camera.
  bool withDummies = true;
  bool withMainCamera = true;

 private:
  // The zones of the contact table, and one it does not name.
  static const std::vector<std::string>& zoneNames() {
    static const std::vector<std::string> names{"mud on",     "Wash_station_On", "Wash_station_Off",
                                                "mud off",    "FuelStaionOn",    "FuelStaionOff",
                                                "WorkShopOn", "WorkShopOff",     "bus_stop_on",
                                                "soappoint",  "gaspoint",        "Untitled"};
    return names;
  }
  static GameObject& hidden(platform::Scene& scene, std::string name,
                            GameObject* parent = nullptr) {
    GameObject& object = scene.createObject(std::move(name), parent);
    object.setActive(false);
    return object;
  }
  static GameObject& marker(platform::Scene& scene, std::string name, platform::Vec3 place,
                            float yaw) {
    GameObject& object = scene.createObject(std::move(name));
    object.transform().localPosition = place;
    object.transform().localRotation = platform::eulerDegrees(0.0f, yaw, 0.0f);
    return object;
  }
  template <class T>
  T& stopped(GameObject& object) {
    T& component = object.addComponent<T>();
    component.setEnabled(false);
    return component;
  }

  void build(platform::Scene& scene) {
    mainCamera = nullptr;
    if (withMainCamera) {
      GameObject& cameraRoot = scene.createObject("Main Camera");
      cameraRoot.tag = "MainCamera";
      mainCamera = &scene.createObject("Lens", &cameraRoot).addComponent<platform::Camera>();
    }
    auto& washCamera = scene.createObject("Wash Camera").addComponent<platform::Camera>();

    for (const std::string& name : zoneNames()) {
      auto& zone = scene.createObject(name).addComponent<platform::BoxCollider>();
      zone.isTrigger = true;
      zones[name] = &zone;
    }
    washStation = &scene.createObject("WashStation");
    for (const char* name : {"Box001 (1)", "Box001", "Box002", "SideBrushes"})
      machinery[name] = &stopped<platform::Animation>(scene.createObject(name, washStation));
    for (const char* name : {"Clean1", "Clean2"}) {
      GameObject& brush = scene.createObject(name, washStation);
      brush.transform().localPosition = {5.0f, 1.0f, 5.0f};
      machinery[name] = &stopped<rotater>(brush);
    }
    GameObject& third = scene.createObject("Clean3", washStation);
    third.transform().localPosition = {5.0f, 1.0f, 5.0f};
    machinery["Clean3"] = &stopped<platform::Animation>(third);
    machinery["Clean3/Brush"] = &stopped<rotaterx>(scene.createObject("Brush", &third));

    realTexture = platform::Texture::create(2, 2, platform::Texture::Format::RGB24, false);
    mudTexture = platform::Texture::create(2, 2, platform::Texture::Format::RGB24, false);
    soapTexture = platform::Texture::create(2, 2, platform::Texture::Format::RGB24, false);
    paint = std::make_shared<platform::Material>();
    paint->name = "CarPaint";
    paint->mainTexture = mudTexture;

    GameObject& root = scene.createObject("PlayerCar");
    root.tag = "Player";
    car = &root;
    carBody = &root.addComponent<platform::Rigidbody>();
    GameObject& bodyObject = scene.createObject("Body", &root);
    bodyObject.tag = "body";
    body = &bodyObject.addComponent<platform::BoxCollider>();

    CarWash& w = root.addComponent<CarWash>();
    wash = &w;
    w.parkbar = &scene.createObject("ParkBar");
    w.rain = &hidden(scene, "Rain");
    w.mudfountain = &hidden(scene, "MudFountain");
    w.MudPOINt = &hidden(scene, "MudMarker");
    w.ServiceStation = &hidden(scene, "ServiceStation");
    w.FuelStation = &hidden(scene, "FuelStation");
    GameObject& gauge = hidden(scene, "Gauge");
    w.refuel = &gauge.addComponent<platform::Image>();
    w.refuel->setFillAmount(0.0f);
    w.cam2 = &washCamera;
    w.bodymaterial = paint;
    w.mudtexture = mudTexture;
    w.realtexture = realTexture;
    w.soaptexture = soapTexture;
    w.controls = &scene.createObject("DrvCanvas");
    w.busStop = &hidden(scene, "BusStop");
    w.tirepoint = &hidden(scene, "TireMarker");
    w.WorkShop = &scene.createObject("WorkShop");
    w.gowash = &hidden(scene, "GoWash");
    w.gopark = &hidden(scene, "GoPark");
    w.gaspoint = &hidden(scene, "GasMarker");
    w.GoGasText = &hidden(scene, "GoGas");
    w.soappoint = &hidden(scene, "SoapMarker");
    w.carpos = &marker(scene, "WashStand", {5.0f, 0.5f, 5.0f}, 90.0f);
    w.carpos1 = &marker(scene, "WashExit", {5.0f, 0.5f, 20.0f}, 180.0f);
    w.water1 = &hidden(scene, "Water1");
    w.water2 = &hidden(scene, "Water2");
    w.water3 = &hidden(scene, "Water3");
    for (int i = 0; i < 3; ++i)
      w.startPosition.push_back(
          &marker(scene, "Rest" + std::to_string(i), {1.0f + i, 0.0f, 7.0f}, 0.0f));
    w.gotire = &hidden(scene, "GoTire");

    TireShop& t = root.addComponent<TireShop>();
    shop = &t;
    if (withDummies) t.dummies = &hidden(scene, "Dummies");
    t.tirepoint = w.tirepoint;
    for (GameObject** machine : {&t.stand, &t.changer, &t.changer1}) {
      *machine = &scene.createObject("Machine");
      stopped<platform::Animator>(**machine);
    }
    t.CarPos = &marker(scene, "ShopStand", {-30.0f, 0.5f, 12.0f}, 45.0f);
    t.Tire1 = &scene.createObject("Tire1");
    t.TireCar = &scene.createObject("CarTires", &root);
    t.Tire2 = &scene.createObject("Tire2");
    t.TireShop1 = &scene.createObject("TireShopView");
    t.Controls = w.controls;
    t.gopark = w.gopark;
    tirePoint = &scene.createObject("TirePoint", t.tirepoint);
    tirePointCollider = &tirePoint->addComponent<platform::BoxCollider>();
    wall = &scene.createObject("Wall").addComponent<platform::BoxCollider>();
  }
};

}  // namespace vondra::tasks_test
