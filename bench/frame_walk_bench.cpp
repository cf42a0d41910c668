// Frame cost per behaviour: the engine's frame against a bare virtual loop over as many
// heap-allocated objects. Both do the same work per behaviour (one counter increment).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bare_behaviour.h"
#include "platform/core/engine.h"
#include "platform/store/settings.h"

namespace vondra::bench {

class CountingBehaviour : public platform::Component {
  VONDRA_COMPONENT(CountingBehaviour)

 public:
  void onUpdate() override { ++count; }
  long count = 0;
};

const platform::TypeInfo& CountingBehaviour::staticType() {
  static const platform::TypeInfo type =
      platform::TypeBuilder<CountingBehaviour>("CountingBehaviour").build();
  return type;
}

namespace {

void perBehaviour(benchmark::State& state) {
  state.counters["per_behaviour"] = benchmark::Counter(
      static_cast<double>(state.range(0)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_BareVirtualLoop(benchmark::State& state) {
  std::vector<std::unique_ptr<BareBehaviour>> behaviours;
  for (long i = 0; i < state.range(0); ++i) behaviours.push_back(makeBareCounter());
  for (auto _ : state) {
    for (const auto& b : behaviours) b->update();
    benchmark::ClobberMemory();
  }
  perBehaviour(state);
}
BENCHMARK(BM_BareVirtualLoop)->Arg(1000)->Arg(10000);

// One object per behaviour, as a scene builder makes them; with the store the game has, each
// hook call is one player action it watches.
void engineFrame(benchmark::State& state, bool withStore) {
  platform::DebugLog log;
  platform::Engine engine(log);
  std::unique_ptr<platform::Settings> store;
  if (withStore) {
    store = platform::Settings::inMemory(log);
    engine.setSettings(store.get());
  }
  engine.loadSceneNow("Bench", [&](platform::Scene& s) {
    for (long i = 0; i < state.range(0); ++i)
      s.createObject("Object").addComponent<CountingBehaviour>();
  });
  engine.frame(1.0f / 60.0f);  // the starts
  for (auto _ : state) {
    engine.frame(1.0f / 60.0f);
    benchmark::ClobberMemory();
  }
  perBehaviour(state);
  engine.setSettings(nullptr);
}

void BM_EngineFrame(benchmark::State& state) {
  engineFrame(state, false);
}
BENCHMARK(BM_EngineFrame)->Arg(1000)->Arg(10000);

void BM_EngineFrameWithStore(benchmark::State& state) {
  engineFrame(state, true);
}
BENCHMARK(BM_EngineFrameWithStore)->Arg(1000)->Arg(10000);

}  // namespace
}  // namespace vondra::bench
