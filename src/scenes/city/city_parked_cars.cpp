// The cars parked along the kerbs, solid: the city's own, at the layout's parked-car places.

#include <string>

#include "scenes/cars/car_catalogue.h"
#include "scenes/cars/car_model.h"
#include "scenes/city/city_build.h"

namespace vondra::scenes::city_build {

using platform::Color;
using platform::GameObject;

namespace {

// ---- Content a designer may change ----

// The catalogue's cars taken in turn, each in a paint of its own.
const int kModels[] = {1, 0, 3, 1, 2, 0, 4, 1, 3, 0, 2};
const Color kPaints[] = {
    {0.82f, 0.82f, 0.84f, 1.0f}, {0.12f, 0.13f, 0.15f, 1.0f}, {0.62f, 0.08f, 0.08f, 1.0f},
    {0.16f, 0.28f, 0.55f, 1.0f}, {0.92f, 0.92f, 0.9f, 1.0f},  {0.45f, 0.47f, 0.5f, 1.0f},
    {0.2f, 0.42f, 0.3f, 1.0f},   {0.86f, 0.68f, 0.2f, 1.0f},  {0.55f, 0.6f, 0.72f, 1.0f},
};

}  // namespace

void buildParkedCars(CityBuild& city) {
  GameObject& cars = city.group("ParkedCars");
  const auto& catalogue = carCatalogue();
  std::size_t i = 0;
  for (const CityPlace& place : cityLayout().parkedCars) {
    CarLook look =
        catalogue[static_cast<std::size_t>(kModels[i % std::size(kModels)]) % catalogue.size()]
            .look;
    look.paint = kPaints[(i * 5) % std::size(kPaints)];
    look.spoiler = false;
    ++i;
    GameObject& car = city.scene.createObject(place.name, &cars);
    car.transform().localPosition = place.position;
    car.transform().setLocalEulerAngles({0.0f, place.heading, 0.0f});
    const float top = look.groundClearance + look.body.y + look.cabin.y;
    solid(car, {look.body.x, top, look.body.z}, {0.0f, top * 0.5f, 0.0f});
    buildCarModel(city.scene, &car, "Model", look);
  }
}

}  // namespace vondra::scenes::city_build
