// One crash into a stunt block is one hit, as the physics really reports it: a car glancing
// off a block at speed touches it with its body and cabin boxes and bounces back onto it.

#include <gtest/gtest.h>

#include <memory>

#include "level/hit_limit.h"
#include "level/level_run.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/player_driver.h"
#include "scenes/cars/drivable_car.h"
#include "support/physics_world.h"
#include "tasks/indicator.h"

namespace vondra {
namespace {

using platform::GameObject;
using platform::Vec3;

struct Crash {
  int car;         // catalogue index
  float lateral;   // the block's centre, metres right of the car's line
  float distance;  // the run-up, metres: at full throttle 8 m is about 7 m/s, 25 m about 15
};

class CrashIntoABlock : public ::testing::Test {
 protected:
  ~CrashIntoABlock() override { LevelRun::resetForNewLevel(); }

  void load(const Crash& crash) {
    LevelRun::resetForNewLevel();
    world = std::make_unique<testing::PhysicsWorld>();
    world->load([&](platform::Scene& s) {
      testing::addGround(s);
      car = &scenes::buildDrivableCar(s, nullptr, crash.car);
      car->addComponent<indicator>();
      // A striped block on the track, as a stunt level stands it.
      GameObject& block = s.createObject("Obstacle1");
      block.tag = "hit";
      block.transform().localPosition = Vec3{crash.lateral, 0.0f, crash.distance};
      auto& box = block.addComponent<platform::BoxCollider>();
      box.size = Vec3{1.6f, 1.0f, 1.6f};
      box.center = Vec3{0.0f, 0.5f, 0.0f};
    });
    world->seconds(1.0f);  // settled on its wheels
    // The test drives, not the keys.
    car->getComponent<platform::PlayerDriver>()->setEnabled(false);
    // It may push against the block for a while: no setting back as a stuck car.
    car->getComponent<platform::CarController>()->stuckSeconds = 1000.0f;
  }
  void throttle(float amount, float seconds) {
    car->getComponent<platform::CarController>()->throttle = amount;
    world->seconds(seconds);
  }

  std::unique_ptr<testing::PhysicsWorld> world;
  GameObject* car = nullptr;
};

TEST_F(CrashIntoABlock, OneDriveIntoTheBlockIsOneHitHoweverItBounces) {
  for (const Crash crash : {Crash{0, 0.0f, 8.0f}, Crash{0, 1.2f, 15.0f}, Crash{3, 1.2f, 25.0f},
                            Crash{2, 1.2f, 25.0f}, Crash{5, 0.6f, 25.0f}}) {
    SCOPED_TRACE(::testing::Message() << "car " << crash.car << ", block " << crash.lateral
                                      << " m aside, " << crash.distance << " m ahead");
    load(crash);
    throttle(1.0f, 6.0f);
    EXPECT_GT(car->transform().position().z, crash.distance - 4.0f) << "it reached the block";
    EXPECT_EQ(level::hitcount, 1);
  }
}

TEST_F(CrashIntoABlock, BackingAwayAndDrivingInAgainIsASecondHit) {
  load({0, 0.0f, 8.0f});
  throttle(1.0f, 4.0f);
  ASSERT_EQ(level::hitcount, 1);
  // Pressed against it with the engine on, the car is still in the same collision.
  throttle(1.0f, 2.0f);
  EXPECT_EQ(level::hitcount, 1);
  car->getComponent<platform::Rigidbody>()->velocity = Vec3{0.0f, 0.0f, -4.0f};
  throttle(0.0f, 1.5f);
  throttle(1.0f, 4.0f);
  EXPECT_EQ(level::hitcount, 2);
}

}  // namespace
}  // namespace vondra
