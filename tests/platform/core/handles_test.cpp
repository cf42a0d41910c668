// Generation-checked handles: what queued work holds instead of a pointer.

#include <gtest/gtest.h>

#include "platform/core/engine.h"

namespace vondra::platform {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Part : public Component {
  VONDRA_COMPONENT(Part)
};

const TypeInfo& Part::staticType() {
  static const TypeInfo type = TypeBuilder<Part>("Part").build();
  return type;
}

// An id pairs a slot index with a generation. The index may be handed out again, but the
// generation changes, and that is how the old id is told from the new one. The table is a shared
// instance, so the test removes its own entries before it ends.
TEST(HandleTable, AStaleIdReadsNullEvenWhenItsSlotIsReused) {
  HandleTable& table = HandleTable::instance();
  int first = 1;
  int second = 2;
  constexpr HandleKind kind = HandleKind::Object;
  const HandleTable::Id old = table.add(&first, kind);
  EXPECT_EQ(table.get(old, kind), &first);
  table.remove(old);
  const HandleTable::Id reused = table.add(&second, kind);
  // Asserted and not just expected: without reuse of the slot the checks below would prove nothing
  // about stale ids.
  ASSERT_EQ(reused.index, old.index);
  EXPECT_NE(reused.generation, old.generation);
  EXPECT_EQ(table.get(old, kind), nullptr);
  EXPECT_EQ(table.get(reused, kind), &second);
  table.remove(old);  // a stale remove leaves the new occupant alone
  EXPECT_EQ(table.get(reused, kind), &second);
  table.remove(reused);
  EXPECT_EQ(table.get(reused, kind), nullptr);
}

// A default id and a default handle both read as null, so an unset handle needs no separate flag.
TEST(HandleTable, ZeroMeansNone) {
  EXPECT_EQ(HandleTable::instance().get(HandleTable::Id{}, HandleKind::Object), nullptr);
  EXPECT_FALSE(Handle<GameObject>());
  EXPECT_EQ(Handle<Component>().get(), nullptr);
}

// A second component type, there only to be the wrong type for a Part's id.
class OtherPart : public Component {
  VONDRA_COMPONENT(OtherPart)
};

const TypeInfo& OtherPart::staticType() {
  static const TypeInfo type = TypeBuilder<OtherPart>("OtherPart").build();
  return type;
}

TEST(Handles, AnIdIsNeverReadAsAnotherKindOrType) {
  DebugLog log;
  Engine engine(log);
  GameObject* object = nullptr;
  Part* part = nullptr;
  engine.loadSceneNow("Test", [&](Scene& s) {
    object = &s.createObject("Car");
    part = &object->addComponent<Part>();
  });
  // The kind is checked first: an object's id never reads as a component, nor the reverse. Among
  // components the type counts too, so the Part's id reads as Part but not as OtherPart.
  EXPECT_EQ(Handle<Component>(object->handle().id()).get(), nullptr);
  EXPECT_EQ(Handle<GameObject>(part->handle().id()).get(), nullptr);
  EXPECT_EQ(Handle<Part>(part->handle().id()).get(), part);
  EXPECT_EQ(Handle<OtherPart>(part->handle().id()).get(), nullptr);
}

TEST(Handles, ReadTheTargetUntilItIsDestroyedAtTheEndOfTheFrameThenNull) {
  DebugLog log;
  Engine engine(log);
  GameObject* object = nullptr;
  Part* part = nullptr;
  engine.loadSceneNow("Test", [&](Scene& s) {
    object = &s.createObject("Car");
    part = &object->addComponent<Part>();
  });
  // Taken while both targets live. The raw pointers must not be followed after the frame below,
  // whereas the handles may still be asked.
  const Handle<GameObject> objectHandle = object->handle();
  const Handle<Component> partHandle = part->handle();
  EXPECT_EQ(objectHandle.get(), object);
  EXPECT_EQ(partHandle.get(), part);

  engine.destroy(*object);
  EXPECT_EQ(objectHandle.get(), object);  // destruction is deferred
  engine.frame(kFrame);
  EXPECT_FALSE(objectHandle);
  EXPECT_FALSE(partHandle);

  // A new object takes the freed slots; the old handles still read null.
  GameObject& next = engine.instantiate([](GameObject& o) { o.addComponent<Part>(); }, "Next");
  const Handle<GameObject> nextHandle = next.handle();
  const Handle<Component> nextPart = next.getComponent<Part>()->handle();
  // Objects and components draw slots from the same table and the order of reuse is not fixed, so
  // any match of a new slot with an old one will do. It makes sure that the null reads below come
  // from the generation check and not from slots left empty.
  EXPECT_TRUE(nextHandle.id().index == objectHandle.id().index ||
              nextPart.id().index == objectHandle.id().index ||
              nextHandle.id().index == partHandle.id().index ||
              nextPart.id().index == partHandle.id().index);
  EXPECT_EQ(nextHandle.get(), &next);
  EXPECT_EQ(objectHandle.get(), nullptr);
  EXPECT_EQ(partHandle.get(), nullptr);
}

TEST(Handles, ADestroyedComponentReadsNullWhileItsObjectLives) {
  DebugLog log;
  Engine engine(log);
  GameObject* object = nullptr;
  engine.loadSceneNow("Test", [&](Scene& s) {
    object = &s.createObject("Car");
    object->addComponent<Part>();
  });
  const Handle<Component> partHandle = object->getComponent<Part>()->handle();
  // Only the component is queued for destruction. After the frame its handle and the object's
  // lookup both give null, while the object's own handle still reads the object.
  engine.destroy(*object->getComponent<Part>());
  engine.frame(kFrame);
  EXPECT_FALSE(partHandle);
  EXPECT_EQ(object->getComponent<Part>(), nullptr);
  EXPECT_EQ(object->handle().get(), object);
}

}  // namespace
}  // namespace vondra::platform
