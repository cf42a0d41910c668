#include "tasks/parking_sensors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <optional>

#include "platform/audio/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/store/settings.h"
#include "platform/vehicle/car_controller.h"
#include "state/parking_sensors_setting.h"
#include "state/stored_keys.h"
#include "support/physics_world.h"
#include "tasks/guide_lines.h"
#include "tasks/parking_beeps.h"
#include "tasks/parking_sensor_probes.h"

namespace vondra {
namespace {

using platform::BoxCollider;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using testing::PhysicsWorld;

// The test car stands at the origin facing +z; its body box "Body" runs from z = -2 to z = 2,
// 1.7 m wide, its floor 0.35 m over the ground.
struct Lot {
  PhysicsWorld world;
  GameObject* car = nullptr;

  Lot() {
    world.load([&](platform::Scene& s) {
      testing::addGround(s);
      car = &testing::addTestCar(s, Vec3{0.0f});
      car->tag = "Player";
    });
    world.seconds(0.5f);
  }
  GameObject& box(const Vec3& centre, const Vec3& size, const Vec3& turn = Vec3{0.0f}) {
    GameObject& object = world.engine->activeScene().createObject("Obstacle");
    object.transform().localPosition = centre;
    object.transform().setLocalEulerAngles(turn);
    object.addComponent<BoxCollider>().size = size;
    world.frames(3);  // taken in by the physics world at its next step
    return object;
  }
  const BoxCollider& body() const { return *car->findChild("Body")->getComponent<BoxCollider>(); }
  std::optional<float> gap(SensorSide side) const {
    return probeGap(world.engine->service<platform::Physics>(), body(), side);
  }
  platform::CarController& controls() const {
    return *car->getComponent<platform::CarController>();
  }
};

TEST(ParkingSensorProbes, MeasureTheGapToWhatStandsBeforeEachBumper) {
  struct Case {
    const char* what;
    Vec3 centre, size, turn;
    std::optional<float> front, rear;
  };
  const Case cases[] = {
      {"a wall 0.4 m behind", {0, 1, -2.4f - 0.15f}, {6, 2, 0.3f}, {}, std::nullopt, 0.4f},
      {"a wall 1.1 m behind", {0, 1, -3.1f - 0.15f}, {6, 2, 0.3f}, {}, std::nullopt, 1.1f},
      {"a wall 2.0 m ahead", {0, 1, 4.0f + 0.15f}, {6, 2, 0.3f}, {}, 2.0f, std::nullopt},
      {"a parked car's side 0.7 m ahead",
       {0, 0.8f, 2.7f + 0.9f},
       {4.2f, 1.6f, 1.8f},
       {},
       0.7f,
       std::nullopt},
      {"a kerb-high barrier 0.5 m behind",
       {0, 0.3f, -2.5f - 0.1f},
       {4, 0.6f, 0.2f},
       {},
       std::nullopt,
       0.5f},
      {"a wall out of range", {0, 1, -5.0f}, {6, 2, 0.3f}, {}, std::nullopt, std::nullopt},
      {"a ramp rising behind the car is ground",
       {0, 0.7f, -5.6f},
       {3, 0.2f, 6},
       {15, 0, 0},
       std::nullopt,
       std::nullopt},
  };
  for (const Case& c : cases) {
    Lot lot;
    lot.box(c.centre, c.size, c.turn);
    const auto front = lot.gap(SensorSide::Front);
    const auto rear = lot.gap(SensorSide::Rear);
    ASSERT_EQ(rear.has_value(), c.rear.has_value()) << c.what;
    if (c.front) {
      EXPECT_NEAR(*front, *c.front, 0.05f) << c.what;
    }
    if (c.rear) {
      EXPECT_NEAR(*rear, *c.rear, 0.05f) << c.what;
    }
  }
}

// A post just off the rear corner, outside the car's width: the corner probe turns out to it.
TEST(ParkingSensorProbes, TheCornerProbesFindAPostBesideTheBumper) {
  Lot lot;
  lot.box({1.05f, 1.0f, -2.6f}, {0.2f, 2.0f, 0.2f});
  const auto rear = lot.gap(SensorSide::Rear);
  ASSERT_TRUE(rear.has_value());
  EXPECT_GT(*rear, 0.4f);
  EXPECT_LT(*rear, 1.2f);
  EXPECT_FALSE(lot.gap(SensorSide::Front).has_value());
}

TEST(ParkingBeeps, QuickenAsTheGapShrinksAndHoldInTheLastThirtyCentimetres) {
  const struct {
    std::optional<float> gap;
    std::optional<float> interval;
    GapZone zone;
  } table[] = {
      {std::nullopt, std::nullopt, GapZone::Clear},
      {2.2f, std::nullopt, GapZone::Green},
      {1.5f, 0.7f, GapZone::Green},
      {0.95f, 0.4f, GapZone::Amber},
      {0.7f, 0.25f, GapZone::Amber},
      {0.4f, 0.15f, GapZone::Red},
      {0.29f, 0.0f, GapZone::Red},
      {0.0f, 0.0f, GapZone::Red},
  };
  for (const auto& row : table) {
    const float shown = row.gap.value_or(-1.0f);
    EXPECT_EQ(beepInterval(row.gap), row.interval) << shown;
    EXPECT_EQ(gapZone(row.gap), row.zone) << shown;
  }
  // Never slower as the car closes in, from the range down to touching.
  float last = INFINITY;
  for (float gap = kProbeRange; gap >= 0.0f; gap -= 0.01f) {
    const float now = beepInterval(gap).value_or(INFINITY);
    ASSERT_LE(now, last) << gap;
    last = now;
    EXPECT_GE(barFill(gap), 0.0f);
    EXPECT_LE(barFill(gap), 1.0f);
  }
  EXPECT_FALSE(beepInterval(std::numeric_limits<float>::quiet_NaN()));
}

TEST(GuideLines, RunStraightBackOrBendWithTheSteering) {
  // Straight wheels: the lines run straight back at their own side.
  for (float along : {0.0f, 1.0f, 3.0f}) {
    const Vec2 left = guideLinePoint(0.0f, 2.6f, -0.9f, along);
    EXPECT_NEAR(left.x, -0.9f, 1e-5f);
    EXPECT_NEAR(left.y, -along, 1e-5f);
  }
  // Wheels 30 degrees right: about the turning point (R, 0), R = wheelbase / tan 30, each line
  // keeps its radius and the lines bend right; a quarter turn back the middle line stands level
  // with the turning point.
  const float wheelbase = 2.6f;
  const float radius = wheelbase / std::tan(glm::radians(30.0f));
  for (float lateral : {-0.9f, 0.0f, 0.9f}) {
    for (float along : {0.5f, 1.5f, 3.0f}) {
      const Vec2 p = guideLinePoint(30.0f, wheelbase, lateral, along);
      EXPECT_NEAR(glm::distance(p, Vec2{radius, 0.0f}), radius - lateral, 1e-4f);
      EXPECT_GT(p.x, lateral) << "bends right";
      EXPECT_LT(p.y, 0.0f);
    }
  }
  const Vec2 quarter = guideLinePoint(30.0f, wheelbase, 0.0f, radius * 3.14159265f * 0.5f);
  EXPECT_NEAR(quarter.x, radius, 1e-3f);
  EXPECT_NEAR(quarter.y, -radius, 1e-3f);
  // Left is the mirror of right.
  const Vec2 right = guideLinePoint(20.0f, wheelbase, 0.8f, 2.0f);
  const Vec2 left = guideLinePoint(-20.0f, wheelbase, -0.8f, 2.0f);
  EXPECT_NEAR(left.x, -right.x, 1e-5f);
  EXPECT_NEAR(left.y, right.y, 1e-5f);
}

// The car reversed slowly with its wheels held turned goes where the middle line said.
TEST(GuideLines, ShowWhereTheReversingCarGoes) {
  Lot lot;
  platform::CarController& car = lot.controls();
  car.steer = 0.6f;
  car.brake = 1.0f;
  lot.world.seconds(1.0f);  // the wheels turn while it stands
  const float steer = car.steerAngle();
  ASSERT_GT(steer, 10.0f);
  const glm::mat4 start = glm::inverse(lot.car->transform().localToWorld());
  const Vec3 rearAxle{0.0f, 0.0f, -1.3f};  // the test car's rear wheels
  car.brake = 0.0f;
  car.throttle = -0.25f;
  Vec3 last = Vec3{start * lot.car->transform().localToWorld() * glm::vec4(rearAxle, 1.0f)};
  float travelled = 0.0f;
  float worst = 0.0f;
  while (travelled < 3.0f) {
    lot.world.frames(1);
    const Vec3 now{start * lot.car->transform().localToWorld() * glm::vec4(rearAxle, 1.0f)};
    travelled += glm::length(Vec2{now.x - last.x, now.z - last.z});
    last = now;
    const Vec2 said = guideLinePoint(steer, 2.6f, 0.0f, travelled) + Vec2{0.0f, -1.3f};
    worst = std::max(worst, glm::distance(said, Vec2{now.x, now.z}));
    ASSERT_LT(lot.world.engine->time().time, 30.0f) << "the car does not reverse";
  }
  EXPECT_LT(worst, 0.25f);
}

// The sensors in a scene: a slow car with a wall behind it hears and sees it; the beep obeys
// the sound switch; fast, they rest; reversing, the guide lines show.
struct SensedLot : Lot {
  std::unique_ptr<platform::Settings> store = platform::Settings::inMemory(world.log);
  ParkingSensors* sensors = nullptr;
  SensedLot(std::string_view mode, std::string_view sound) {
    world.engine->setSettings(store.get());
    world.engine->settings().setString(keys::Audio, sound);
    platform::Scene& s = world.engine->activeScene();
    GameObject& holder = s.createObject("ParkingSensors");
    sensors = &holder.addComponent<ParkingSensors>();
    sensors->mode = std::string(mode);
    sensors->Bars = &s.createObject("Bars");
    sensors->beep = &s.createObject("Beep").addComponent<platform::AudioSource>();
    sensors->beep->clip = std::make_shared<platform::AudioClip>();
    sensors->beep->clip->length = kBeepSeconds;
    sensors->tone = &s.createObject("Tone").addComponent<platform::AudioSource>();
    sensors->tone->clip = std::make_shared<platform::AudioClip>();
    sensors->tone->clip->length = 1.0f;
    sensors->tone->loop = true;
    sensors->guideLines = &s.createObject("Lines").addComponent<GuideLines>();
    world.frames(2);
  }
};

TEST(ParkingSensors, SenseWhileSlowAndReversingObeyingTheirSwitchAndTheSound) {
  SensedLot lot(keys::ModeParking, keys::On);
  lot.box({0, 1, -2.9f - 0.15f}, {6, 2, 0.3f});  // 0.9 m behind
  lot.world.frames(2);
  ASSERT_TRUE(lot.sensors->sensing());
  ASSERT_TRUE(lot.sensors->rearGap().has_value());
  EXPECT_NEAR(*lot.sensors->rearGap(), 0.9f, 0.05f);
  EXPECT_TRUE(lot.sensors->Bars->activeSelf());
  EXPECT_TRUE(lot.sensors->beep->isPlaying()) << "standing, the nearer side is heard";
  EXPECT_FALSE(lot.sensors->beep->mute);

  // Reversing towards the wall: guide lines, and the held tone at the last.
  lot.controls().throttle = -0.3f;
  bool lines = false, held = false;
  for (int frame = 0; frame < 600 && !held; ++frame) {
    lot.world.frames(1);
    lines = lines || lot.sensors->guideLines->gameObject().activeSelf();
    held = lot.sensors->tone->isPlaying();
  }
  EXPECT_TRUE(lot.sensors->reversing());
  EXPECT_TRUE(lines);
  EXPECT_TRUE(held);
  EXPECT_LT(*lot.sensors->rearGap(), kContinuousBelow);

  // Switched off in the options: nothing shows or sounds.
  setParkingSensors(lot.world.engine->settings(), keys::ModeParking, false);
  lot.sensors->refresh();
  lot.world.frames(1);
  EXPECT_FALSE(lot.sensors->sensing());
  EXPECT_FALSE(lot.sensors->Bars->activeSelf());
  EXPECT_FALSE(lot.sensors->guideLines->gameObject().activeSelf());
  EXPECT_FALSE(lot.sensors->tone->isPlaying());
}

TEST(ParkingSensors, RestAtSpeedAndStayMutedWithTheSoundOff) {
  SensedLot lot(keys::ModeParking, keys::Off);
  lot.box({0, 1, 30.0f}, {6, 2, 0.3f});
  lot.controls().throttle = 1.0f;
  bool heardMuted = true;
  while (lot.controls().forwardSpeed() < 15.0f / 3.6f) {
    lot.world.frames(1);
    if (lot.sensors->beep->isPlaying()) heardMuted = heardMuted && lot.sensors->beep->mute;
    ASSERT_LT(lot.world.engine->time().time, 30.0f);
  }
  EXPECT_TRUE(heardMuted);
  lot.world.frames(1);
  EXPECT_FALSE(lot.sensors->sensing()) << "faster than 10 km/h forward";
  EXPECT_FALSE(lot.sensors->Bars->activeSelf());
}

TEST(ParkingSensors, StayOffInARaceUnlessSwitchedOn) {
  SensedLot lot(keys::ModeRace, keys::On);
  lot.box({0, 1, -3.0f}, {6, 2, 0.3f});
  lot.world.frames(2);
  EXPECT_FALSE(lot.sensors->sensing());
  EXPECT_FALSE(lot.sensors->beep->isPlaying());
  setParkingSensors(lot.world.engine->settings(), keys::ModeRace, true);
  lot.sensors->refresh();
  lot.world.frames(2);
  EXPECT_TRUE(lot.sensors->sensing());
}

}  // namespace
}  // namespace vondra
