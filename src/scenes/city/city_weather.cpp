// What rain adds to the city: the falling streaks round the camera and puddles on the roads.

#include <string>

#include "scenes/city/city_build.h"
#include "scenes/city/rain_curtain.h"

namespace vondra::scenes::city_build {

using platform::Color;
using platform::GameObject;
using platform::Vec3;

namespace {

// ---- Content a designer may change ----

constexpr int kStreaks = 700;
const Vec3 kStreak{0.035f, 0.8f, 0.035f};
const Color kRainColour{0.78f, 0.83f, 0.92f, 0.38f};
constexpr float kRainGlow = 0.5f;  // seen at night too

// Puddles on every third street, by the kerbs, and in every fourth junction; the grey of the
// sky they mirror.
const Color kPuddle{0.5f, 0.55f, 0.62f, 1.0f};
constexpr float kPuddleGlow = 0.1f;
const Vec3 kKerbPuddle{2.6f, 1.0f, 1.3f};
const Vec3 kJunctionPuddle{3.2f, 1.0f, 2.0f};
constexpr float kPuddleLift = 0.012f;

}  // namespace

void buildWeather(CityBuild& city, GameObject*& rain) {
  GameObject& puddles = city.group("Puddles");
  auto puddle = surface("puddle", kPuddle);
  puddle->setFloat("_Emission", kPuddleGlow);
  const CityLayout& layout = cityLayout();
  for (std::size_t i = 0; i < layout.streets.size(); i += 3) {
    const CityStreet& street = layout.streets[i];
    for (float along : {14.0f, 33.0f}) {
      const float side = along < 20.0f ? 1.0f : -1.0f;
      GameObject& p = piece(city, puddles, "Puddle", Shape::Plane, kKerbPuddle,
                            street.from + street.direction() * along +
                                street.right() * (side * 5.2f) + Vec3(0.0f, kPuddleLift, 0.0f),
                            puddle);
      p.transform().setLocalEulerAngles(
          {0.0f, street.heading + 90.0f + static_cast<float>(i % 7) * 4.0f, 0.0f});
    }
  }
  for (std::size_t i = 0; i < layout.junctions.size(); i += 4)
    piece(city, puddles, "Puddle", Shape::Plane, kJunctionPuddle,
          layout.junctions[i].position + Vec3(1.0f, kPuddleLift, -1.5f), puddle)
        .transform()
        .setLocalEulerAngles({0.0f, static_cast<float>(i * 17 % 90), 0.0f});
  puddles.setActive(false);
  city.puddles = &puddles;

  GameObject& curtain = city.group("Rain");
  curtain.addComponent<RainCurtain>();
  auto water = surface("rain", kRainColour);
  water->setFloat("_Emission", kRainGlow);
  for (int i = 0; i < kStreaks; ++i)
    piece(city, curtain, "Streak", Shape::Box, kStreak, Vec3(0.0f), water, false);
  curtain.setActive(false);
  rain = &curtain;
}

}  // namespace vondra::scenes::city_build
