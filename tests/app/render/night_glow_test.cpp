/*
 * Checks the step from the main light's brightness to a darkness between 0 and 1, and what that
 * darkness does to the materials drawn. The first test calls darknessOf directly. The others load
 * renderers into a scene and pass a darkness to collectDrawList, then read the emission of the
 * resulting items, which stand in the order the renderers were made.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "app/render/draw_list.h"
#include "platform/core/engine.h"
#include "platform/render/glow.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace vondra::app {
namespace {

using platform::MeshRenderer;
using platform::Scene;

TEST(Darkness, IsNoneByDayFullAtNightAndPartInRain) {
  const struct {
    float mainLight;
    float darkness;
  } cases[] = {
      {1.15f, 0.0f},  // the city by day
      {0.8f, 0.0f},   // the level's own sun by day
      {0.75f, 0.0f},  // the edge of day
      {0.5f, 0.5f},   // grey rain
      {0.22f, 1.0f},  // the city's night
      {0.0f, 1.0f},   // no light at all
  };
  for (const auto& c : cases)
    EXPECT_NEAR(platform::darknessOf(c.mainLight), c.darkness, 1e-5f) << c.mainLight;
  // NaN fails every ordered comparison, so it needs an answer of its own: it counts as day, and no
  // NaN spreads into the emission.
  EXPECT_EQ(platform::darknessOf(std::numeric_limits<float>::quiet_NaN()), 0.0f);
  // Rain lies between day and night, darker as its light dims.
  EXPECT_GT(platform::darknessOf(0.52f), platform::darknessOf(0.6f));
}

class NightGlowTest : public ::testing::Test {
 protected:
  MeshRenderer& addRenderer(Scene& scene, const char* name,
                            std::shared_ptr<platform::Material> material) {
    auto& renderer = scene.createObject(name).addComponent<MeshRenderer>();
    renderer.material = std::move(material);
    return renderer;
  }

  platform::DebugLog log;
  platform::Engine engine{log};
};

TEST_F(NightGlowTest, AGlowingMaterialAddsItsGlowToTheDrawOnlyInTheDark) {
  auto bay = platform::glowing(std::make_shared<platform::Material>(), 1.5f);
  auto lamp = std::make_shared<platform::Material>();
  // An emission of the material's own stays by day, and the glow is added on top: at darkness 0.5
  // it is 0.5 + 2.0 x 0.5 = 1.5.
  lamp->setFloat("_Emission", 0.5f);
  platform::glowing(lamp, 2.0f);
  // A negative strength must count as none; otherwise full darkness would give an emission of -3.
  auto broken = platform::glowing(std::make_shared<platform::Material>(), -3.0f);
  engine.loadSceneNow("Test", [&](Scene& s) {
    addRenderer(s, "Bay", bay);
    addRenderer(s, "Lamp", lamp);
    addRenderer(s, "Broken", broken);
  });
  const struct {
    float darkness;
    float bay, lamp, broken;
  } cases[] = {{0.0f, 0.0f, 0.5f, 0.0f}, {0.5f, 0.75f, 1.5f, 0.0f}, {1.0f, 1.5f, 2.5f, 0.0f}};
  // One list is reused for all cases. Its size must stay 3, so collecting replaces the old items
  // instead of adding to them.
  DrawList list;
  for (const auto& c : cases) {
    collectDrawList(engine, list, c.darkness);
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_FLOAT_EQ(list.items[0].emission, c.bay) << c.darkness;
    EXPECT_FLOAT_EQ(list.items[1].emission, c.lamp) << c.darkness;
    EXPECT_FLOAT_EQ(list.items[2].emission, c.broken) << c.darkness;  // no negative light
  }
}

TEST_F(NightGlowTest, ADarkOnlyMaterialIsDrawnOnlyInTheDark) {
  // Without a strength given the glow is 1, which is why a darkness of 0.4 gives an emission of
  // 0.4 below.
  auto pool = platform::glowing(std::make_shared<platform::Material>());
  pool->setFloat(platform::kDarkOnlyProperty, 1.0f);
  engine.loadSceneNow("Test", [&](Scene& s) {
    addRenderer(s, "Road", std::make_shared<platform::Material>());
    addRenderer(s, "Pool", pool);
  });
  DrawList list;
  // By day the pool is left out of the list altogether, not drawn with zero emission.
  collectDrawList(engine, list, 0.0f);
  EXPECT_EQ(list.items.size(), 1u);
  collectDrawList(engine, list, 0.4f);
  ASSERT_EQ(list.items.size(), 2u);
  EXPECT_FLOAT_EQ(list.items[1].emission, 0.4f);
}

}  // namespace
}  // namespace vondra::app
