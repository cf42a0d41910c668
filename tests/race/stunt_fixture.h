// A small stunt track for the gate, coin, trap and hit-limit tests: the player's car ("Player"
// root with its rigid body and indicator showing the coins, a "body" and a "bus" collider),
// checkpoint gates under the CheckpointController on the object tagged "level", coins with
// their models, fireworks and sounds, a ball trap, and the hit limit with its panel, controls
// and text. Contacts are reported as the physics backend reports them; 60 frames a second.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "level/hit_limit.h"
#include "level/level_outcome.h"
#include "level/level_run.h"
#include "level/time_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact_dispatcher.h"
#include "platform/physics/rigidbody.h"
#include "platform/store/settings.h"
#include "platform/ui/text.h"
#include "race/checkpoint_controller.h"
#include "race/coin_collect.h"
#include "race/gravity_activator.h"
#include "race/stunt_counter.h"
#include "state/stored_keys.h"
#include "tasks/indicator.h"

namespace vondra::race_test {

using platform::GameObject;

// What the track holds; a test changes it before start().
struct StuntLayout {
  int gates = 4;
  int coins = 2;
  // False leaves the gates' holder untagged, so a search for "level" finds nothing.
  bool levelTag = true;
  bool scoreLabel = true;
  int totalHit = 3;
};

// Builds the track described by layout and keeps pointers to the parts a test touches. The
// constructor resets the run state the tests share class-wide; a test then adjusts layout and
// calls start(), and after that reports contacts through contacts() and reads the outcome from the
// kept pointers, the settings or the log. Nothing here drives the car: a contact happens when a
// test enters one.
class StuntFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  StuntFixture() {
    engine.setSettings(settings.get());
    LevelRun::resetForNewLevel();
  }

  // Builds the track and runs its first frame, in which its components start.
  void start() {
    engine.loadSceneNow("VondraStunt", [this](platform::Scene& scene) { build(scene); });
    frames(1);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  // Rounds to the nearest frame: 0.5 s gives 30.
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
  platform::ContactDispatcher& contacts() { return engine.service<platform::ContactDispatcher>(); }
  int coins() const { return settings->getInt(keys::Score, 0); }
  static bool shown(const GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
  }

  platform::DebugLog log;
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(log);
  // Declared after log and settings, so it is destroyed before both; settings reached it as a raw
  // pointer.
  platform::Engine engine{log};
  StuntLayout layout;

  platform::Rigidbody* carBody = nullptr;
  platform::Collider* body = nullptr;
  platform::Collider* bus = nullptr;
  platform::Text* scoreLabel = nullptr;
  CheckpointController* gates = nullptr;
  platform::AudioSource* gateSound = nullptr;
  // Made once with the fixture, so a test can compare the sound's clip with it after any load.
  std::shared_ptr<platform::AudioClip> gateClip = std::make_shared<platform::AudioClip>();
  std::vector<platform::Collider*> gateTriggers;
  std::vector<platform::Collider*> coinTriggers;
  std::vector<CoinCollect*> coinsOnTrack;
  platform::Collider* trap = nullptr;
  std::vector<GameObject*> balls;  // 0 and 2 with a held rigid body, 1 without
  level* hitLimit = nullptr;

 private:
  static platform::Collider& trigger(GameObject& object) {
    auto& collider = object.addComponent<platform::BoxCollider>();
    collider.isTrigger = true;
    return collider;
  }
  static GameObject& hidden(platform::Scene& scene, std::string name,
                            GameObject* parent = nullptr) {
    GameObject& object = scene.createObject(std::move(name), parent);
    object.setActive(false);
    return object;
  }

  void addCar(platform::Scene& scene) {
    GameObject& car = scene.createObject("Car");
    car.tag = "Player";
    carBody = &car.addComponent<platform::Rigidbody>();
    indicator& display = car.addComponent<indicator>();
    // Cleared because a layout without the label skips the block below and would keep a pointer
    // from an earlier build.
    scoreLabel = nullptr;
    if (layout.scoreLabel) {
      scoreLabel = &scene.createObject("Score").addComponent<platform::Text>();
      display.SCORE = scoreLabel;
    }
    GameObject& bodyObject = scene.createObject("Body", &car);
    bodyObject.tag = "body";
    body = &bodyObject.addComponent<platform::Collider>();
    GameObject& busObject = scene.createObject("Bus", &car);
    // A second collider with its own tag on the same car, so a test chooses which of the two meets
    // a trigger.
    busObject.tag = "bus";
    bus = &busObject.addComponent<platform::Collider>();
  }

  void addGates(platform::Scene& scene) {
    GameObject& holder = scene.createObject("Gates");
    if (layout.levelTag) holder.tag = "level";
    gateSound = &holder.addComponent<platform::AudioSource>();
    gates = &holder.addComponent<CheckpointController>();
    gates->checkpointsound = gateClip;
    gateTriggers.clear();
    for (int k = 0; k < layout.gates; ++k) {
      // Every gate starts hidden, the first one too; this builder shows none of them. The gates
      // are roots of their own, not children of the holder.
      GameObject& gate = hidden(scene, "Gate" + std::to_string(k + 1));
      // Filled in step with checkpoints, so gateTriggers[k] is the trigger of checkpoints[k].
      gateTriggers.push_back(&trigger(gate));
      gate.addComponent<StuntCounter>();
      gates->checkpoints.push_back(&gate);
    }
  }

  void addCoinsAndTrap(platform::Scene& scene) {
    coinTriggers.clear();
    coinsOnTrack.clear();
    for (int k = 0; k < layout.coins; ++k) {
      GameObject& object = scene.createObject("Coin" + std::to_string(k));
      coinTriggers.push_back(&trigger(object));
      object.addComponent<platform::AudioSource>().clip = std::make_shared<platform::AudioClip>();
      CoinCollect& coin = object.addComponent<CoinCollect>();
      // The model is a child and vanishes with its coin, while the fireworks are a separate root
      // and can stay visible when the coin is switched off.
      coin.Coin = &scene.createObject("Model", &object);
      coin.FireWorks = &hidden(scene, "FireWorks" + std::to_string(k));
      coinsOnTrack.push_back(&coin);
    }
    GameObject& trapObject = scene.createObject("Trap");
    trap = &trigger(trapObject);
    gravity_activator& activator = trapObject.addComponent<gravity_activator>();
    balls.clear();
    for (int k = 0; k < 3; ++k) {
      GameObject& ball = scene.createObject("Ball" + std::to_string(k));
      // Balls 0 and 2 are held still as kinematic bodies; ball 1 has no body at all, so the trap
      // also meets an entry it cannot release.
      if (k != 1) ball.addComponent<platform::Rigidbody>().isKinematic = true;
      balls.push_back(&ball);
    }
    // Set after the loop, once the list is complete.
    activator.balls = balls;
  }

  void addHitLimit(platform::Scene& scene) {
    GameObject& object = scene.createObject("HitLimit");
    hitLimit = &object.addComponent<level>();
    // Taken from layout when the scene is built, so totalHit has to be changed before start().
    hitLimit->totalHit = layout.totalHit;
    hitLimit->failedPanel = &hidden(scene, "FailedPanel");
    // The controls start visible and the failed panel hidden, the state before the limit is
    // reached.
    hitLimit->controls = &scene.createObject("Controls");
    hitLimit->HitText = &scene.createObject("HitText").addComponent<platform::Text>();
  }

  void build(platform::Scene& scene) {
    addCar(scene);
    addGates(scene);
    addCoinsAndTrap(scene);
    addHitLimit(scene);
  }
};

}  // namespace vondra::race_test
