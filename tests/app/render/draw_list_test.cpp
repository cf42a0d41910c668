/*
 * Checks how a scene's mesh renderers become a flat list of draw items, and how the indices into
 * that list are thinned out before drawing. Each test loads a scene into the engine, fills a
 * DrawList with collectDrawList and reads the items by position, so the expected indices rely on
 * items coming out in the order their renderers were added. selectItems then writes the indices
 * that a view or a shadow pass should draw, and dropTooSmall shortens such an index list in place.
 */
#include "app/render/draw_list.h"

#include <gtest/gtest.h>

#include "app/render/view_math.h"
#include "platform/core/engine.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace vondra::app {
namespace {

using platform::GameObject;
using platform::MeshRenderer;
using platform::Scene;
using platform::Vec3;

class DrawListTest : public ::testing::Test {
 protected:
  // The position is local: under a parent it is still subject to the parent's move and scale. The
  // returned reference lets a test set further fields, or reach the object, in the same statement.
  MeshRenderer& addRenderer(Scene& scene, const char* name, Vec3 position,
                            GameObject* parent = nullptr) {
    GameObject& object = scene.createObject(name, parent);
    object.transform().localPosition = position;
    return object.addComponent<MeshRenderer>();
  }

  // Must stay above the engine, whose initialiser takes it: members are built in this order and
  // destroyed in reverse, so the log outlives the engine.
  platform::DebugLog log;
  platform::Engine engine{log};
};

TEST_F(DrawListTest, TakesEnabledRenderersOnActiveObjectsWithTheirLook) {
  auto paint = std::make_shared<platform::Material>();
  paint->color = platform::Color(0.8f, 0.1f, 0.1f, 1.0f);
  paint->mainTexture = platform::Texture::create(2, 2, platform::Texture::Format::RGB24, false);
  engine.loadSceneNow("Test", [&](Scene& s) {
    MeshRenderer& car = addRenderer(s, "Car", {0, 0, 10});
    car.shape = MeshRenderer::Shape::Capsule;
    car.size = {2, 1, 4};
    car.material = paint;
    car.lightProbeUsage = MeshRenderer::LightProbeUsage::Off;
    car.castShadows = false;
    addRenderer(s, "Twin", {5, 0, 10}).material = paint;  // same texture: listed once
    addRenderer(s, "Hidden", {1, 0, 0}).gameObject().setActive(false);
    addRenderer(s, "Off", {2, 0, 0}).setEnabled(false);
    GameObject& folder = s.createObject("Folder");
    // This object stays active itself, so its absence from the list shows that a parent's state
    // counts too.
    addRenderer(s, "InHiddenFolder", {3, 0, 0}, &folder);
    folder.setActive(false);
  });
  engine.frame(1.0f / 60);

  DrawList list;
  collectDrawList(engine, list);
  // ASSERT stops the test here when the count is wrong; the lines below would otherwise index past
  // the end.
  ASSERT_EQ(list.items.size(), 2u);
  const DrawItem& car = list.items[0];
  EXPECT_EQ(car.shape, MeshRenderer::Shape::Capsule);
  EXPECT_EQ(car.texture, paint->mainTexture.get());
  EXPECT_EQ(car.color, paint->color);
  EXPECT_EQ(car.lightProbeUsage, MeshRenderer::LightProbeUsage::Off);
  EXPECT_FALSE(car.castShadows);
  // With no rotation and no object scale, the third column is the z axis times size.z, hence
  // length 4.
  EXPECT_FLOAT_EQ(glm::length(Vec3(car.model[2])), 4.0f);  // the size is in the matrix
  EXPECT_EQ(car.centre, Vec3(0, 0, 10));
  // Half the diagonal of a 2 x 1 x 4 box is sqrt(1 + 0.25 + 4), about 2.29, so the sphere must
  // reach further than half the longest side.
  EXPECT_GT(car.radius, 2.0f);
  ASSERT_EQ(list.textures.size(), 1u);
  EXPECT_EQ(list.textures[0], paint->mainTexture);
}

TEST_F(DrawListTest, AnUnpaintedRendererIsPlainWhite) {
  engine.loadSceneNow("Test", [&](Scene& s) { addRenderer(s, "Bare", {0, 0, 0}); });
  DrawList list;
  collectDrawList(engine, list);
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_EQ(list.items[0].texture, nullptr);
  EXPECT_EQ(list.items[0].color, platform::Color(1.0f));
  EXPECT_TRUE(list.textures.empty());
}

TEST_F(DrawListTest, AMaterialsEmissionGoesWithItsItems) {
  auto lamp = std::make_shared<platform::Material>();
  lamp->setFloat("_Emission", 1.5f);
  auto broken = std::make_shared<platform::Material>();
  broken->setFloat("_Emission", -2.0f);
  engine.loadSceneNow("Test", [&](Scene& s) {
    addRenderer(s, "Lamp", {0, 0, 0}).material = lamp;
    addRenderer(s, "Broken", {1, 0, 0}).material = broken;
    addRenderer(s, "Plain", {2, 0, 0}).material = std::make_shared<platform::Material>();
  });
  DrawList list;
  collectDrawList(engine, list);
  ASSERT_EQ(list.items.size(), 3u);
  EXPECT_FLOAT_EQ(list.items[0].emission, 1.5f);
  EXPECT_FLOAT_EQ(list.items[1].emission, 0.0f);  // no negative light
  EXPECT_FLOAT_EQ(list.items[2].emission, 0.0f);

  lamp->setFloat("_Emission", 0.0f);  // switched off: the shared material, every item at once
  // The same list is filled again. Had the new items been appended to the old ones, items[0] would
  // still show 1.5.
  collectDrawList(engine, list);
  EXPECT_FLOAT_EQ(list.items[0].emission, 0.0f);
}

TEST_F(DrawListTest, FollowsTheParentsTransform) {
  engine.loadSceneNow("Test", [&](Scene& s) {
    GameObject& truck = s.createObject("Truck");
    truck.transform().localPosition = {100, 0, 0};
    truck.transform().localScale = Vec3(2.0f);
    addRenderer(s, "Cab", {0, 1, 0}, &truck);
  });
  DrawList list;
  collectDrawList(engine, list);
  ASSERT_EQ(list.items.size(), 1u);
  // The parent's scale acts on the child's offset before its position is added: y = 0 + 2 * 1 = 2,
  // x = 100 + 2 * 0 = 100.
  EXPECT_EQ(list.items[0].centre, Vec3(100, 2, 0));
  EXPECT_FLOAT_EQ(glm::length(Vec3(list.items[0].model[0])), 2.0f);
}

TEST_F(DrawListTest, MarksMirroredObjects) {
  engine.loadSceneNow("Test", [&](Scene& s) {
    // One negative axis gives the matrix a negative determinant, which reverses the winding of its
    // triangles on screen. With two, the signs cancel: (-1) * (-1) * 1 = 1.
    addRenderer(s, "Left", {0, 0, 0}).gameObject().transform().localScale = {-1, 1, 1};
    addRenderer(s, "Flipped", {0, 0, 0}).gameObject().transform().localScale = {-1, -1, 1};
  });
  DrawList list;
  collectDrawList(engine, list);
  ASSERT_EQ(list.items.size(), 2u);
  EXPECT_TRUE(list.items[0].mirrored);
  EXPECT_FALSE(list.items[1].mirrored);  // two flips are a turn
}

TEST_F(DrawListTest, SelectsWhatTheViewHoldsAndShadowPassesTakeOpaqueNonFloorCasters) {
  auto glass = std::make_shared<platform::Material>();
  glass->color.a = 0.4f;
  engine.loadSceneNow("Test", [&](Scene& s) {
    addRenderer(s, "Ahead", {0, 0, 10});
    addRenderer(s, "Behind", {0, 0, -10});
    addRenderer(s, "Glass", {0, 0, 12}).material = glass;
    addRenderer(s, "NoShadow", {1, 0, 12}).castShadows = false;
    // A floor fills the shadow map and shades nothing on top of it.
    addRenderer(s, "Floor", {0, -1, 12}).shape = MeshRenderer::Shape::Plane;
  });
  DrawList list;
  collectDrawList(engine, list);
  // The eye stands at the origin and looks along +z, so the object at z = -10 (index 1) is the one
  // out of view.
  const glm::mat4 viewProjection = projectionMatrix(60.0f, 1.5f, 0.3f, 100.0f) *
                                   viewMatrix(Vec3(0.0f), platform::identityRotation());
  std::vector<std::uint32_t> chosen;
  selectItems(list, viewProjection, false, chosen);
  EXPECT_EQ(chosen, (std::vector<std::uint32_t>{0, 2, 3, 4}));
  // The vector still holds four indices from the call above, so the single result also shows that
  // selectItems replaces its contents. Index 2 is see-through, 3 casts no shadow and 4 is the
  // floor.
  selectItems(list, viewProjection, true, chosen);
  EXPECT_EQ(chosen, (std::vector<std::uint32_t>{0}));
}

TEST_F(DrawListTest, LeavesOutWhatIsTooSmallToSee) {
  // A unit box (radius 0.87) makes a dot of about a pixel some 540 m away.
  engine.loadSceneNow("Test", [&](Scene& s) {
    addRenderer(s, "Near", {0, 0, 10});
    addRenderer(s, "Far", {0, 0, 500});
    addRenderer(s, "TooFar", {0, 0, 600});
    // As far away as TooFar but much larger: its radius is about 21, so radius over distance is
    // 0.035, against 0.87 / 600 = 0.0015 for the unit box. Size and distance have to be weighed
    // together.
    addRenderer(s, "Tower", {0, 0, 600}).size = {10, 40, 10};
  });
  DrawList list;
  collectDrawList(engine, list);
  // Filled by hand with every index, so that the distance test is checked apart from the view
  // test. The survivors keep their order.
  std::vector<std::uint32_t> chosen = {0, 1, 2, 3};
  dropTooSmall(list, Vec3(0.0f), chosen);
  EXPECT_EQ(chosen, (std::vector<std::uint32_t>{0, 1, 3}));
}

}  // namespace
}  // namespace vondra::app
