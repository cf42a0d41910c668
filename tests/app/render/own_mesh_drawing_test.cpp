// Renderers drawing a mesh of the game's own: collected once per mesh, batched apart from the
// primitive shapes and from each other, their coarse stand-in taken where they look small, and
// never taken for an occluder (they fill only part of their box).

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "app/render/draw_list.h"
#include "app/render/instance_batching.h"
#include "app/render/occlusion_culling.h"
#include "app/render/view_math.h"
#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"

namespace vondra::app {
namespace {

using platform::Mesh;
using platform::MeshRenderer;
using platform::Vec3;

std::shared_ptr<Mesh> meshWithCoarse() {
  auto mesh = std::make_shared<Mesh>();
  mesh->coarse = std::make_shared<Mesh>();
  return mesh;
}

class OwnMeshes : public ::testing::Test {
 protected:
  MeshRenderer& add(platform::Scene& scene, Vec3 position, std::shared_ptr<const Mesh> mesh,
                    Vec3 size = Vec3(1.0f)) {
    auto& object = scene.createObject("Part");
    object.transform().localPosition = position;
    auto& renderer = object.addComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.size = size;
    return renderer;
  }
  platform::DebugLog log;
  platform::Engine engine{log};
};

TEST_F(OwnMeshes, EachMeshIsCollectedOnceAndBatchedApartWithItsCoarseOneFarAway) {
  const auto a = meshWithCoarse();
  const auto b = std::make_shared<Mesh>();  // no coarse one: itself at every distance
  engine.loadSceneNow("Test", [&](platform::Scene& scene) {
    add(scene, {0, 0, 5}, a);
    add(scene, {1, 0, 6}, a);
    add(scene, {0, 0, 200}, a);
    add(scene, {0, 0, 200}, b);
    add(scene, {2, 0, 5}, nullptr);  // a plain box
  });
  DrawList list;
  collectDrawList(engine, list);
  ASSERT_EQ(list.items.size(), 5u);
  ASSERT_EQ(list.meshes.size(), 2u);
  EXPECT_EQ(list.meshes[0], a);
  EXPECT_EQ(list.meshes[1], b);

  std::vector<std::uint32_t> chosen{0, 1, 2, 3, 4};
  BatchPlan plan;
  planBatches(list.items, chosen, Vec3(0.0f), plan);
  std::map<const Mesh*, std::uint32_t> counts;
  for (const InstanceBatch& batch : plan.batches) counts[batch.mesh] += batch.count;
  EXPECT_EQ(counts[a.get()], 2u) << "near: the fine mesh";
  EXPECT_EQ(counts[a->coarse.get()], 1u) << "far: its coarse one";
  EXPECT_EQ(counts[b.get()], 1u);
  EXPECT_EQ(counts[nullptr], 1u) << "the box";
  EXPECT_EQ(plan.batches.size(), 4u);

  // A shadow map always takes the coarse ones.
  planBatches(list.items, chosen, Vec3(0.0f), plan, RoundDetail::Coarse);
  counts.clear();
  for (const InstanceBatch& batch : plan.batches) counts[batch.mesh] += batch.count;
  EXPECT_EQ(counts[a->coarse.get()], 3u);
  EXPECT_EQ(counts[b.get()], 1u);
}

TEST_F(OwnMeshes, AMeshInABigBoxHidesNothingBehindIt) {
  engine.loadSceneNow("Test", [&](platform::Scene& scene) {
    add(scene, {0, 0, 10}, std::make_shared<Mesh>(), {20, 20, 1});
    add(scene, {0, 0, 30}, nullptr);  // a box behind it
  });
  DrawList list;
  collectDrawList(engine, list);
  const glm::mat4 viewProjection = projectionMatrix(60.0f, 16.0f / 9.0f, 0.3f, 500.0f) *
                                   viewMatrix(Vec3(0.0f), platform::identityRotation());
  OcclusionBuffer buffer(320, 180);
  std::vector<std::uint32_t> chosen{0, 1};
  cullOccluded(list, viewProjection, Vec3(0.0f), buffer, chosen);
  EXPECT_EQ(chosen.size(), 2u);

  // The same wall as a plain box does hide it: the check can fail.
  list.items[0].mesh = nullptr;
  chosen = {0, 1};
  cullOccluded(list, viewProjection, Vec3(0.0f), buffer, chosen);
  EXPECT_EQ(chosen.size(), 1u);
}

}  // namespace
}  // namespace vondra::app
