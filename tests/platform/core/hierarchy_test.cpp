// The object tree: lookups, activity down the hierarchy, reparenting, components by type,
// derived world positions and deferred destruction.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace vondra::platform {
namespace {

using ::testing::ElementsAre;

constexpr float kFrame = 1.0f / 60.0f;

// Counts its own enable and disable calls. The destroy count goes through a pointer because a
// destroyed component is freed with its object, so a count kept inside it could not be read
// afterwards.
class Marker : public Component {
  VONDRA_COMPONENT(Marker)

 public:
  void onEnable() override { ++enables; }
  void onDisable() override { ++disables; }
  void onDestroy() override { ++*destroyed; }
  int enables = 0;
  int disables = 0;
  // Points at the marker's own counter until a test redirects it. Several markers may share one
  // outside int, which then has to outlive them all.
  int* destroyed = &ownDestroyed;
  int ownDestroyed = 0;
};

class Other : public Component {
  VONDRA_COMPONENT(Other)
};

const TypeInfo& Marker::staticType() {
  static const TypeInfo type = TypeBuilder<Marker>("Marker").build();
  return type;
}
const TypeInfo& Other::staticType() {
  static const TypeInfo type = TypeBuilder<Other>("Other").build();
  return type;
}

// Player (tag Player)            active
// Ghost (tag Enemy)              inactive
// Parent                         inactive
//   Kid (tag Enemy)              active itself, not in the hierarchy
// Enemy1 (tag Enemy)             active
//   Gun                          active
//     Barrel                     inactive
// Manager (tag GameController)   persistent
class Hierarchy : public ::testing::Test {
 protected:
  // Every object is switched off after its children and components are in place. Barrel is still
  // active when its Marker is added, yet the tests expect that marker never to be enabled, so they
  // rely on onEnable not running before the builder has returned.
  void SetUp() override {
    engine.loadSceneNow("Test", [this](Scene& s) {
      s.createObject("Player").tag = "Player";
      auto& ghost = s.createObject("Ghost");
      ghost.tag = "Enemy";
      ghost.setActive(false);
      auto& parent = s.createObject("Parent");
      s.createObject("Kid", &parent).tag = "Enemy";
      parent.setActive(false);
      enemy = &s.createObject("Enemy1");
      enemy->tag = "Enemy";
      enemy->addComponent<Other>();
      auto& gun = s.createObject("Gun", enemy);
      gunMarker = &gun.addComponent<Marker>();
      auto& barrel = s.createObject("Barrel", &gun);
      barrelMarker = &barrel.addComponent<Marker>();
      barrel.setActive(false);
    });
    // Manager starts in the active scene and is then handed to the persistent one. From there find
    // and findWithTag must still reach it, but it no longer counts among the active scene's
    // objects.
    GameObject& manager = engine.activeScene().createObject("Manager");
    manager.tag = "GameController";
    engine.dontDestroyOnLoad(manager);
  }
  // Turns a null result into text, so a lookup that finds nothing can be compared like any other.
  std::string nameOf(const GameObject* o) const { return o ? o->name : "(none)"; }

  DebugLog log;
  Engine engine{log};
  GameObject* enemy = nullptr;
  Marker* gunMarker = nullptr;
  Marker* barrelMarker = nullptr;
};

// One lookup and the name it should return, "(none)" standing for null. The query text also
// becomes the test's name, so it must be unique and hold just letters, digits and underscores.
struct Lookup {
  const char* query;
  std::function<GameObject*(Engine&)> run;
  const char* expected;
};

class Lookups : public Hierarchy, public ::testing::WithParamInterface<Lookup> {};

TEST_P(Lookups, SeeWhatTheyShould) {
  EXPECT_EQ(nameOf(GetParam().run(engine)), GetParam().expected);
}

// Goes through the scene's path lookup, which sees inactive objects where Engine::find does not.
// It takes deeper paths too, such as "Parent/Kid". Several rows dereference the result unchecked,
// so the name they pass must exist.
GameObject* root(Engine& e, const char* name) {
  return e.activeScene().findPath(name);
}

// The engine-wide lookups skip whatever is inactive in the hierarchy, while lookups from a scene
// path or a parent return it. Ghost carries the Enemy tag and was created before Enemy1, so
// tag_skips_inactive would return Ghost if activity were ignored.
INSTANTIATE_TEST_SUITE_P(
    Queries, Lookups,
    ::testing::Values(
        Lookup{"find_active", [](Engine& e) { return e.find("Player"); }, "Player"},
        Lookup{"find_inactive", [](Engine& e) { return e.find("Ghost"); }, "(none)"},
        Lookup{"find_under_inactive_parent", [](Engine& e) { return e.find("Kid"); }, "(none)"},
        Lookup{"find_is_exact", [](Engine& e) { return e.find("player"); }, "(none)"},
        Lookup{"find_no_prefix", [](Engine& e) { return e.find("Play"); }, "(none)"},
        Lookup{"find_child_active", [](Engine& e) { return e.find("Gun"); }, "Gun"},
        Lookup{"find_persistent", [](Engine& e) { return e.find("Manager"); }, "Manager"},
        Lookup{"tag_skips_inactive", [](Engine& e) { return e.findWithTag("Enemy"); }, "Enemy1"},
        Lookup{"tag_is_exact", [](Engine& e) { return e.findWithTag("enemy"); }, "(none)"},
        Lookup{"tag_persistent", [](Engine& e) { return e.findWithTag("GameController"); },
               "Manager"},
        Lookup{"child_inactive_by_name",
               [](Engine& e) { return root(e, "Parent")->findChild("Kid"); }, "Kid"},
        Lookup{"child_by_path",
               [](Engine& e) { return root(e, "Enemy1")->findChild("Gun/Barrel"); }, "Barrel"},
        Lookup{"child_missing", [](Engine& e) { return root(e, "Enemy1")->findChild("Gun/Nope"); },
               "(none)"},
        Lookup{"child_by_index", [](Engine& e) { return root(e, "Parent")->child(0); }, "Kid"},
        Lookup{"child_past_the_end", [](Engine& e) { return root(e, "Parent")->child(1); },
               "(none)"},
        Lookup{"scene_path_inactive", [](Engine& e) { return root(e, "Parent/Kid"); }, "Kid"},
        Lookup{"scene_path_inactive_root", [](Engine& e) { return root(e, "Ghost"); }, "Ghost"}),
    [](const auto& info) { return std::string(info.param.query); });

TEST_F(Hierarchy, FindAllWithTagListsOnlyActiveOnes) {
  const auto found = engine.findAllWithTag("Enemy");
  // Ghost and Kid carry the tag as well but are inactive in the hierarchy, which leaves Enemy1.
  // The assert stops the test before found[0] could read an empty list.
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], enemy);
  // The tag is changed by plain assignment, so the next search has to see the new value: Player
  // and Enemy1 make two.
  engine.find("Player")->tag = "Enemy";
  EXPECT_EQ(engine.findAllWithTag("Enemy").size(), 2u);
}

TEST_F(Hierarchy, ActiveInTheHierarchyNeedsEveryParentActive) {
  GameObject* kid = engine.activeScene().findPath("Parent/Kid");
  EXPECT_TRUE(kid->activeSelf());
  EXPECT_FALSE(kid->activeInHierarchy());
  // Kid itself is not touched. Switching on its one inactive ancestor is enough to make it active
  // and findable by name.
  engine.activeScene().findPath("Parent")->setActive(true);
  EXPECT_TRUE(kid->activeInHierarchy());
  EXPECT_EQ(engine.find("Kid"), kid);
}

TEST_F(Hierarchy, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
  GameObject* gun = enemy->findChild("Gun");
  GameObject* parent = engine.activeScene().findPath("Parent");
  // The one enable comes from the scene load, and the counts below build on it.
  ASSERT_EQ(gunMarker->enables, 1);
  // Gun stays active itself. Its marker is disabled because the new parent is inactive.
  gun->setParent(parent);
  EXPECT_EQ(gunMarker->disables, 1);
  EXPECT_FALSE(gun->activeInHierarchy());
  // A reparented child goes to the end of the new parent's list, after Kid.
  EXPECT_THAT(parent->children(), ElementsAre(parent->findChild("Kid"), gun));
  EXPECT_EQ(enemy->childCount(), 0u);
  // A null parent makes Gun a root. With no inactive ancestor left it is enabled a second time.
  gun->setParent(nullptr);
  EXPECT_EQ(gunMarker->enables, 2);
  EXPECT_EQ(barrelMarker->enables, 0);  // still inactive itself
}

TEST_F(Hierarchy, ReparentingRefusesACycle) {
  GameObject* gun = enemy->findChild("Gun");
  // Enemy1 is already Gun's parent, so accepting this would close a loop and a walk up the parents
  // would never end. The call changes neither link.
  enemy->setParent(gun);
  EXPECT_EQ(enemy->parent(), nullptr);
  EXPECT_EQ(gun->parent(), enemy);
}

TEST_F(Hierarchy, ComponentsByType) {
  EXPECT_EQ(enemy->getComponentInChildren<Marker>(), gunMarker);
  // Gun's marker alone counts by default; passing true adds the one on the inactive Barrel, making
  // two.
  EXPECT_EQ(enemy->getComponentsInChildren<Marker>().size(), 1u);
  EXPECT_EQ(enemy->getComponentsInChildren<Marker>(true).size(), 2u);
  // The search starts at the object itself, so an inactive Barrel hides even its own marker unless
  // inactive ones are asked for.
  EXPECT_EQ(enemy->findChild("Gun/Barrel")->getComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(enemy->findChild("Gun/Barrel")->getComponentInChildren<Marker>(true), barrelMarker);
  // The walk up passes Gun, which has no Other, and ends at Enemy1 two levels above. Starting from
  // an inactive object does not stop it.
  EXPECT_EQ(enemy->findChild("Gun/Barrel")->getComponentInParent<Other>(),
            enemy->getComponent<Other>());
  // Asking through a component looks at its own object only: Enemy1's Other is not found from Gun.
  EXPECT_EQ(gunMarker->getComponent<Other>(), nullptr);
  EXPECT_EQ(engine.findObjectOfType<Marker>(), gunMarker);
}

TEST_F(Hierarchy, TheListOfAKindFollowsNewAndDestroyedComponents) {
  // Inactive objects' components are listed too, in creation order, as components() has them.
  EXPECT_THAT(engine.componentsOf<Marker>(), ElementsAre(gunMarker, barrelMarker));
  // Player was created before Enemy1, but its marker is listed last: the order is that of the
  // components, not of their objects.
  Marker& later = engine.find("Player")->addComponent<Marker>();
  EXPECT_THAT(engine.componentsOf<Marker>(), ElementsAre(gunMarker, barrelMarker, &later));
  EXPECT_EQ(engine.componentsOf<Other>().size(), 1u);
  engine.frame(kFrame);
  engine.destroy(*enemy->findChild("Gun"));
  // Listed (as released) until the end of the frame frees it.
  EXPECT_EQ(engine.componentsOf<Marker>().size(), 3u);
  engine.frame(kFrame);
  // Destroying Gun took Barrel along, so both their markers are gone. The pointers gunMarker and
  // barrelMarker dangle from here on.
  EXPECT_THAT(engine.componentsOf<Marker>(), ElementsAre(&later));
  // A scene load leaves the persistent scene's only.
  engine.find("Manager")->addComponent<Other>();
  // Player's marker goes with the old scene, and so does Enemy1's Other. The one Other left is
  // Manager's.
  engine.loadSceneNow("Next", [](Scene&) {});
  EXPECT_EQ(engine.componentsOf<Marker>().size(), 0u);
  EXPECT_EQ(engine.componentsOf<Other>().size(), 1u);
}

TEST_F(Hierarchy, WorldPositionAndRotationComeFromTheParents) {
  GameObject* gun = enemy->findChild("Gun");
  enemy->transform().localPosition = Vec3(10.0f, 0.0f, 0.0f);
  // A yaw of 90 degrees turns +z into +x. Gun's local offset (0, 0, 2) becomes (2, 0, 0) in the
  // world, and Enemy1's 10 makes x = 12.
  enemy->transform().localRotation = eulerDegrees(0.0f, 90.0f, 0.0f);
  gun->transform().localPosition = Vec3(0.0f, 0.0f, 2.0f);
  const Vec3 world = gun->transform().position();
  EXPECT_NEAR(world.x, 12.0f, 1e-4f);
  EXPECT_NEAR(world.y, 0.0f, 1e-4f);
  EXPECT_NEAR(world.z, 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(gun->transform().forward() - Vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-4f);

  // The target lies (0, 5, 0) from Enemy1. Undoing the yaw leaves a vertical offset as it is, so
  // the local position should be (0, 5, 0) too.
  gun->transform().setPosition(Vec3(10.0f, 5.0f, 0.0f));
  EXPECT_NEAR(gun->transform().localPosition->y, 5.0f, 1e-4f);
  EXPECT_NEAR(gun->transform().localPosition->z, 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(gun->transform().position() - Vec3(10.0f, 5.0f, 0.0f)), 0.0f, 1e-4f);
}

TEST_F(Hierarchy, DestructionWaitsForTheEndOfTheFrameAndTakesTheChildren) {
  int destroyed = 0;
  // Both markers count into a local variable, since they are freed before it is read.
  gunMarker->destroyed = &destroyed;
  barrelMarker->destroyed = &destroyed;
  engine.frame(kFrame);
  engine.destroy(*enemy);
  engine.destroy(*enemy);  // twice is harmless
  // Between the call to destroy and the end of the next frame the tree is intact, and lookups
  // still return the doomed objects.
  EXPECT_EQ(engine.find("Gun"), enemy->findChild("Gun"));
  engine.frame(kFrame);
  EXPECT_EQ(engine.find("Enemy1"), nullptr);
  EXPECT_EQ(engine.find("Gun"), nullptr);
  EXPECT_EQ(destroyed, 1);  // the inactive barrel never got onCreate, so no onDestroy
  // Seven objects were built in the scene. Enemy1, Gun and Barrel are gone, leaving Player, Ghost,
  // Parent and Kid; Manager lives in the persistent scene.
  EXPECT_EQ(engine.activeScene().objects().size(), 4u);
}

TEST_F(Hierarchy, DestroyingAChildLeavesTheParent) {
  GameObject* gun = enemy->findChild("Gun");
  engine.destroy(*gun);
  engine.frame(kFrame);
  // The parent's child list must drop the freed object, or it would keep a dangling pointer.
  EXPECT_EQ(enemy->childCount(), 0u);
  EXPECT_EQ(engine.find("Enemy1"), enemy);
}

}  // namespace
}  // namespace vondra::platform
