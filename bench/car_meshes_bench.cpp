// Building the meshes of the six car models afresh: what the first scene with cars pays once
// per process (later models of the same look share them).

#include <benchmark/benchmark.h>

#include "scenes/cars/car_catalogue.h"
#include "scenes/cars/car_meshes.h"

namespace vondra::bench {
namespace {

void BM_SixCarModelsMeshes(benchmark::State& state) {
  std::size_t triangles = 0;
  for (auto _ : state) {
    for (const scenes::ShowroomCar& car : scenes::carCatalogue()) {
      const scenes::CarMeshes meshes = scenes::buildCarMeshes(car.look);
      triangles += meshes.body.mesh->triangleCount();
      benchmark::DoNotOptimize(meshes.body.mesh.get());
    }
  }
  benchmark::DoNotOptimize(triangles);
}
BENCHMARK(BM_SixCarModelsMeshes)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vondra::bench
