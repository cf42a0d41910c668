// A frame in which many timed sequences wait (a countdown on every pickup of a level).

#include <benchmark/benchmark.h>

#include "platform/core/engine.h"

namespace vondra::bench {

class Waiter : public platform::Component {
  VONDRA_COMPONENT(Waiter)

 public:
  platform::Sequence waitLong() {
    co_await platform::wait(1.0e6f);
    ++done;
  }
  platform::Sequence everyFrame() {
    for (;;) {
      co_await platform::nextFrame();
      ++done;
    }
  }
  long done = 0;
};

const platform::TypeInfo& Waiter::staticType() {
  static const platform::TypeInfo type = platform::TypeBuilder<Waiter>("Waiter").build();
  return type;
}

namespace {

// range(0) objects, each with one waiting sequence; range(1) = 1 resumes them every frame.
void BM_FrameWithSequences(benchmark::State& state) {
  platform::DebugLog log;
  platform::Engine engine(log);
  std::vector<Waiter*> waiters;
  engine.loadSceneNow("Bench", [&](platform::Scene& s) {
    for (long i = 0; i < state.range(0); ++i)
      waiters.push_back(&s.createObject("Object").addComponent<Waiter>());
  });
  for (Waiter* w : waiters) w->startSequence(state.range(1) ? w->everyFrame() : w->waitLong());
  engine.frame(1.0f / 60.0f);
  for (auto _ : state) {
    engine.frame(1.0f / 60.0f);
    benchmark::ClobberMemory();
  }
  state.counters["per_sequence"] = benchmark::Counter(
      static_cast<double>(state.range(0)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithSequences)
    ->ArgNames({"sequences", "resuming"})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({1000, 1})
    ->Args({10000, 1});

}  // namespace
}  // namespace vondra::bench
