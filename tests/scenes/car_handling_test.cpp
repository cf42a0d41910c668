// The handling of the catalogue's cars keeps the promises of their showroom figures.

#include "scenes/cars/car_handling.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "scenes/cars/car_catalogue.h"
#include "support/case_name.h"

namespace vondra::scenes {
namespace {

// A showroom figure and the handling numbers it promises.
struct Promise {
  const char* figure;
  // A pointer to member, so the same loop can read a figure from any car or raise it on a copy.
  int ShowroomCar::*points;
  std::vector<std::function<float(const CarHandling&)>> numbers;
};

// The table is built once and returned by reference. The tests depend on that: they tell entries
// apart by address, which would fail if each call returned a new table.
const std::vector<Promise>& promises() {
  static const std::vector<Promise> table{
      {"top speed", &ShowroomCar::topSpeed, {[](const CarHandling& h) { return h.maxSpeed; }}},
      // Pulling and stopping per kilogram: what the driver feels, whatever the car weighs.
      {"acceleration", &ShowroomCar::acceleration, {[](const CarHandling& h) {
         return h.motorForce / h.mass;
       }}},
      {"braking", &ShowroomCar::braking, {[](const CarHandling& h) {
         return h.brakeForce / h.mass;
       }}},
      {"handling",
       &ShowroomCar::handling,
       {[](const CarHandling& h) { return h.maxSteerAngle; },
        [](const CarHandling& h) { return h.highSpeedSteerAngle; },
        [](const CarHandling& h) { return h.sideGrip; }}},
  };
  return table;
}

// -1, 0 or 1, with float noise taken as 0.
int signOf(float value) {
  // For example, a difference of 0.00005 gives 0 and one of 0.5 gives 1.
  return value > 1e-4f ? 1 : value < -1e-4f ? -1 : 0;
}

class CarHandlingOf : public ::testing::TestWithParam<int> {
 protected:
  const ShowroomCar& car() const { return carCatalogue()[static_cast<std::size_t>(GetParam())]; }
};

// Raises one figure at a time by a single point and compares all the numbers before and after. The
// figure's own numbers must grow strictly, while the other figures' numbers and the mass stay put.
TEST_P(CarHandlingOf, EachFigureRaisesItsOwnNumbersOnly) {
  const CarHandling base = handlingFor(car());
  for (const Promise& raised : promises()) {
    ShowroomCar better = car();
    // Works on a copy, so the shared catalogue keeps its figures for the other tests.
    better.*raised.points += 1;
    const CarHandling after = handlingFor(better);
    EXPECT_FLOAT_EQ(after.mass, base.mass) << raised.figure;
    for (const Promise& promise : promises())
      for (const auto& number : promise.numbers) {
        // Both loops walk the same static table, so equal addresses mean the same figure.
        if (&promise == &raised) {
          EXPECT_GT(number(after), number(base)) << raised.figure;
        } else {
          EXPECT_FLOAT_EQ(number(after), number(base))
              << raised.figure << " moved " << promise.figure;
        }
      }
  }
}

// Compares signs, not sizes: 7 bars against 5 requires a larger number, and equal bars require
// equal numbers even when the two cars differ in weight. The car also meets itself, which must
// give 0.
TEST_P(CarHandlingOf, RanksWithTheOtherCarsAsItsBarsDo) {
  const CarHandling mine = handlingFor(car());
  for (const ShowroomCar& other : carCatalogue()) {
    const CarHandling theirs = handlingFor(other);
    for (const Promise& promise : promises()) {
      const int bars = car().*promise.points - other.*promise.points;
      for (const auto& number : promise.numbers) {
        const float difference = number(mine) - number(theirs);
        const std::string pair = car().name + " / " + other.name + " " + promise.figure;
        EXPECT_EQ(signOf(difference), bars > 0 ? 1 : bars < 0 ? -1 : 0) << pair;
      }
    }
  }
}

TEST_P(CarHandlingOf, WeighsLikeACarOfItsSize) {
  const CarHandling handling = handlingFor(car());
  EXPECT_GT(handling.mass, 1000.0f);
  EXPECT_LT(handling.mass, 2000.0f);
  EXPECT_GT(handling.maxSteerAngle, handling.highSpeedSteerAngle);
  for (const ShowroomCar& other : carCatalogue()) {
    const CarLook& a = car().look;
    const CarLook& b = other.look;
    // Masses are compared only when this car is at least as big in x, in z and in stacked body and
    // cabin height. A pair where one is longer and the other taller has no required order and is
    // skipped.
    if (a.body.x >= b.body.x && a.body.z >= b.body.z &&
        a.body.y + a.cabin.y >= b.body.y + b.cabin.y) {
      EXPECT_GE(handling.mass, handlingFor(other).mass) << car().name << " / " << other.name;
    }
  }
}

// Range leaves out its end, so the indices run from 0 to 5. The catalogue size test below ties the
// 6 to the real count; a change in the number of cars needs both edited.
INSTANTIATE_TEST_SUITE_P(EveryCar, CarHandlingOf, ::testing::Range(0, 6), [](const auto& info) {
  return vondra::test::caseName(carCatalogue()[static_cast<std::size_t>(info.param)].name);
});

TEST(CarCatalogue, HasSixCarsTheFirstFreeThePricesRising) {
  const auto& cars = carCatalogue();
  // An assertion that stops the test, so cars[0] is not read from an empty list.
  ASSERT_EQ(cars.size(), 6u);
  EXPECT_EQ(cars[0].price, 0);
  // Strictly rising: two cars at the same price fail.
  for (std::size_t i = 1; i < cars.size(); ++i) EXPECT_GT(cars[i].price, cars[i - 1].price) << i;
}

}  // namespace
}  // namespace vondra::scenes
