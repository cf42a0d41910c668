// The physics of a driving city: one player car and seven cars driven by AutoDriver round the
// blocks of a city of 3000 static boxes. Our whole physics step (wheels, syncing the game's
// objects, triggers, contacts) against Bullet's own stepSimulation of the same world, and how
// much faster than real time a three-minute drive runs headless.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/debug_log.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/bullet/bullet_physics.h"
#include "platform/physics/physics.h"
#include "platform/vehicle/auto_driver.h"
#include "platform/vehicle/car_controller.h"
#include "scenes/cars/drivable_car.h"

namespace vondra::bench {

namespace {

using platform::Vec3;

constexpr int kBlocks = 10;           // a 10 x 10 grid of blocks
constexpr int kBoxesPerBlock = 30;    // 6 x 5 buildings a block: 3000 boxes
constexpr float kBlockPitch = 40.0f;  // block and street
constexpr float kBlockSize = 28.0f;   // the block itself; a 12 m street between
constexpr int kCars = 8;

struct City {
  platform::DebugLog log;
  std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>(log);
  platform::bullet::BulletPhysics* physics = nullptr;

  City() {
    auto backend = std::make_unique<platform::bullet::BulletPhysics>(*engine);
    physics = backend.get();
    platform::Physics::install(*engine, std::move(backend));
    engine->loadSceneNow("City", [](platform::Scene& s) { build(s); });
    // Under way before anything is measured.
    for (int i = 0; i < 120; ++i) engine->frame(1.0f / 60.0f);
  }

  static void build(platform::Scene& s) {
    platform::GameObject& ground = s.createObject("Ground");
    ground.transform().localPosition = Vec3{200.0f, -0.5f, 200.0f};
    ground.addComponent<platform::BoxCollider>().size = Vec3{500.0f, 1.0f, 500.0f};
    for (int bx = 0; bx < kBlocks; ++bx)
      for (int bz = 0; bz < kBlocks; ++bz)
        for (int i = 0; i < kBoxesPerBlock; ++i) {
          platform::GameObject& house = s.createObject("House");
          const float height = 6.0f + static_cast<float>((bx * 7 + bz * 3 + i) % 5) * 4.0f;
          house.transform().localPosition =
              Vec3{bx * kBlockPitch + 2.5f + static_cast<float>(i % 6) * 4.6f, height * 0.5f,
                   bz * kBlockPitch + 2.5f + static_cast<float>(i / 6) * 5.5f};
          house.addComponent<platform::BoxCollider>().size = Vec3{4.0f, height, 5.0f};
        }
    // Each car laps a block of its own on the streets round it.
    for (int c = 0; c < kCars; ++c) {
      const float x0 = static_cast<float>(1 + c % 4) * kBlockPitch * 2.0f - 6.0f;
      const float z0 = static_cast<float>(1 + c / 4) * kBlockPitch * 2.0f - 6.0f;
      const float side = kBlockPitch;
      std::vector<platform::GameObject*> corners;
      const Vec3 points[] = {
          {x0, 0, z0 + side}, {x0 + side, 0, z0 + side}, {x0 + side, 0, z0}, {x0, 0, z0}};
      for (const Vec3& p : points) {
        platform::GameObject& corner = s.createObject("Corner");
        corner.transform().localPosition = p;
        corners.push_back(&corner);
      }
      platform::GameObject& car = scenes::buildDrivableCar(s, nullptr, c % 6);
      car.transform().localPosition = Vec3{x0, 0.0f, z0};
      if (c > 0) car.tag = "Untagged";
      auto& driver = car.addComponent<platform::AutoDriver>();
      driver.waypoints = corners;
      driver.loop = true;
      driver.targetSpeed = 14.0f;
    }
  }
};

// Our step (wheels, the game's objects read and written, triggers and contacts reported) with
// the drivers driving, and the share of it Bullet's own stepSimulation takes.
void BM_OurPhysicsStep(benchmark::State& state) {
  City city;
  city.physics->measureCost(true);
  for (auto _ : state) city.engine->frame(0.02f);  // one step a frame
  const auto& cost = city.physics->cost();
  const double steps = static_cast<double>(state.iterations());
  state.counters["step_us"] = cost.stepSeconds / steps * 1e6;
  state.counters["bullet_us"] = cost.bulletSeconds / steps * 1e6;
  state.counters["ours_over_bullet_pct"] =
      (cost.stepSeconds - cost.bulletSeconds) / std::max(cost.bulletSeconds, 1e-12) * 100.0;
  state.counters["colliders"] = static_cast<double>(city.physics->colliderCount());
  state.counters["static_objects"] = static_cast<double>(city.physics->staticObjectCount());
}
BENCHMARK(BM_OurPhysicsStep)->Unit(benchmark::kMicrosecond);

// Bullet alone stepping the same world over the same 0.02 s (the cars coast: nothing drives
// their wheels).
void BM_BulletStepSimulation(benchmark::State& state) {
  City city;
  btDiscreteDynamicsWorld& world = city.physics->dynamicsWorld();
  const float substep = 0.02f / platform::bullet::BulletPhysics::kSubsteps;
  for (auto _ : state)
    for (int i = 0; i < platform::bullet::BulletPhysics::kSubsteps; ++i)
      world.stepSimulation(substep, 0, substep);
}
BENCHMARK(BM_BulletStepSimulation)->Unit(benchmark::kMicrosecond);

// The bits of every car's place and turn, folded into a number that fits a counter exactly.
std::uint32_t positionsChecksum(platform::Engine& engine) {
  std::uint32_t sum = 2166136261u;
  for (platform::CarController* car : engine.componentsOf<platform::CarController>()) {
    const platform::Transform& t = car->transform();
    const float values[] = {t.localPosition->x, t.localPosition->y, t.localPosition->z,
                            t.localRotation->w, t.localRotation->x, t.localRotation->y,
                            t.localRotation->z};
    for (float v : values) sum = (sum ^ std::bit_cast<std::uint32_t>(v)) * 16777619u;
  }
  return sum & 0xFFFFFFu;  // a double counter holds 24 bits exactly, printed whole
}

// Three minutes of the game at 60 frames a second, the drivers driving: whole frames.
void BM_ThreeMinuteDrive(benchmark::State& state) {
  constexpr int kFrames = 3 * 60 * 60;
  double seconds = 0.0;
  std::uint32_t checksum = 0;
  for (auto _ : state) {
    state.PauseTiming();
    City city;
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFrames; ++i) city.engine->frame(1.0f / 60.0f);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    checksum = positionsChecksum(*city.engine);
    state.ResumeTiming();
  }
  // The same for every build that drives the same way, bit for bit.
  state.counters["positions_checksum"] = static_cast<double>(checksum);
  state.counters["times_real_time"] =
      180.0 * static_cast<double>(state.iterations()) / std::max(seconds, 1e-9);
}
BENCHMARK(BM_ThreeMinuteDrive)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

}  // namespace vondra::bench
