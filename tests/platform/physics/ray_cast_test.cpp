// The exact ray against boxes agrees with Bullet's own cast wherever the box's faces are flat, and
// the world and neighbourhood casts pick the same nearest object Bullet's rayTest picks.

#include "platform/physics/bullet/ray_cast.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace vondra::platform::bullet {
namespace {

// Bullet's box shape counts the margin inside its half sizes. The same number keeps the aimed
// points away from the edges, where Bullet's convex cast sees the box as rounded.
constexpr float kMargin = 0.04f;

// The defaults describe a miss: a fraction of 1 is the far end of the ray, and there is no object.
struct BulletHit {
  bool hit = false;
  float fraction = 1.0f;
  btVector3 normal{0, 0, 0};
  const btCollisionObject* object = nullptr;
};

// Both casts report into this one callback type, so a difference between their results comes from
// the casting and not from how hits are collected.
struct Closest : btCollisionWorld::ClosestRayResultCallback {
  Closest(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {
    // Without this flag Bullet casts at convex shapes with its subsimplex solver; the flag selects
    // the GJK convex cast as the reference.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  BulletHit result() const {
    return {hasHit(), m_closestHitFraction, m_hitNormalWorld, m_collisionObject};
  }
};

// Bullet's own cast of one object, the reference.
BulletHit bulletCast(const btCollisionObject& object, const btVector3& from, const btVector3& to) {
  // A callback keeps the closest fraction met so far and uses it to turn down farther hits, so
  // each cast needs a fresh one.
  Closest ray(from, to);
  btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                  btTransform(btQuaternion::getIdentity(), to),
                                  const_cast<btCollisionObject*>(&object),
                                  object.getCollisionShape(), object.getWorldTransform(), ray);
  return ray.result();
}

BulletHit ourCast(const btCollisionObject& object, const btVector3& from, const btVector3& to) {
  Closest ray(from, to);
  castAgainst(object, from, to, ray);
  return ray.result();
}

// The object holds a bare pointer to the shape. Members are destroyed in reverse order, so the
// object goes before the shape it points to.
struct Box {
  std::unique_ptr<btBoxShape> shape;
  std::unique_ptr<btCollisionObject> object;
};

// Both parts live on the heap, so the object's pointer to its shape stays good when a Box is
// moved, for instance into a vector.
Box makeBox(const btVector3& half, const btTransform& frame) {
  Box box;
  box.shape = std::make_unique<btBoxShape>(half);
  box.shape->setMargin(kMargin);
  box.object = std::make_unique<btCollisionObject>();
  box.object->setCollisionShape(box.shape.get());
  box.object->setWorldTransform(frame);
  return box;
}

// Turned boxes of many sizes; rays aimed at a point of a face away from its rounded edges, from
// outside, from either side and at slants.
TEST(RayCast, MeetsBoxFacesWhereBulletsCastMeetsThem) {
  // The fixed seed repeats the same rays on each run, so the ray number in a failure message leads
  // back to the same case.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  auto between = [&](float low, float high) { return low + (high - low) * unit(random); };
  int compared = 0;
  for (int i = 0; i < 400; ++i) {
    // The smallest half size of 0.3 still leaves 0.3 - 0.04 - 0.05 = 0.21 m of face on either side
    // of the middle to aim at, so the range for the aimed point is never turned inside out.
    const btVector3 half(between(0.3f, 30.0f), between(0.3f, 5.0f), between(0.3f, 30.0f));
    btQuaternion turn(btVector3(between(-1, 1), between(-1, 1), between(-1, 1)).normalized(),
                      between(-3.1f, 3.1f));
    const btTransform frame(turn, btVector3(between(-50, 50), between(-5, 5), between(-50, 50)));
    const Box box = makeBox(half, frame);
    // A point on one face, at least a margin plus a little from its edges.
    const int axis = i % 3;
    // The axis changes with each ray and the side with each third one, so six rays in a row visit
    // all six faces.
    const float side = (i / 3) % 2 == 0 ? 1.0f : -1.0f;
    btVector3 onFace;
    for (int a = 0; a < 3; ++a) {
      const float inner = half[a] - kMargin - 0.05f;
      onFace[a] = a == axis ? side * half[a] : between(-inner, inner);
    }
    btVector3 outward(0, 0, 0);
    outward[axis] = side;
    // Come in from outside the face at a slant of up to about 60 degrees.
    btVector3 slant = outward;
    // Only the two axes along the face are changed. The outward part stays 1, so the ray's start
    // is in front of the face however far it leans.
    slant[(axis + 1) % 3] += between(-1.5f, 1.5f);
    slant[(axis + 2) % 3] += between(-1.5f, 1.5f);
    // The slant is normalised before use, so this is the exact distance from the ray's start to
    // the face, a known answer that does not depend on Bullet.
    const float before = between(0.2f, 10.0f);
    const float after = between(0.01f, 2.0f);
    const btVector3 from = frame(onFace + slant.normalized() * before);
    // The end may lie beyond the far side of a thin box, which does no harm because the aimed face
    // is still the first one met.
    const btVector3 to = frame(onFace - slant.normalized() * after);
    const float length = (to - from).length();

    const BulletHit theirs = bulletCast(*box.object, from, to);
    const BulletHit ours = ourCast(*box.object, from, to);
    ASSERT_TRUE(ours.hit) << "ray " << i;
    if (!theirs.hit) continue;  // Bullet's cast gives up on a few grazing rays
    ++compared;
    // Bullet's cast stops within a millimetre of the face.
    EXPECT_NEAR(ours.fraction * length, theirs.fraction * length, 2e-3f) << "ray " << i;
    // This checks against the built distance rather than Bullet's answer. The allowance grows with
    // it: about 10 mm at 10 m, 0.3 mm at 0.2 m.
    EXPECT_NEAR(ours.fraction * length, before, 1e-3f * before + 1e-4f) << "ray " << i;
    // Only the basis is applied, because a normal is a direction and must not pick up the box's
    // position. The bound allows under one degree of error.
    EXPECT_GT(ours.normal.dot(frame.getBasis() * outward), 0.9999f) << "ray " << i;
    EXPECT_GT(ours.normal.dot(theirs.normal), 0.999f) << "ray " << i;
  }
  // At most 19 of the 400 rays may be skipped, so the comparison cannot pass by Bullet missing
  // most of them.
  EXPECT_GT(compared, 380);
}

// The near misses are tight: the box's half sizes are 2, 1 and 3, so the rays pass 0.2 above the
// top, stop 0.05 short of it and run 0.1 outside a side. From inside, the way out through the
// bottom must not count as a hit.
TEST(RayCast, MissesABoxItPassesByStopsShortOfOrStartsInside) {
  const Box box = makeBox(btVector3(2, 1, 3),
                          btTransform(btQuaternion(btVector3(0, 1, 0), 0.4f), btVector3(5, 0, 0)));
  const btTransform& frame = box.object->getWorldTransform();
  struct Case {
    const char* what;
    btVector3 from, to;  // in the box's own frame
  };
  const Case cases[] = {
      {"passes over it", {0, 1.2f, -5}, {0, 1.2f, 5}},
      {"stops short of it", {0, 5, 0}, {0, 1.05f, 0}},
      {"points away", {0, 2, 0}, {0, 6, 0}},
      {"starts inside", {0, 0, 0}, {0, -5, 0}},
      {"runs along a face's plane outside", {2.1f, 0, -5}, {2.1f, 0, 5}},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(ourCast(*box.object, frame(c.from), frame(c.to)).hit) << c.what;
    EXPECT_FALSE(bulletCast(*box.object, frame(c.from), frame(c.to)).hit) << c.what;
  }
  // Straight down onto the top, along an axis (the slab test's parallel faces).
  const BulletHit down =
      ourCast(*box.object, frame(btVector3(1, 3, 1)), frame(btVector3(1, -3, 1)));
  ASSERT_TRUE(down.hit);
  // The ray falls 6 m, from y = 3 to y = -3, and meets the top at y = 1 after 2 m.
  EXPECT_FLOAT_EQ(down.fraction, 2.0f / 6.0f);
  EXPECT_NEAR(down.normal.dot(frame.getBasis() * btVector3(0, 1, 0)), 1.0f, 1e-6f);
}

// A small world: the ground, a kerb and a sphere; the world cast and the neighbourhood pick what
// Bullet's rayTest picks, and leave out what the callback filters.
TEST(RayCast, WorldAndNeighbourhoodPickTheNearestObjectBulletPicks) {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btCollisionWorld world(&dispatcher, &broadphase, &configuration);
  std::vector<Box> boxes;
  // The ground's top is at y = 0.5, and both the kerb, up to 0.9, and the ball, up to 1.5, stand
  // on it. A ray over either one therefore has two objects in its way and must pick the upper.
  boxes.push_back(makeBox(btVector3(50, 0.5f, 50), btTransform::getIdentity()));  // ground
  boxes.push_back(makeBox(btVector3(0.5f, 0.2f, 5),
                          btTransform(btQuaternion::getIdentity(), btVector3(2, 0.7f, 0))));
  btSphereShape ballShape(0.5f);
  btCollisionObject ball;
  ball.setCollisionShape(&ballShape);
  ball.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(-2, 1.0f, 0)));
  for (Box& box : boxes) world.addCollisionObject(box.object.get());
  world.addCollisionObject(&ball);
  world.updateAabbs();

  struct LeavesOut : Closest {
    LeavesOut(const btVector3& from, const btVector3& to, const btCollisionObject* skip)
        : Closest(from, to), skip_(skip) {}
    // The base class's group and mask test still applies; this only adds one object to what is
    // turned down. With a null skip no object is left out.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      return proxy->m_clientObject != skip_ && Closest::needsCollision(proxy);
    }
    const btCollisionObject* skip_;
  };
  struct Ray {
    const char* what;
    btVector3 from, to;
    const btCollisionObject* skipped;
    const btCollisionObject* expected;
  };
  // The kerb rays show both outcomes: from y = 3 down 4 m, the kerb is met at 2.1 / 4 = 0.525, and
  // with it left out the ground at 2.5 / 4 = 0.625.
  const Ray rays[] = {
      {"onto the ground", {0, 3, 0}, {0, -1, 0}, nullptr, boxes[0].object.get()},
      {"onto the kerb", {2, 3, 1}, {2, -1, 1}, nullptr, boxes[1].object.get()},
      {"through a left-out kerb",
       {2, 3, 1},
       {2, -1, 1},
       boxes[1].object.get(),
       boxes[0].object.get()},
      {"onto the ball", {-2, 3, 0}, {-2, -1, 0}, nullptr, &ball},
      {"short of everything", {0, 3, 0}, {0, 1, 0}, nullptr, nullptr},
  };
  for (const Ray& r : rays) {
    LeavesOut theirs(r.from, r.to, r.skipped);
    world.rayTest(r.from, r.to, theirs);
    LeavesOut ours(r.from, r.to, r.skipped);
    castRay(world, r.from, r.to, ours);
    LeavesOut near(r.from, r.to, r.skipped);
    RayNeighbourhood neighbourhood;
    // The gathered region must hold every ray of the table, which span x from -2 to 2, y from -1
    // to 3 and z from 0 to 1. Widen it when adding a ray that leaves it, or the neighbourhood may
    // lack the object expected.
    neighbourhood.gather(world, btVector3(-3, -1, -1), btVector3(3, 3, 2), near);
    neighbourhood.cast(r.from, r.to, near);
    EXPECT_EQ(theirs.result().object, r.expected) << r.what;
    EXPECT_EQ(ours.result().object, r.expected) << r.what;
    EXPECT_EQ(near.result().object, r.expected) << r.what;
    if (r.expected != nullptr) {
      // The rays that hit are 4 m long, so a fraction of 0.001 is 4 mm.
      EXPECT_NEAR(ours.result().fraction, theirs.result().fraction, 1e-3f) << r.what;
      EXPECT_NEAR(near.result().fraction, theirs.result().fraction, 1e-3f) << r.what;
    }
  }
}

// A compound of boxes (a batch of standing boxes, a car's body): the child met and where, as
// Bullet's own walk over the compound reports them.
TEST(RayCast, NamesTheChildOfACompoundItMeets) {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  btCollisionWorld world(&dispatcher, &broadphase, &configuration);
  btCompoundShape compound;
  btBoxShape low(btVector3(1, 0.5f, 1)), tall(btVector3(0.5f, 2, 0.5f)), far(btVector3(1, 1, 1));
  // The order of adding gives each child its index, which the loop below expects back. The
  // children stand clear of one another, so a vertical ray through one meets no other.
  compound.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.5f, 0)), &low);
  compound.addChildShape(btTransform(btQuaternion(btVector3(0, 1, 0), 0.5f), btVector3(4, 2, 0)),
                         &tall);
  compound.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(-4, 1, 3)), &far);
  btCollisionObject object;
  object.setCollisionShape(&compound);
  object.setWorldTransform(
      btTransform(btQuaternion(btVector3(0, 1, 0), 0.3f), btVector3(10, 0, 0)));
  world.addCollisionObject(&object);
  world.updateAabbs();

  struct WithChild : Closest {
    using Closest::Closest;
    // The start value of -2 means that no hit was reported, which stays distinct from -1, a hit
    // that names no child.
    int child = -2;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& hit, bool inWorld) override {
      // For a compound, Bullet's own cast puts the child's index in the triangle index field.
      child = hit.m_localShapeInfo != nullptr ? hit.m_localShapeInfo->m_triangleIndex : -1;
      return Closest::addSingleResult(hit, inWorld);
    }
  };
  for (int child = 0; child < compound.getNumChildShapes(); ++child) {
    // The point is slightly off the child's centre but well inside the smallest half size of 0.5.
    // It passes through the child's frame and then the object's, so both turns are taken into
    // account.
    const btVector3 top = object.getWorldTransform() * compound.getChildTransform(child) *
                          btVector3(0.1f, 0.0f, 0.1f);
    // The ray is 20 m long and centred on the child, hence the factor of 20 below that turns
    // fractions into metres. The tall box's top, 2 m above its centre, is met at 8 / 20 = 0.4.
    const btVector3 from = top + btVector3(0, 10, 0), to = top - btVector3(0, 10, 0);
    WithChild theirs(from, to), ours(from, to), near(from, to);
    world.rayTest(from, to, theirs);
    castRay(world, from, to, ours);
    RayNeighbourhood neighbourhood;
    // The ray points down, so its end is the low corner and its start the high one. A vertical ray
    // has no width, so the region is widened by 1 m to each side.
    neighbourhood.gather(world, to - btVector3(1, 0, 1), from + btVector3(1, 0, 1), near);
    neighbourhood.cast(from, to, near);
    ASSERT_TRUE(theirs.hasHit()) << child;
    EXPECT_EQ(theirs.child, child);
    for (const WithChild* mine : {&ours, &near}) {
      EXPECT_EQ(mine->child, child);
      EXPECT_EQ(mine->m_collisionObject, &object);
      EXPECT_NEAR(mine->m_closestHitFraction * 20.0f, theirs.m_closestHitFraction * 20.0f, 2e-3f)
          << child;
    }
  }
}

}  // namespace
}  // namespace vondra::platform::bullet
