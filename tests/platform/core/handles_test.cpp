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

TEST(HandleTable, AStaleIdReadsNullEvenWhenItsSlotIsReused) {
  HandleTable& table = HandleTable::instance();
  int first = 1;
  int second = 2;
  const HandleTable::Id old = table.add(&first);
  EXPECT_EQ(table.get(old), &first);
  table.remove(old);
  const HandleTable::Id reused = table.add(&second);
  ASSERT_EQ(reused.index, old.index);
  EXPECT_NE(reused.generation, old.generation);
  EXPECT_EQ(table.get(old), nullptr);
  EXPECT_EQ(table.get(reused), &second);
  table.remove(old);  // a stale remove leaves the new occupant alone
  EXPECT_EQ(table.get(reused), &second);
  table.remove(reused);
  EXPECT_EQ(table.get(reused), nullptr);
}

TEST(HandleTable, ZeroMeansNone) {
  EXPECT_EQ(HandleTable::instance().get(HandleTable::Id{}), nullptr);
  EXPECT_FALSE(Handle<GameObject>());
  EXPECT_EQ(Handle<Component>().get(), nullptr);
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
  engine.destroy(*object->getComponent<Part>());
  engine.frame(kFrame);
  EXPECT_FALSE(partHandle);
  EXPECT_EQ(object->getComponent<Part>(), nullptr);
  EXPECT_EQ(object->handle().get(), object);
}

}  // namespace
}  // namespace vondra::platform
