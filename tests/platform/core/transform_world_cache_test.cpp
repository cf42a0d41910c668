// The world matrix and rotation a transform remembers are, after any change above or on it, exactly
// the product a fresh walk up its parents gives.

#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/engine.h"

namespace vondra::platform {
namespace {

// Works out the world matrix from the local fields alone, never touching a remembered one. A point
// is scaled first, then rotated, then moved, and the parent's matrix goes on the left. The results
// are compared bit for bit, so the order of the products matters even where another grouping would
// be equal on paper.
glm::mat4 freshWorld(const GameObject& object) {
  const Transform& t = object.transform();
  const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.localPosition.value()) *
                          glm::mat4_cast(t.localRotation.value()) *
                          glm::scale(glm::mat4(1.0f), t.localScale.value());
  return object.parent() != nullptr ? freshWorld(*object.parent()) * local : local;
}

// Multiplies rotations only, parent on the left, so scale anywhere above has no influence on the
// result.
Quat freshRotation(const GameObject& object) {
  const Quat local = object.transform().localRotation;
  return object.parent() != nullptr ? freshRotation(*object.parent()) * local : local;
}

// Root > Middle > Leaf, and Other elsewhere; every matrix worked out once before the change.
struct Chain {
  DebugLog log;
  Engine engine{log};
  GameObject* root = nullptr;
  GameObject* middle = nullptr;
  GameObject* leaf = nullptr;
  GameObject* other = nullptr;
  Chain() {
    engine.loadSceneNow("S", [this](Scene& s) {
      root = &s.createObject("Root");
      middle = &s.createObject("Middle", root);
      leaf = &s.createObject("Leaf", middle);
      other = &s.createObject("Other");
    });
    root->transform().localPosition = Vec3{1, 2, 3};
    middle->transform().localRotation = eulerDegrees(0, 30, 0);
    leaf->transform().localPosition = Vec3{0, 0, 2};
    other->transform().localScale = Vec3{2.0f};
    // Reading both values on every object makes the transforms remember them. Without this the
    // test would pass even if a change failed to discard an old matrix, as there would be none to
    // go stale.
    for (GameObject* o : {root, middle, leaf, other}) {
      o->transform().localToWorld();
      o->transform().rotation();
    }
  }
};

// One edit to the chain. An edit that frees an object must also set its pointer to null, so the
// check skips it.
struct Change {
  const char* what;
  std::function<void(Chain&)> change;
};

class WorldCache : public ::testing::TestWithParam<Change> {};

// Checks all the objects after the change, not just the one written to, so a descendant left with
// an old matrix shows up, as does an unrelated object wrongly altered.
TEST_P(WorldCache, MatchesAFreshProductAfterTheChange) {
  Chain c;
  GetParam().change(c);
  for (GameObject* o : {c.root, c.middle, c.leaf, c.other}) {
    if (o == nullptr) continue;
    EXPECT_EQ(o->transform().localToWorld(), freshWorld(*o)) << GetParam().what << ": " << o->name;
    const Vec3 local = o->transform().localPosition;
    // A child's position is its local one taken through the parent's matrix. A root's is the local
    // position as stored, with no product that could round it.
    const Vec3 fresh =
        o->parent() != nullptr ? Vec3(freshWorld(*o->parent()) * Vec4(local, 1.0f)) : local;
    EXPECT_EQ(o->transform().position(), fresh) << GetParam().what << ": " << o->name;
    EXPECT_EQ(o->transform().rotation(), freshRotation(*o)) << GetParam().what << ": " << o->name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, WorldCache,
    ::testing::Values(
        Change{"nothing", [](Chain&) {}},
        Change{"the root moved", [](Chain& c) { c.root->transform().localPosition = Vec3{9.0f}; }},
        Change{"the root turned",
               [](Chain& c) {
                 c.root->transform().rotate(Vec3{0.0f, 90.0f, 0.0f});
               }},
        Change{"the middle scaled", [](Chain& c) { c.middle->transform().localScale *= 3.0f; }},
        Change{"the leaf placed in the world",
               [](Chain& c) {
                 // The local position is derived from the world target here. The check reads it
                 // back and multiplies afresh, so it tests the matrix and not whether the leaf
                 // landed on the target.
                 c.leaf->transform().setPosition(Vec3{5, 5, 5});
               }},
        Change{"the middle given a new parent", [](Chain& c) { c.middle->setParent(c.other); }},
        Change{"the middle made a root", [](Chain& c) { c.middle->setParent(nullptr); }},
        Change{"the root moved twice, read between",
               [](Chain& c) {
                 c.root->transform().localPosition = Vec3{4.0f};
                 // This read makes the leaf remember the matrix of the first move. The second move
                 // has to discard it again, although the leaf itself was never written to.
                 c.leaf->transform().localToWorld();
                 c.leaf->transform().rotation();
                 c.root->transform().localPosition = Vec3{-4.0f};
               }},
        Change{"the middle destroyed, the leaf kept under the other first", [](Chain& c) {
                 // Destroying an object takes its children along, so the leaf must leave before
                 // the middle is destroyed.
                 c.leaf->setParent(c.other);
                 c.engine.destroy(*c.middle);
                 c.engine.frame(1.0f / 60.0f);
                 c.middle = nullptr;  // freed: only the others are looked at
                 // Moving the leaf's new parent shows that the change reaches it through the new
                 // link, after the old parent is gone.
                 c.other->transform().localPosition = Vec3{0, 1, 0};
               }}));

// Placing by a world position goes through the parent's inverse, remembered like its matrix: a
// move above between two placings is seen.
TEST(WorldCache, PlacingInTheWorldFollowsTheParentsMoves) {
  Chain c;
  const Vec3 target{5, 5, 5};
  // The first placing makes the parent's inverse be worked out and remembered. The two moves
  // below, one and two levels above the leaf, then make it out of date.
  c.leaf->transform().setPosition(target);
  c.root->transform().localPosition = Vec3{-7, 0, 2};
  c.middle->transform().rotate(Vec3{0.0f, 45.0f, 0.0f});
  c.leaf->transform().setPosition(target);
  const Vec3 placed = c.leaf->transform().position();
  // A tolerance is needed here, unlike in the tests above: going through the inverse and back
  // rounds.
  EXPECT_NEAR(placed.x, target.x, 1e-4f);
  EXPECT_NEAR(placed.y, target.y, 1e-4f);
  EXPECT_NEAR(placed.z, target.z, 1e-4f);
}

}  // namespace
}  // namespace vondra::platform
