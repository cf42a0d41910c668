// Every way of moving an object counts a change and lists it once for the physics; an object
// freed while listed leaves the list.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace vondra::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Two unrelated root objects in a fresh engine, with the list of moved objects emptied, so that
// whatever a test finds there comes from its own writes.
struct Fixture {
  DebugLog log;
  Engine engine{log};
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  Fixture() {
    engine.loadSceneNow("S", [this](Scene& s) {
      a = &s.createObject("A");
      b = &s.createObject("B");
    });
    // Discards anything that building the scene may have listed.
    engine.movedObjects().take();
  }
};

// One way of moving the first object. The second is there for writes that need another object, and
// must not count as moved itself.
struct Write {
  const char* what;
  std::function<void(GameObject& object, GameObject& other)> write;
};

class EveryWrite : public ::testing::TestWithParam<Write> {};

// Each write runs twice before the list is taken: the change count has to rise for both, while the
// list holds the object once.
TEST_P(EveryWrite, CountsAChangeAndListsTheObjectOnce) {
  Fixture f;
  const std::uint64_t before = f.a->transform().changes();
  GetParam().write(*f.a, *f.b);
  GetParam().write(*f.a, *f.b);
  // At least two, not exactly two, because a single call may count more than one change, as when
  // it sets both position and rotation.
  EXPECT_GE(f.a->transform().changes(), before + 2) << GetParam().what;
  // Compared with zero rather than an earlier reading, so creating an object must not count as a
  // change either.
  EXPECT_EQ(f.b->transform().changes(), 0u) << GetParam().what;
  EXPECT_THAT(f.engine.movedObjects().take(), ElementsAre(f.a)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Transform, EveryWrite,
    ::testing::Values(Write{"localPosition =",
                            [](GameObject& o, GameObject&) {
                              o.transform().localPosition = Vec3{1, 2, 3};
                            }},
                      Write{"the value it had",
                            [](GameObject& o, GameObject&) {
                              // Assigning an equal value still counts: a write is not compared
                              // with what was there before.
                              o.transform().localPosition = o.transform().localPosition;
                            }},
                      Write{"localRotation *=",
                            [](GameObject& o, GameObject&) {
                              o.transform().localRotation *= eulerDegrees(0, 30, 0);
                            }},
                      Write{"localScale -=",
                            [](GameObject& o, GameObject&) {
                              o.transform().localScale -= Vec3{0.5f};
                            }},
                      Write{"setPosition",
                            [](GameObject& o, GameObject&) {
                              o.transform().setPosition(Vec3{4, 0, 0});
                            }},
                      Write{"setRotation",
                            [](GameObject& o, GameObject&) {
                              o.transform().setRotation(eulerDegrees(0, 90, 0));
                            }},
                      Write{"rotate",
                            [](GameObject& o, GameObject&) {
                              o.transform().rotate(Vec3{0, 10, 0});
                            }},
                      Write{"rotateAround",
                            [](GameObject& o, GameObject&) {
                              o.transform().rotateAround(Vec3{1, 0, 0}, Vec3{0, 1, 0}, 45.0f);
                            }},
                      Write{"setLocalEulerAngles",
                            [](GameObject& o, GameObject&) {
                              o.transform().setLocalEulerAngles(Vec3{0, 45, 0});
                            }},
                      Write{"a new parent and back", [](GameObject& o, GameObject& other) {
                              // The first run puts the object under the other one, the second
                              // makes it a root again. No local field is assigned by the test, yet
                              // both count, as a new parent can change the world position.
                              o.setParent(o.parent() == nullptr ? &other : nullptr);
                            }}));

TEST(MovedObjects, ListedInTheOrderTheyFirstMovedAndListedAgainAfterATake) {
  Fixture f;
  f.b->transform().localPosition = Vec3{1.0f};
  f.a->transform().localPosition = Vec3{1.0f};
  // B's second move does not shift it behind A or list it again.
  f.b->transform().localPosition = Vec3{2.0f};
  EXPECT_THAT(f.engine.movedObjects().take(), ElementsAre(f.b, f.a));
  // Taking hands over the list and empties it, so an object has to move again to come back.
  EXPECT_THAT(f.engine.movedObjects().take(), IsEmpty());
  f.a->transform().localScale = Vec3{2.0f};
  EXPECT_THAT(f.engine.movedObjects().take(), ElementsAre(f.a));
}

TEST(MovedObjects, AnObjectFreedWhileListedIsNoLongerListed) {
  Fixture f;
  f.a->transform().localPosition = Vec3{1.0f};
  f.b->transform().localPosition = Vec3{1.0f};
  // A is freed at the end of a frame while still listed. Leaving it there would hand the physics a
  // dangling pointer.
  f.engine.destroy(*f.a);
  // B's entry outlasts these frames, since nothing but take() is expected to empty the list here.
  for (int i = 0; i < 3; ++i) f.engine.frame(1.0f / 60.0f);
  EXPECT_THAT(f.engine.movedObjects().take(), ElementsAre(f.b));
}

}  // namespace
}  // namespace vondra::platform
