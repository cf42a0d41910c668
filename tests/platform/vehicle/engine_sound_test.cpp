/*
 * Checks how a car's speed and load turn into sound, first in the plain function enginePitch and
 * then in an EngineSound component beside a test car in a physics world. The component tests set
 * throttle and brake on the car, let the world run, and read pitch, volume, mute and playing state
 * from two audio sources. The fixture starts the engine loop itself, while the squeal is started
 * by the component.
 */
#include "platform/vehicle/engine_sound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/audio/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/car_controller.h"
#include "support/physics_world.h"

namespace vondra::platform {
namespace {

using testing::PhysicsWorld;

TEST(EnginePitch, RisesWithTheWheelsSpeedAndWithTheLoad) {
  float previous = enginePitch(0.0f, 0.0f);
  // Walks the speed share from 0.05 to 1 and compares each unloaded pitch with the one before, so
  // a flat stretch fails as well as a dip.
  for (int step = 1; step <= 20; ++step) {
    const float share = static_cast<float>(step) / 20.0f;
    const float idle = enginePitch(share, 0.0f);
    const float pulling = enginePitch(share, 1.0f);
    EXPECT_GT(idle, previous) << "at " << share << " of top speed";
    EXPECT_GT(pulling, idle) << "the foot down works the engine harder";
    previous = idle;
  }
  EXPECT_GT(enginePitch(1.0f, 1.0f), 2.0f * enginePitch(0.0f, 0.0f)) << "a clear climb";
}

TEST(EnginePitch, InputsOutsideTheirRangeCountAsTheirNearestEnd) {
  // Every ordered comparison with NaN is false, so a clamp has to be written with it in mind; here
  // it must count as 0.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(enginePitch(-1.0f, -1.0f), enginePitch(0.0f, 0.0f)) << "reversing takes the same";
  EXPECT_EQ(enginePitch(3.0f, 2.0f), enginePitch(1.0f, 1.0f));
  EXPECT_EQ(enginePitch(nan, nan), enginePitch(0.0f, 0.0f));
  EXPECT_LT(enginePitch(1.0f, 1.0f), 4.0f) << "within what the mixer plays";
}

struct EngineSoundTest : ::testing::Test {
  PhysicsWorld world;
  CarController* car = nullptr;
  EngineSound* sound = nullptr;
  AudioSource* engineLoop = nullptr;
  AudioSource* squeal = nullptr;

  void SetUp() override {
    world.load([this](Scene& s) {
      testing::addGround(s);
      GameObject& built = testing::addTestCar(s, Vec3{0.0f});
      car = built.getComponent<CarController>();
      GameObject& holder = s.createObject("Sound");
      engineLoop = &holder.addComponent<AudioSource>();
      engineLoop->clip = std::make_shared<AudioClip>();
      engineLoop->loop = true;
      engineLoop->volume = 0.4f;
      GameObject& tyres = s.createObject("Tyres", &holder);
      squeal = &tyres.addComponent<AudioSource>();
      squeal->clip = std::make_shared<AudioClip>();
      // Shorter than the one second the squeal test waits, so a squeal played once is over by
      // then.
      squeal->clip->length = 0.6f;
      sound = &holder.addComponent<EngineSound>();
      sound->engineSource = engineLoop;
      sound->squealSource = squeal;
      // The null entry comes first on purpose: the component has to pass over it and still find
      // the car.
      sound->cars = {nullptr, car};
    });
    engineLoop->play();
    // Gives the car time to come to rest on its springs before a test reads idle values.
    world.seconds(1.0f);
  }
};

TEST_F(EngineSoundTest, TheEngineRevsUpWithTheCarAndSettlesBackAtRest) {
  const float idle = engineLoop->pitch;
  EXPECT_NEAR(idle, enginePitch(0.0f, 0.0f), 0.02f);
  car->throttle = 1.0f;
  world.seconds(4.0f);
  const float pulling = engineLoop->pitch;
  EXPECT_GT(pulling, idle + 0.5f);
  // The wanted pitch is worked out from the car's share of its top speed and a load of 1, which
  // ties the component to the function tested above.
  EXPECT_NEAR(pulling, enginePitch(car->forwardSpeed() / car->maxSpeed, 1.0f), 0.05f);
  EXPECT_GT(engineLoop->volume, 0.4f) << "louder under load";
  car->throttle = 0.0f;
  car->brake = 0.5f;
  world.seconds(6.0f);
  EXPECT_NEAR(engineLoop->pitch, idle, 0.02f);
  EXPECT_FALSE(squeal->isPlaying()) << "gentle braking makes no squeal";
}

TEST_F(EngineSoundTest, HardBrakingAtSpeedSquealsOnceAndTheSquealKeepsTheEnginesMute) {
  car->throttle = 1.0f;
  world.seconds(5.0f);
  ASSERT_GT(car->forwardSpeed(), 12.0f);
  EXPECT_FALSE(squeal->isPlaying());
  // Muted before the squeal begins, so the squeal must take the engine's mute when it starts.
  engineLoop->mute = true;  // the sound switch is off
  car->throttle = 0.0f;
  car->brake = 1.0f;
  world.frames(2);
  EXPECT_TRUE(squeal->isPlaying());
  EXPECT_TRUE(squeal->mute);
  // The brake stays fully on all this time, and still the squeal must not start again.
  world.seconds(1.0f);
  EXPECT_FALSE(squeal->isPlaying()) << "a short squeal, not a loop";
  engineLoop->mute = false;
  // The mute is carried over on a frame in which the squeal is not even playing.
  world.frames(1);
  EXPECT_FALSE(squeal->mute);
}

// The throttle stays at 1 and the car was at speed when hidden, so the pitch can only fall to idle
// if inactive cars are left out.
TEST_F(EngineSoundTest, AHiddenCarIsNotHeard) {
  car->throttle = 1.0f;
  world.seconds(3.0f);
  car->gameObject().setActive(false);
  world.seconds(1.0f);
  EXPECT_NEAR(engineLoop->pitch, enginePitch(0.0f, 0.0f), 0.02f);
}

}  // namespace
}  // namespace vondra::platform
