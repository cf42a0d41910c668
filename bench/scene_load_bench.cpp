// Loading a scene of N objects (each with one component and a child), which also unloads the
// previous copy: the cost of a level restart. Then the game's own: a scene of the six cars of
// the catalogue, and the Wash level (the city, its traffic and parked cars).

#include <benchmark/benchmark.h>

#include "platform/core/engine.h"
#include "scenes/cars/car_catalogue.h"
#include "scenes/cars/drivable_car.h"
#include "scenes/level_scenes.h"

namespace vondra::bench {

class Part : public platform::Component {
  VONDRA_COMPONENT(Part)

 public:
  void onCreate() override { ++created; }
  long created = 0;
};

const platform::TypeInfo& Part::staticType() {
  static const platform::TypeInfo type = platform::TypeBuilder<Part>("Part").build();
  return type;
}

namespace {

void BM_SceneLoad(benchmark::State& state) {
  platform::DebugLog log;
  platform::Engine engine(log);
  const long n = state.range(0);
  const auto build = [n](platform::Scene& s) {
    for (long i = 0; i < n; ++i) {
      auto& object = s.createObject("Object");
      object.addComponent<Part>();
      s.createObject("Child", &object);
    }
  };
  engine.loadSceneNow("Bench", build);
  for (auto _ : state) {
    engine.loadSceneNow("Bench", build);
    benchmark::ClobberMemory();
  }
  state.counters["per_object"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                     benchmark::Counter::kInvert);
}
BENCHMARK(BM_SceneLoad)->Arg(1000)->Arg(10000);

void loadRepeatedly(benchmark::State& state, void (*build)(platform::Scene&)) {
  platform::DebugLog log;
  platform::Engine engine(log);
  engine.loadSceneNow("Bench", build);
  for (auto _ : state) {
    engine.loadSceneNow("Bench", build);
    benchmark::ClobberMemory();
  }
}

void BM_SixCarsLoad(benchmark::State& state) {
  loadRepeatedly(state, [](platform::Scene& s) {
    for (int i = 0; i < static_cast<int>(scenes::carCatalogue().size()); ++i)
      scenes::buildDrivableCar(s, nullptr, i);
  });
}
BENCHMARK(BM_SixCarsLoad)->Unit(benchmark::kMicrosecond);

void BM_WashSceneLoad(benchmark::State& state) {
  loadRepeatedly(state, scenes::buildVondraWashScene);
}
BENCHMARK(BM_WashSceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vondra::bench
