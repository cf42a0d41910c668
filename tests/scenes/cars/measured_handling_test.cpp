// Each catalogue car measured on flat ground beside the figures its showroom panel shows, so
// the panel tells the truth: a higher figure is a faster, quicker, shorter-stopping car.

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/player_driver.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/cars/car_handling.h"
#include "scenes/cars/drivable_car.h"
#include "support/physics_world.h"

namespace vondra::scenes {
namespace {

using platform::CarController;

struct Measured {
  float topSpeed = 0.0f;       // metres a second after 30 s more at full throttle
  float zeroToSixty = 0.0f;    // seconds to 60 km/h
  float stopFromSixty = 0.0f;  // metres from 60 km/h with the brake fully on
};

constexpr float kSixty = 60.0f / 3.6f;

Measured measure(int carIndex) {
  Measured m;
  {
    testing::PhysicsWorld world;
    world.load([&](platform::Scene& s) {
      testing::addGround(s, 5000.0f);
      buildDrivableCar(s, nullptr, carIndex);
    });
    auto* car = world.engine->findObjectOfType<CarController>();
    // The test drives, not the keyboard.
    car->getComponent<platform::PlayerDriver>()->setEnabled(false);
    world.seconds(1.0f);
    car->throttle = 1.0f;
    int frames = 0;
    while (car->forwardSpeed() < kSixty && frames < 60 * 30) {
      world.frames(1);
      ++frames;
    }
    m.zeroToSixty = static_cast<float>(frames) / 60.0f;
    world.seconds(30.0f);
    m.topSpeed = car->forwardSpeed();
  }
  {
    testing::PhysicsWorld world;
    world.load([&](platform::Scene& s) {
      testing::addGround(s, 800.0f);
      buildDrivableCar(s, nullptr, carIndex);
    });
    auto* car = world.engine->findObjectOfType<CarController>();
    // The test drives, not the keyboard.
    car->getComponent<platform::PlayerDriver>()->setEnabled(false);
    world.seconds(1.0f);
    car->throttle = 1.0f;
    for (int frames = 0; car->forwardSpeed() < kSixty && frames < 60 * 30; ++frames)
      world.frames(1);
    car->throttle = 0.0f;
    car->brake = 1.0f;
    const float from = car->transform().position().z;
    world.seconds(6.0f);
    m.stopFromSixty = car->transform().position().z - from;
  }
  return m;
}

TEST(MeasuredHandling, EveryCarDrivesAsItsFiguresSay) {
  const auto& cars = carCatalogue();
  std::vector<Measured> measured;
  std::printf("%-14s  speed accel brake | top km/h  0-60 s  stop 60-0 m\n", "car");
  for (std::size_t i = 0; i < cars.size(); ++i) {
    measured.push_back(measure(static_cast<int>(i)));
    const Measured& m = measured.back();
    const ShowroomCar& car = cars[i];
    std::printf("%-14s  %5d %5d %5d | %8.0f  %6.2f  %11.1f\n", car.name.c_str(), car.topSpeed,
                car.acceleration, car.braking, m.topSpeed * 3.6f, m.zeroToSixty, m.stopFromSixty);
    const CarHandling handling = handlingFor(car);
    EXPECT_NEAR(m.topSpeed, handling.maxSpeed, handling.maxSpeed * 0.12f) << car.name;
    // Within the range the brakes promise: at most 30 % longer than their pull, never shorter
    // than the tyres allow.
    const float promised = kSixty * kSixty / (2.0f * handling.brakeForce / handling.mass);
    EXPECT_GT(m.stopFromSixty, promised * 0.8f) << car.name;
    EXPECT_LT(m.stopFromSixty, promised * 1.3f) << car.name;
    EXPECT_LT(m.zeroToSixty, 8.0f) << car.name;
  }
  for (std::size_t i = 0; i < cars.size(); ++i) {
    for (std::size_t j = 0; j < cars.size(); ++j) {
      const std::string pair = cars[i].name + " vs " + cars[j].name;
      if (cars[i].topSpeed > cars[j].topSpeed) {
        EXPECT_GT(measured[i].topSpeed, measured[j].topSpeed) << pair;
      }
      if (cars[i].acceleration > cars[j].acceleration) {
        EXPECT_LT(measured[i].zeroToSixty, measured[j].zeroToSixty) << pair;
      }
      if (cars[i].braking > cars[j].braking) {
        EXPECT_LT(measured[i].stopFromSixty, measured[j].stopFromSixty) << pair;
      }
    }
  }
}

}  // namespace
}  // namespace vondra::scenes
