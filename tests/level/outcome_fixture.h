// The level scene of LevelFixture with what ends a level: the player's car ("Player" root with
// its rigid body, LevelFailed and LevelFail; a "body" collider), a goal zone with
// LevelComplete, two hazard zones tagged "hardals", and enemies tagged "Enmey" (two with a mesh
// renderer, one without). Contacts are reported the way the physics backend reports them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "level/level_complete.h"
#include "level/level_fail.h"
#include "level/level_failed.h"
#include "level/level_fixture.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_dispatcher.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "state/stored_keys.h"

namespace vondra::level_test {

class OutcomeFixture : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    extend = [this](platform::Scene& scene, GamePlay& g) { addOutcomes(scene, g); };
  }

  // Starts a Parking level and leaves its objective, as a player would.
  void play(const char* level = "1") {
    store(keys::Mode, "Parking");
    store(keys::Level, level);
    start(kParkingScene);
    director->objective();
    director->TimeScale();
  }

  platform::ContactDispatcher& contacts() { return engine.service<platform::ContactDispatcher>(); }
  void enterGoal(platform::Collider& collider) { contacts().enter(*goal, collider); }
  void enterHazard(int k) { contacts().enter(*hazards[static_cast<std::size_t>(k)], *body); }
  void hit(int enemy) { contacts().collide(*body, *enemies[static_cast<std::size_t>(enemy)]); }
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }

  GameObject* failedPanel() const { return ui->child(1); }
  GameObject* completePanel() const { return ui->child(0); }
  int coins() const { return settings->getInt(keys::Score, 0); }
  platform::MeshRenderer* renderer(int enemy) const {
    return enemies[static_cast<std::size_t>(enemy)]
        ->gameObject()
        .getComponent<platform::MeshRenderer>();
  }

  GameObject* car = nullptr;
  platform::Rigidbody* carBody = nullptr;
  platform::Collider* body = nullptr;
  platform::Collider* other = nullptr;  // a car collider with another tag
  platform::Collider* goal = nullptr;
  LevelComplete* complete = nullptr;
  LevelFailed* enemyFail = nullptr;
  std::vector<platform::Collider*> hazards;
  std::vector<platform::Collider*> enemies;  // 0 and 1 with a mesh renderer, 2 without

 private:
  static platform::Collider& trigger(platform::GameObject& object) {
    auto& collider = object.addComponent<platform::Collider>();
    collider.isTrigger = true;
    return collider;
  }

  void addOutcomes(platform::Scene& scene, GamePlay& g) {
    GameObject& root = scene.createObject("PlayerCar");
    root.tag = "Player";
    car = &root;
    carBody = &root.addComponent<platform::Rigidbody>();
    enemyFail = &root.addComponent<LevelFailed>();
    enemyFail->levelFailed = failedPanel();
    auto& hazard = root.addComponent<LevelFail>();
    hazard.Failed = failedPanel();
    hazard.Controls = g.Controls;
    GameObject& bodyObject = scene.createObject("Body", &root);
    bodyObject.tag = "body";
    body = &bodyObject.addComponent<platform::Collider>();
    GameObject& bus = scene.createObject("Bus", &root);
    bus.tag = "bus";
    other = &bus.addComponent<platform::Collider>();

    GameObject& goalZone = scene.createObject("Goal");
    goal = &trigger(goalZone);
    complete = &goalZone.addComponent<LevelComplete>();
    complete->levelComplete = completePanel();

    hazards.clear();
    for (int k = 0; k < 2; ++k) {
      GameObject& zone = scene.createObject("Hazard" + std::to_string(k));
      zone.tag = "hardals";
      hazards.push_back(&trigger(zone));
    }
    enemies.clear();
    for (int k = 0; k < 3; ++k) {
      GameObject& enemy = scene.createObject("Enemy" + std::to_string(k));
      enemy.tag = "Enmey";
      if (k < 2) enemy.addComponent<platform::MeshRenderer>();
      enemies.push_back(&enemy.addComponent<platform::Collider>());
    }
  }
};

}  // namespace vondra::level_test
