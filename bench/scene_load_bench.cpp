// Loading a scene of N objects (each with one component and a child), which also unloads the
// previous copy: the cost of a level restart.

#include <benchmark/benchmark.h>

#include "platform/core/engine.h"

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

}  // namespace
}  // namespace vondra::bench
