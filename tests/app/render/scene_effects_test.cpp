/*
 * Drives a physics car over a small track and checks the mud, sparks and skid marks that
 * SceneEffects makes from what it sees. Each drawn frame steps the world first and then calls
 * advance, which reads the scene and moves the particles and marks on by the time given. The tests
 * steer by setting the car's controls and running until a place, speed or effect is reached. The
 * last one drives the same course with and without effects to show that the physics is not
 * touched.
 */
#include "app/render/scene_effects.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_emitter.h"
#include "platform/vehicle/car_controller.h"
#include "support/physics_world.h"

namespace vondra::app {
namespace {

using platform::CarController;
using platform::GameObject;
using platform::Scene;
using platform::Vec3;
using testing::PhysicsWorld;

constexpr float kFrame = 1.0f / 60.0f;

// A car on flat ground facing +z with a mud patch 20 to 30 m ahead and a wall at 60 m.
void buildTrack(Scene& s) {
  testing::addGround(s);
  testing::addTestCar(s, Vec3{0.0f});
  GameObject& mud = s.createObject("Mud");
  mud.transform().localPosition = Vec3{0.0f, 0.0f, 25.0f};
  mud.addComponent<platform::GroundSpray>().size = Vec3{8.0f, 1.0f, 10.0f};
  GameObject& wall = s.createObject("Wall");
  wall.transform().localPosition = Vec3{0.0f, 1.0f, 60.0f};
  // Centred at z = 60 and 1 m thick, so the face the car meets is at 59.5.
  wall.addComponent<platform::BoxCollider>().size = Vec3{20.0f, 2.0f, 1.0f};
}

struct SceneEffectsTest : ::testing::Test {
  PhysicsWorld world;
  SceneEffects effects;
  CarController* car = nullptr;

  void SetUp() override {
    world.load(buildTrack);
    car = world.object("Car").getComponent<CarController>();
    // Lets the car settle on the ground before a test begins; the effects are not advanced during
    // this second.
    world.seconds(1.0f);
  }
  float z() const { return world.object("Car").transform().position().z; }
  // Frames drawn (the effects moved on after each) until `done` or `most` seconds.
  void driveUntil(const std::function<bool()>& done, float most) {
    // The condition is asked before each frame, so one that already holds draws none. Running out
    // of time is no failure here: the caller has to check what was reached.
    for (int i = 0; i < static_cast<int>(most * 60.0f) && !done(); ++i) {
      world.frames(1);
      effects.advance(*world.engine, kFrame);
    }
  }
  int sparks() const {
    int count = 0;
    // Mud and sparks share one particle store; a strong emission is what marks a spark.
    for (const platform::Particle& p : effects.particles().particles())
      if (p.emission > 0.5f) ++count;
    return count;
  }
};

TEST_F(SceneEffectsTest, WheelsThrowMudOnlyWhereTheyRollThroughIt) {
  car->throttle = 0.6f;
  // z is the car's own position, so stopping at 17 leaves 3 m for its front wheels before the mud
  // begins at 20.
  driveUntil([&] { return z() > 17.0f; }, 20.0f);
  EXPECT_EQ(effects.particles().size(), 0u) << "nothing before the mud";
  driveUntil([&] { return z() > 25.0f; }, 10.0f);
  const std::size_t inMud = effects.particles().size();
  EXPECT_GT(inMud, 40u);
  for (const platform::Particle& p : effects.particles().particles()) {
    EXPECT_GT(p.velocity.y, -12.0f);
    EXPECT_LT(p.position.z, z() + 3.0f) << "thrown back, behind the front wheels";
  }
  EXPECT_EQ(effects.skids().count(), 0u) << "mud takes no marks";
  // Ten metres past the end of the patch, so no wheel adds new drops while the old ones run out.
  driveUntil([&] { return z() > 40.0f; }, 10.0f);
  effects.advance(*world.engine, 1.5f);  // the last drops come down
  EXPECT_EQ(effects.particles().size(), 0u);
}

TEST_F(SceneEffectsTest, HardBrakingLaysMarksThatFadeAndCruisingLaysNone) {
  // Beside the mud and the wall.
  car->placeAt(Vec3{20.0f, 0.0f, 0.0f}, platform::identityRotation());
  // At x = 20 the car is clear of the mud, which reaches x = 4, and of the wall, which reaches x =
  // 10.
  world.seconds(1.0f);
  car->throttle = 1.0f;
  driveUntil([&] { return car->forwardSpeed() > 14.0f; }, 10.0f);
  car->throttle = 0.5f;
  // A condition that never holds makes this a plain drive of one second, 60 frames.
  driveUntil([] { return false; }, 1.0f);
  EXPECT_EQ(effects.skids().count(), 0u);
  EXPECT_EQ(effects.particles().size(), 0u);
  car->throttle = 0.0f;
  car->brake = 1.0f;
  driveUntil([&] { return car->forwardSpeed() < 1.0f; }, 6.0f);
  const std::size_t laid = effects.skids().count();
  EXPECT_GT(laid, 8u) << "a mark from each wheel";
  float darkest = 0.0f;
  // The strongest mark is looked for, since pieces laid early in the braking may have begun to
  // fade by now.
  effects.skids().forEachShowing([&](const platform::SkidMarks::Piece&, float opacity) {
    darkest = std::max(darkest, opacity);
  });
  EXPECT_GT(darkest, 0.5f);
  // A single step as long as the whole fade must clear even the newest mark.
  effects.advance(*world.engine, SceneEffects::kSkidFadeSeconds);
  EXPECT_EQ(effects.skids().count(), 0u) << "faded away";
}

TEST_F(SceneEffectsTest, AHardHitThrowsSparksAndPullingAwayDoesNot) {
  car->throttle = 0.3f;
  driveUntil([&] { return false; }, 1.0f);
  EXPECT_EQ(sparks(), 0);
  car->throttle = 1.0f;
  driveUntil([&] { return sparks() > 0; }, 6.0f);
  EXPECT_GT(z(), 50.0f) << "at the wall";
  // The drive stopped at the first frame with a spark, so these 14 or more come from one burst,
  // not from a slow build-up.
  EXPECT_GE(sparks(), 14);
  for (const platform::Particle& p : effects.particles().particles()) {
    if (p.emission > 0.5f) {
      EXPECT_GT(p.position.z, 57.0f) << "on the side that hit";
    }
  }
}

TEST_F(SceneEffectsTest, PausedNothingMovesAndANewSceneStartsClean) {
  car->throttle = 0.6f;
  driveUntil([&] { return z() > 24.0f; }, 20.0f);
  const std::size_t before = effects.particles().size();
  ASSERT_GT(before, 0u);
  // Copied by value, so the later comparison is with the old position and not with the particle
  // itself.
  const Vec3 first = effects.particles().particles()[0].position;
  // The car is still in the mud, but a step of zero time must neither move the drops nor throw new
  // ones.
  effects.advance(*world.engine, 0.0f);
  EXPECT_EQ(effects.particles().size(), before);
  EXPECT_EQ(effects.particles().particles()[0].position, first);
  // The effects object is kept across the load and must notice the new scene by itself on the next
  // advance. The fixture's car was looked up in the old scene, so it is not used after this.
  world.load(buildTrack);
  effects.advance(*world.engine, kFrame);
  EXPECT_EQ(effects.particles().size(), 0u);
  EXPECT_EQ(effects.skids().count(), 0u);
}

// The effects only read the scene: the same drive through the mud, a hard stop and into the wall
// ends in the same places, bit for bit, whether they run or not.
TEST(SceneEffects, LeaveThePhysicsAsItWas) {
  // Each call builds its own world and car, so the two runs share no state and differ only in the
  // flag.
  auto drive = [](bool withEffects) {
    PhysicsWorld world;
    world.load(buildTrack);
    GameObject& carObject = world.object("Car");
    auto* car = carObject.getComponent<CarController>();
    SceneEffects effects;
    for (int i = 0; i < 60 * 12; ++i) {
      // Twelve seconds by frame number: full throttle to second 6, brakes to 7, a coasting turn to
      // 8, then full throttle again from the line below.
      car->throttle = i < 60 * 6 ? 1.0f : 0.0f;
      car->brake = i >= 60 * 6 && i < 60 * 7 ? 1.0f : 0.0f;
      car->steer = i >= 60 * 7 && i < 60 * 8 ? 0.6f : 0.0f;
      if (i >= 60 * 8) car->throttle = 1.0f;
      world.frames(1);
      if (withEffects) effects.advance(*world.engine, kFrame);
    }
    const Vec3 p = carObject.transform().position();
    const Vec3 v = carObject.getComponent<platform::Rigidbody>()->velocity;
    return std::array<float, 6>{p.x, p.y, p.z, v.x, v.y, v.z};
  };
  const auto plain = drive(false);
  const auto drawn = drive(true);
  // Six floats lie side by side without padding, so comparing bytes is sound. It is stricter than
  // ==, which would take 0.0 and -0.0 as equal.
  EXPECT_EQ(std::memcmp(plain.data(), drawn.data(), sizeof plain), 0);
}

}  // namespace
}  // namespace vondra::app
