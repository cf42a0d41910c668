/*
 * Checks how chosen draw items are grouped into instance batches, runs of instances that share one
 * look. planBatches takes the items, the indices to draw, the eye and a plan to fill;
 * plan.instances holds the data of the single items in draw order, and each batch names a stretch
 * of it by first and count. The items stand along the x axis with the eye at the origin, so the
 * distance is the absolute value of x, and an instance can be traced back to its item through its
 * matrix.
 */
#include "app/render/instance_batching.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace vondra::app {
namespace {

using platform::Vec3;
using Shape = platform::MeshRenderer::Shape;
using Probe = platform::MeshRenderer::LightProbeUsage;

// centre and model must agree, since the tests read positions back from the matrix. The radius is
// half the diagonal of a unit cube, sqrt(3) / 2, rounded up.
DrawItem box(float x, const platform::Texture* texture = nullptr) {
  DrawItem item;
  item.shape = Shape::Box;
  item.texture = texture;
  item.centre = Vec3(x, 0.0f, 0.0f);
  item.model = glm::translate(glm::mat4(1.0f), item.centre);
  item.radius = 0.87f;
  return item;
}

// Gives 0, 1, ... count - 1, which chooses every item in list order.
std::vector<std::uint32_t> all(std::size_t count) {
  std::vector<std::uint32_t> indices(count);
  std::iota(indices.begin(), indices.end(), 0u);
  return indices;
}

TEST(PlanBatches, ACityOfBoxesWithOneMaterialIsOneDraw) {
  const auto texture = platform::Texture::create(4, 4, platform::Texture::Format::RGB24, false);
  std::vector<DrawItem> items;
  // The boxes stand from 0 to 177 m away, so this also shows that distance does not split boxes
  // into several batches.
  for (int i = 0; i < 3000; ++i)
    items.push_back(box(static_cast<float>(i % 60) * 3.0f, texture.get()));
  BatchPlan plan;
  planBatches(items, all(items.size()), Vec3(0.0f), plan);
  ASSERT_EQ(plan.batches.size(), 1u);
  EXPECT_EQ(plan.batches[0].first, 0u);
  EXPECT_EQ(plan.batches[0].count, 3000u);
  EXPECT_EQ(plan.batches[0].texture, texture.get());
  EXPECT_EQ(plan.instances.size(), 3000u);
}

TEST(PlanBatches, SplitsByShapeTextureShadowCastingAndMirroringOnly) {
  const auto brick = platform::Texture::create(4, 4, platform::Texture::Format::RGB24, false);
  const auto glass = platform::Texture::create(4, 4, platform::Texture::Format::RGBA32, false);
  std::vector<DrawItem> items;
  for (int i = 0; i < 12; ++i) {
    // All near enough to take the fine mesh.
    DrawItem item = box(0.5f * static_cast<float>(i), i % 2 == 0 ? brick.get() : glass.get());
    if (i % 3 == 0) item.shape = Shape::Sphere;
    item.color = platform::Color(0.1f * i, 0.5f, 0.5f, 1.0f);  // colours never split a batch
    item.lightProbeUsage = i % 4 == 0 ? Probe::Off : Probe::BlendProbes;  // nor probe usage
    item.emission = i % 5 == 0 ? 1.0f : 0.0f;                             // nor emission
    items.push_back(item);
  }
  // Both picked items are boxes, since neither 1 nor 2 is a multiple of three. The 12 items then
  // fall into groups of 2 brick spheres, 2 glass spheres, 3 brick boxes, 3 glass boxes and these
  // two on their own.
  items[1].castShadows = false;
  items[2].mirrored = true;
  BatchPlan plan;
  planBatches(items, all(items.size()), Vec3(0.0f), plan);
  // (box, sphere) x (brick, glass), the glass box that casts no shadow, the mirrored brick box.
  ASSERT_EQ(plan.batches.size(), 6u);
  // Running total of the counts seen so far. Each batch must start where the last one ended, and
  // the final 12 shows that no item was lost or listed twice.
  std::uint32_t next = 0;
  for (const InstanceBatch& batch : plan.batches) {
    EXPECT_EQ(batch.first, next);  // contiguous, in order
    next += batch.count;
    for (std::uint32_t i = batch.first; i < batch.first + batch.count; ++i) {
      // Each instance sits in the batch of its own item's look.
      const float x = plan.instances[i].model[3].x;
      // The boxes stand 0.5 apart, so x / 0.5 is the item's index: x = 3.5 gives 7. Rounding keeps
      // a small float error from picking the neighbour.
      const DrawItem& item = items[static_cast<std::size_t>(std::lround(x / 0.5f))];
      EXPECT_EQ(item.shape, batch.shape);
      EXPECT_EQ(item.texture, batch.texture);
      EXPECT_EQ(item.castShadows, batch.castShadows);
      EXPECT_EQ(item.mirrored, batch.mirrored);
      EXPECT_EQ(plan.instances[i].color, item.color);
      // Probe usage and emission travel in each instance's params, as the colour does in its own
      // field, which is why they may differ within a batch.
      EXPECT_EQ(plan.instances[i].params.x, static_cast<float>(item.lightProbeUsage));
      EXPECT_EQ(plan.instances[i].params.y, item.emission);
    }
  }
  EXPECT_EQ(next, 12u);
}

TEST(PlanBatches, RoundShapesTakeFewerFacesTheSmallerTheyLook) {
  // Radius 0.87: big from 5 m, tiny from 100 m; a box is a box at any distance.
  const struct {
    float distance;
    MeshDetail detail;
  } cases[] = {{5.0f, MeshDetail::Fine},
               {12.0f, MeshDetail::Medium},
               {40.0f, MeshDetail::Coarse},
               {100.0f, MeshDetail::Tiny}};
  // Each distance is one sample from its detail step; the limits between the steps are not pinned
  // down here.
  for (const auto& c : cases) {
    std::vector<DrawItem> items = {box(c.distance), box(c.distance), box(c.distance)};
    items[0].shape = Shape::Sphere;
    items[1].shape = Shape::Cylinder;
    BatchPlan plan;
    planBatches(items, all(items.size()), Vec3(0.0f), plan);
    ASSERT_EQ(plan.batches.size(), 3u);
    for (const InstanceBatch& batch : plan.batches)
      EXPECT_EQ(batch.detail, batch.shape == Shape::Box ? MeshDetail::Fine : c.detail)
          << static_cast<int>(batch.shape) << " at " << c.distance;
  }
  // Four groups at first: near sphere, far sphere, far cylinder and the boxes. Once the far sphere
  // is moved to 5 m, the spheres join and three remain.
  std::vector<DrawItem> items = {box(5), box(100), box(100), box(5)};
  items[0].shape = Shape::Sphere;
  items[1].shape = Shape::Sphere;
  items[2].shape = Shape::Cylinder;
  // The near and the far sphere never share a batch; two near ones do.
  BatchPlan plan;
  planBatches(items, all(items.size()), Vec3(0.0f), plan);
  EXPECT_EQ(plan.batches.size(), 4u);
  // The centre and the matrix are changed together, to keep the item consistent.
  items[1].centre.x = 5.0f;
  items[1].model = items[0].model;
  planBatches(items, all(items.size()), Vec3(0.0f), plan);
  EXPECT_EQ(plan.batches.size(), 3u);
}

TEST(PlanBatches, AShadowPlanTakesTheCoarseMeshOfEveryRoundShape) {
  // The near sphere too, and the near and the far sphere share one batch; boxes stay boxes.
  std::vector<DrawItem> items = {box(5), box(100), box(100), box(5)};
  items[0].shape = Shape::Sphere;
  items[1].shape = Shape::Sphere;
  items[2].shape = Shape::Cylinder;
  BatchPlan plan;
  // The last argument replaces the choice by distance with one fixed level for round shapes.
  planBatches(items, all(items.size()), Vec3(0.0f), plan, RoundDetail::Coarse);
  ASSERT_EQ(plan.batches.size(), 3u);
  for (const InstanceBatch& batch : plan.batches) {
    EXPECT_EQ(batch.detail, batch.shape != Shape::Box ? MeshDetail::Coarse : MeshDetail::Fine)
        << static_cast<int>(batch.shape);
    EXPECT_EQ(batch.count, batch.shape == Shape::Sphere ? 2u : 1u) << static_cast<int>(batch.shape);
  }
}

TEST(PlanBatches, DrawsOpaqueNearToFarThenSeeThroughFarToNear) {
  // The see-through boxes are 30, 8 and 20 m away. They come out as -30, 20, -8, which shows that
  // the distance decides and not the signed x.
  std::vector<DrawItem> items = {box(5), box(-30), box(12), box(2), box(-8), box(20)};
  items[1].color.a = 0.5f;
  items[4].color.a = 0.5f;
  items[5].color.a = 0.2f;
  BatchPlan plan;
  planBatches(items, all(items.size()), Vec3(0.0f), plan);
  std::vector<float> order;
  for (const GpuInstance& instance : plan.instances) order.push_back(instance.model[3].x);
  // Near opaque surfaces first let the depth test reject what lies behind them. See-through ones
  // must blend over what is already drawn, so they come last and the farthest goes first.
  EXPECT_EQ(order, (std::vector<float>{2, 5, 12, -30, 20, -8}));
  ASSERT_EQ(plan.batches.size(), 2u);  // the see-through run shares one look
  EXPECT_FALSE(plan.batches[0].transparent);
  EXPECT_TRUE(plan.batches[1].transparent);
  EXPECT_EQ(plan.batches[1].count, 3u);
}

TEST(PlanBatches, DrawsOnlyTheChosenItemsAndReusesThePlan) {
  std::vector<DrawItem> items = {box(1), box(2), box(3), box(4)};
  BatchPlan plan;
  planBatches(items, all(items.size()), Vec3(0.0f), plan);
  // Index 3 is the box at x = 4 and index 1 the one at x = 2. The result lists 2 before 4, so the
  // order comes from the distance and not from this vector.
  const std::vector<std::uint32_t> chosen = {3, 1, 99};  // 99 is no item: skipped
  // The plan still holds four instances from the call above; two afterwards means that it was
  // emptied first.
  planBatches(items, chosen, Vec3(0.0f), plan);
  ASSERT_EQ(plan.instances.size(), 2u);
  EXPECT_EQ(plan.instances[0].model[3].x, 2.0f);
  EXPECT_EQ(plan.instances[1].model[3].x, 4.0f);
  ASSERT_EQ(plan.batches.size(), 1u);
  EXPECT_EQ(plan.batches[0].count, 2u);

  // With nothing chosen the plan must end up empty, not keep the previous draw.
  planBatches(items, {}, Vec3(0.0f), plan);
  EXPECT_TRUE(plan.instances.empty());
  EXPECT_TRUE(plan.batches.empty());
}

}  // namespace
}  // namespace vondra::app
