// The CPU side of drawing a city: grouping 5000 boxes into instanced batches each frame
// (sorting by look and distance, packing the instance data the GPU reads).

#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>
#include <numeric>
#include <vector>

#include "app/render/instance_batching.h"

namespace vondra::bench {
namespace {

// Fixes the load of both benchmarks, so their times differ only by the number of textures.
constexpr int kBoxes = 5000;

// Needs at least one entry in looks, as the index is taken modulo its size. Boxes fill rows of 71,
// 8 units apart: box 100 falls in column 29 of row 1, so x is 232 and z is 8.
std::vector<app::DrawItem> city(const std::vector<const platform::Texture*>& looks) {
  std::vector<app::DrawItem> items;
  for (int i = 0; i < kBoxes; ++i) {
    app::DrawItem item;
    item.texture = looks[static_cast<std::size_t>(i) % looks.size()];
    // Repeatable heights from 3 to 25: for box 1, 7919 % 23 is 7, so it is 10 high.
    const float height = 3.0f + static_cast<float>((i * 7919) % 23);
    item.centre = platform::Vec3((i % 71) * 8.0f, height / 2, (i / 71) * 8.0f);
    // The scale acts on the mesh before the translation, so the centre itself is not scaled.
    item.model = glm::scale(glm::translate(glm::mat4(1.0f), item.centre),
                            platform::Vec3(5.0f, height, 5.0f));
    // Half the box's diagonal, the smallest sphere round it: about 6.12 for a height of 10.
    item.radius = 0.5f * glm::length(platform::Vec3(5.0f, height, 5.0f));
    items.push_back(item);
  }
  return items;
}

void runPlan(benchmark::State& state, const std::vector<app::DrawItem>& items) {
  std::vector<std::uint32_t> chosen(items.size());
  // Every item is chosen, so nothing is culled before planning.
  std::iota(chosen.begin(), chosen.end(), 0u);
  app::BatchPlan plan;
  const platform::Vec3 eye(280.0f, 12.0f, -30.0f);
  for (auto _ : state) {
    app::planBatches(items, chosen, eye, plan);
    benchmark::DoNotOptimize(plan.instances.data());
    benchmark::ClobberMemory();
  }
  state.counters["batches"] = static_cast<double>(plan.batches.size());
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(items.size()));
}

void BM_BatchCityOneMaterial(benchmark::State& state) {
  const auto brick = platform::Texture::create(4, 4, platform::Texture::Format::RGB24, false);
  runPlan(state, city({brick.get()}));
}
BENCHMARK(BM_BatchCityOneMaterial)->Unit(benchmark::kMicrosecond);

void BM_BatchCityFourTextures(benchmark::State& state) {
  // Owns the textures until the run ends; the draw items carry raw pointers to them.
  std::vector<std::shared_ptr<platform::Texture>> textures;
  std::vector<const platform::Texture*> looks;
  for (int i = 0; i < 4; ++i) {
    textures.push_back(platform::Texture::create(4, 4, platform::Texture::Format::RGB24, false));
    looks.push_back(textures.back().get());
  }
  runPlan(state, city(looks));
}
BENCHMARK(BM_BatchCityFourTextures)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vondra::bench
