#pragma once

// Header only: the test build compiles the *_test.cpp files alone.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"
#include "platform/vehicle/auto_driver.h"
#include "platform/vehicle/autopilot_guide.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/driving_controls.h"
#include "platform/vehicle/driving_input.h"
#include "platform/vehicle/player_driver.h"

namespace vondra::app::scenario::test {

// What the game saw of the driving input and of the player's car in one frame.
struct DrivingReading {
  float vertical = 0.0f;
  float horizontal = 0.0f;
  bool keyHeld[5] = {};  // up, down, left, right, brake
  float mouseX = 0.0f;
  float mouseY = 0.0f;
  bool playerDriving = false;  // the car's PlayerDriver is enabled
  bool autoDriving = false;    // the car has an enabled AutoDriver
  std::string autoTarget;      // its target's name
  float autoSpeed = 0.0f;
};

// Reads the input and the car each frame.
class DrivingProbe : public platform::Component {
  VONDRA_COMPONENT(DrivingProbe)
 public:
  std::vector<DrivingReading> readings;
  void onUpdate() override;
};

// Asks for `targets[0]` at 5 m/s until frame `switchAt`, then `targets[1]` at 7 m/s; finished
// from frame `finishAt` on (never when negative).
class ScriptedGuide : public platform::AutopilotGuide {
  VONDRA_COMPONENT(ScriptedGuide)
 public:
  std::vector<platform::GameObject*> targets;
  std::int64_t switchAt = 10;
  std::int64_t finishAt = -1;
  platform::GameObject* nextTarget() override;
  float targetSpeed() override;
  bool finished() override;
};

// Yard: Probe; Car (tagged Player, at the origin, with a CarController and a PlayerDriver);
// Goal a metre ahead of it, Far 100 m away, Other; Guide (a ScriptedGuide towards Goal, then
// Other); Controls, the on-screen driving controls canvas: Accelerate 100..300 x 500..700,
// Brake 400..600 x 500..700, Left 700..800 x 500..700, Right 800..900 x 500..700 (all
// 1280 x 720 layout), Wheel 900..1100 x 300..500; pressing Accelerate logs "accelerate pressed".
// Lot: Cart (tagged Player, no CarController), Goal. Empty: a Guide and Goal, no car.
using platform::GameObject;
using platform::Key;

inline const platform::TypeInfo& DrivingProbe::staticType() {
  static const platform::TypeInfo t = platform::TypeBuilder<DrivingProbe>("DrivingProbe").build();
  return t;
}

inline void DrivingProbe::onUpdate() {
  const platform::Input& input = engine().input();
  DrivingReading r;
  r.vertical = input.axis(platform::kVerticalAxisName);
  r.horizontal = input.axis(platform::kHorizontalAxisName);
  const Key keys[] = {Key::Up, Key::Down, Key::Left, Key::Right, Key::Brake};
  for (int i = 0; i < 5; ++i) r.keyHeld[i] = input.key(keys[i]);
  r.mouseX = input.axis(platform::kMouseXAxisName);
  r.mouseY = input.axis(platform::kMouseYAxisName);
  if (GameObject* car = engine().findWithTag("Player")) {
    if (auto* player = car->getComponent<platform::PlayerDriver>())
      r.playerDriving = player->enabled();
    if (auto* driver = car->getComponent<platform::AutoDriver>(); driver && driver->enabled()) {
      r.autoDriving = true;
      r.autoTarget = driver->target != nullptr ? driver->target->name : "";
      r.autoSpeed = driver->targetSpeed;
    }
  }
  readings.push_back(r);
}

inline const platform::TypeInfo& ScriptedGuide::staticType() {
  static const platform::TypeInfo t = platform::TypeBuilder<ScriptedGuide>("ScriptedGuide").build();
  return t;
}

inline GameObject* ScriptedGuide::nextTarget() {
  return targets.at(engine().time().frameCount < switchAt ? 0 : 1);
}

inline float ScriptedGuide::targetSpeed() {
  return engine().time().frameCount < switchAt ? 5.0f : 7.0f;
}

inline bool ScriptedGuide::finished() {
  return finishAt >= 0 && engine().time().frameCount >= finishAt;
}

namespace yard {

inline GameObject& place(platform::Scene& scene, const char* name, platform::Vec3 at) {
  GameObject& object = scene.createObject(name);
  object.transform().localPosition = at;
  return object;
}

inline GameObject* control(platform::Scene& scene, GameObject& canvas, const char* name, float x,
                           float y, float width, float height) {
  GameObject& object = scene.createObject(name, &canvas);
  auto& rect = object.addComponent<platform::UiRect>();
  rect.anchor = platform::UiRect::Anchor::TopLeft;
  rect.pivot = {0.0f, 0.0f};
  rect.position = {x, y};
  rect.size = {width, height};
  object.addComponent<platform::Button>();
  return &object;
}

inline void buildYard(platform::Scene& scene) {
  scene.createObject("Probe").addComponent<DrivingProbe>();
  GameObject& car = place(scene, "Car", {0.0f, 0.0f, 0.0f});
  car.tag = "Player";
  car.addComponent<platform::CarController>();
  car.addComponent<platform::PlayerDriver>();
  GameObject& goal = place(scene, "Goal", {0.0f, 0.0f, 1.0f});
  place(scene, "Far", {0.0f, 0.0f, 100.0f});
  GameObject& other = place(scene, "Other", {30.0f, 0.0f, 40.0f});
  scene.createObject("Guide").addComponent<ScriptedGuide>().targets = {&goal, &other};

  GameObject& canvas = scene.createObject("Controls");
  canvas.addComponent<platform::Canvas>();
  auto& controls = canvas.addComponent<platform::DrivingControls>();
  controls.accelerate = control(scene, canvas, "Accelerate", 100, 500, 200, 200);
  controls.brake = control(scene, canvas, "Brake", 400, 500, 200, 200);
  controls.left = control(scene, canvas, "Left", 700, 500, 100, 200);
  controls.right = control(scene, canvas, "Right", 800, 500, 100, 200);
  controls.steeringWheel = control(scene, canvas, "Wheel", 900, 300, 200, 200);
  platform::Engine* engine = &scene.engine();
  controls.accelerate->getComponent<platform::Button>()->bind(
      [engine] { engine->log().write("accelerate pressed"); });
}

inline void buildLot(platform::Scene& scene) {
  scene.createObject("Cart").tag = "Player";
  scene.createObject("Goal");
}

inline void buildEmpty(platform::Scene& scene) {
  GameObject& goal = scene.createObject("Goal");
  scene.createObject("Guide").addComponent<ScriptedGuide>().targets = {&goal, &goal};
}

}  // namespace yard

inline std::vector<platform::SceneEntry> drivingBuildList() {
  return {{"Yard", yard::buildYard}, {"Lot", yard::buildLot}, {"Empty", yard::buildEmpty}};
}

}  // namespace vondra::app::scenario::test
