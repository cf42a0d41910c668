/*
 * Checks how a textual object reference is turned into an object, and what is said when that
 * fails. The fixture builds one scene with active and inactive objects, component fields that
 * point at some of them, and one subtree moved to the persistent scene. Two tables then feed
 * references to resolveObject: one compares the object found with a plain path lookup, the other
 * looks for a phrase in the problem text. The last tests cover a change of activity between
 * lookups and the parser by itself.
 */
#include "app/scenario/object_reference.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>

#include "platform/core/engine.h"

namespace vondra::app::scenario {
namespace {

using platform::GameObject;
using ::testing::HasSubstr;

// A component with the kinds of object fields a script can follow.
class Marker : public platform::Component {
  VONDRA_COMPONENT(Marker)
 public:
  GameObject* target = nullptr;
  // A list has to be followed with an index: Marker.items[1] names an object, while Marker.items
  // alone is refused.
  std::vector<GameObject*> items;
  // Points at a component, not an object; a reference through it ends at the object that carries
  // the component.
  Marker* buddy = nullptr;
};

// A reference can follow only what is registered here, under these names. Marker.nothing gets the
// answer that there is no such object field.
const platform::TypeInfo& Marker::staticType() {
  static const platform::TypeInfo t = platform::TypeBuilder<Marker>("Marker")
                                          .field("target", &Marker::target)
                                          .field("items", &Marker::items)
                                          .field("buddy", &Marker::buddy)
                                          .build();
  return t;
}

// Has no fields. Its use is its name, which a root object shares, so a bare "Badge" could mean
// either one.
class Badge : public platform::Component {
  VONDRA_COMPONENT(Badge)
};

const platform::TypeInfo& Badge::staticType() {
  static const platform::TypeInfo t = platform::TypeBuilder<Badge>("Badge").build();
  return t;
}

// Canvas/MainPanel/Play, Canvas/Hidden (inactive)/Deep, Player (tag Player), Spare (inactive),
// Holder (a Badge), a root named Badge, and Keeper/Inner in the persistent scene.
// Markers in creation order: #0 on Deep (inactive), #1 on Player, #2 on Spare (inactive).
class ObjectReferenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.loadSceneNow("Test", [](platform::Scene& scene) {
      GameObject& canvas = scene.createObject("Canvas");
      GameObject& panel = scene.createObject("MainPanel", &canvas);
      scene.createObject("Play", &panel);
      GameObject& hidden = scene.createObject("Hidden", &canvas);
      GameObject& deep = scene.createObject("Deep", &hidden);
      // The first Marker created, hence #0. Ordinals follow creation order, so adding a Marker
      // earlier in this builder would shift the numbers used in both tables.
      deep.addComponent<Marker>();
      // Switches off the parent only. Deep itself is never deactivated, yet it counts as inactive
      // because of Hidden.
      hidden.setActive(false);

      GameObject& player = scene.createObject("Player");
      player.tag = "Player";
      auto& marker = player.addComponent<Marker>();
      GameObject& spare = scene.createObject("Spare");
      auto& spareMarker = spare.addComponent<Marker>();
      spare.setActive(false);
      // Only the Marker on Player is wired up. The one on Spare keeps its null target, which the
      // "Marker#2.target is not set" case needs.
      marker.target = &panel;
      marker.items = {&panel, &hidden};
      marker.buddy = &spareMarker;

      scene.createObject("Holder").addComponent<Badge>();
      scene.createObject("Badge");
      GameObject& keeper = scene.createObject("Keeper");
      scene.createObject("Inner", &keeper);
    });
    // Takes Keeper out of the active scene together with its child Inner. The result of findPath
    // is dereferenced unchecked, so the builder must have made Keeper as a root before this.
    engine.dontDestroyOnLoad(*engine.activeScene().findPath("Keeper"));
  }

  // Looks in the active scene first and then in the persistent one, and returns null if neither
  // has the path. It finds inactive objects too, and it does not go through resolveObject, so the
  // expected objects come from a separate lookup.
  GameObject* path(std::string_view p) const {
    if (GameObject* o = engine.activeScene().findPath(p)) return o;
    return engine.persistentScene().findPath(p);
  }

  // Must stay above the engine, which is constructed with it: members are initialised in the order
  // they are declared.
  platform::DebugLog log;
  platform::Engine engine{log};
};

struct FoundCase {
  const char* reference;
  const char* expectedPath;
};

class ResolvesTo : public ObjectReferenceTest, public ::testing::WithParamInterface<FoundCase> {};

// The first check guards the second: if the fixture lacked the path, a null expected object would
// match a failed lookup. Success also means that no problem text is left behind.
TEST_P(ResolvesTo, TheNamedObject) {
  GameObject* expected = path(GetParam().expectedPath);
  ASSERT_NE(expected, nullptr) << "fixture has no " << GetParam().expectedPath;
  const ObjectLookup found = resolveObject(engine, GetParam().reference);
  EXPECT_EQ(found.object, expected) << found.problem;
  EXPECT_TRUE(found.problem.empty());
}

// A bare type name skips inactive objects, so Marker means the one on Player, but an ordinal
// counts them, so Marker#0 is on Deep. Fields without an ordinal start from that same active
// Marker, and the object they lead to may be inactive, as Hidden is for items[1]. A child path can
// follow either kind of field.
INSTANTIATE_TEST_SUITE_P(
    Forms, ResolvesTo,
    ::testing::Values(FoundCase{"Canvas/MainPanel/Play", "Canvas/MainPanel/Play"},
                      FoundCase{"Canvas/Hidden/Deep", "Canvas/Hidden/Deep"},  // inactive path
                      FoundCase{"Keeper/Inner", "Keeper/Inner"},              // persistent
                      FoundCase{"name:Play", "Canvas/MainPanel/Play"},
                      FoundCase{"name:MainPanel/Play", "Canvas/MainPanel/Play"},
                      FoundCase{"tag:Player", "Player"},
                      FoundCase{"Marker", "Player"},  // #0 is on an inactive object
                      FoundCase{"Marker#0", "Canvas/Hidden/Deep"}, FoundCase{"Marker#2", "Spare"},
                      FoundCase{"Marker.target", "Canvas/MainPanel"},
                      FoundCase{"Marker.target/Play", "Canvas/MainPanel/Play"},
                      FoundCase{"Marker.items[1]", "Canvas/Hidden"},
                      FoundCase{"Marker.items[1]/Deep", "Canvas/Hidden/Deep"},
                      FoundCase{"Marker.buddy", "Spare"},  // a component field: its object
                      FoundCase{"Marker#1.items[0]", "Canvas/MainPanel"},
                      FoundCase{"Badge", "Badge"},  // a root of that name comes first
                      FoundCase{"Badge#0", "Holder"}),
    [](const auto& info) {
      // Test names may not hold marks such as / or #, so these become underscores: "Marker#0"
      // gives Marker_0. Two references that differ only in such marks would clash.
      std::string name;
      for (const char c : std::string(info.param.reference))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

struct MissingCase {
  const char* reference;
  // Matched as a part of the message, so the wording around it may change freely.
  const char* problem;
};

class FindsNothing : public ObjectReferenceTest,
                     public ::testing::WithParamInterface<MissingCase> {};

TEST_P(FindsNothing, AndSaysWhy) {
  const ObjectLookup found = resolveObject(engine, GetParam().reference);
  EXPECT_EQ(found.object, nullptr);
  EXPECT_THAT(found.problem, HasSubstr(GetParam().problem));
}

// Messages name the path as far as it was followed, as in "Canvas/MainPanel/Play" for the missing
// Deeper. Lookups by name or tag see active objects only, so Deep and Spare are reported as
// missing although their paths exist. Marker.items[5] is measured against the two entries on
// Player's Marker.
INSTANTIATE_TEST_SUITE_P(
    Forms, FindsNothing,
    ::testing::Values(MissingCase{"Canvas/Nope", "no child \"Nope\" under \"Canvas\""},
                      MissingCase{"Canvas/MainPanel/Play/Deeper",
                                  "no child \"Deeper\" under \"Canvas/MainPanel/Play\""},
                      MissingCase{"Nowhere", "no root object \"Nowhere\""},
                      MissingCase{"name:Deep", "no active object named \"Deep\""},  // inactive
                      MissingCase{"name:Spare", "no active object named \"Spare\""},
                      MissingCase{"tag:Ghost", "no active object tagged \"Ghost\""},
                      MissingCase{"Marker#3", "only 3 Marker components, no #3"},
                      MissingCase{"Marker.items", "Marker.items is a list"},
                      MissingCase{"Marker.items[5]", "Marker.items has 2 entries, no [5]"},
                      MissingCase{"Marker.target[0]", "Marker.target is not a list"},
                      MissingCase{"Marker#2.target", "Marker#2.target is not set"},
                      MissingCase{"Marker.nothing", "Marker has no object field \"nothing\""},
                      MissingCase{"Ghost.field", "no component Ghost in the scene"},
                      MissingCase{"Canvas//Play", "an empty name"},
                      MissingCase{"", "an empty object reference"}),
    [](const auto& info) {
      // The prefix is needed for the empty reference, which would otherwise give an empty test
      // name.
      std::string name = "Case";
      for (const char c : std::string(info.param.reference))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

// With Player off, the three Markers are all inactive, and the message counts them. Turning Spare
// on makes #2 the answer, since #0 is still under Hidden. The same text thus gives a different
// object as the scene changes.
TEST_F(ObjectReferenceTest, AComponentAloneFollowsWhatIsActiveNow) {
  path("Player")->setActive(false);
  EXPECT_EQ(resolveObject(engine, "Marker").object, nullptr);
  EXPECT_THAT(resolveObject(engine, "Marker").problem,
              HasSubstr("no Marker on an active object (3 on inactive ones"));
  path("Spare")->setActive(true);
  EXPECT_EQ(resolveObject(engine, "Marker").object, path("Spare"));
}

// Covers the parser without a scene, so the type need not exist. The rejected texts include a
// leading digit, marks with nothing after them, an index left open, a space and a second member.
TEST(ParseComponentReference, ReadsEachPart) {
  const auto ref = parseComponentReference("UI_Manager#2.CarsSelection[3]");
  ASSERT_TRUE(ref.has_value());
  EXPECT_EQ(ref->type, "UI_Manager");
  EXPECT_EQ(ref->ordinal, 2u);
  EXPECT_EQ(ref->member, "CarsSelection");
  EXPECT_EQ(ref->index, 3u);
  for (const char* notOne : {"2Type", "Type#", "Type.", "Type.f[", "Type.f[1", "Type x", "A.b.c"})
    EXPECT_FALSE(parseComponentReference(notOne).has_value()) << notOne;
}

}  // namespace
}  // namespace vondra::app::scenario
