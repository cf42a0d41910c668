/*
 * Checks a fixed-size particle store through what it holds after bursts and time steps, along with
 * the random source for particles. Particles go in through emit, advance ages and moves them, and
 * the tests read back the survivors. Most tests tag particles by size and compare the sorted tags,
 * so they do not depend on where the pool puts each one.
 */
#include "platform/render/particle_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vondra::platform {
namespace {

// A particle marked by its size, so a test can tell which ones the pool kept.
Particle marked(int mark, float life = 10.0f) {
  // The long default life keeps a particle from dying by age unless a test asks for it.
  Particle p;
  p.size = static_cast<float>(mark);
  p.life = life;
  p.gravity = 0.0f;
  return p;
}

std::vector<int> marksIn(const ParticlePool& pool) {
  std::vector<int> marks;
  for (const Particle& p : pool.particles()) marks.push_back(static_cast<int>(p.size));
  std::sort(marks.begin(), marks.end());
  return marks;
}

TEST(ParticlePool, NeverGrowsPastItsCapacityAndAFullPoolKeepsItsNewest) {
  ParticlePool pool(8);
  // Taken before the first emit, so that even the initial filling is shown not to reallocate.
  const Particle* storage = pool.particles().data();
  for (int mark = 1; mark <= 20; ++mark) {
    pool.emit(marked(mark));
    ASSERT_LE(pool.size(), 8u);
  }
  EXPECT_EQ(pool.size(), 8u);
  EXPECT_EQ(pool.capacity(), 8u);
  EXPECT_EQ(pool.particles().data(), storage) << "a burst never moves or grows the block";
  EXPECT_EQ(marksIn(pool), (std::vector<int>{13, 14, 15, 16, 17, 18, 19, 20}));
}

TEST(ParticlePool, ParticlesDieAtTheEndOfTheirLifeAndTheirPlacesAreTakenAgain) {
  ParticlePool pool(4);
  pool.emit(marked(1, 0.5f));
  pool.emit(marked(2, 2.0f));
  pool.emit(marked(3, 0.5f));
  pool.emit(marked(4, 2.0f));
  pool.advance(0.6f);
  EXPECT_EQ(marksIn(pool), (std::vector<int>{2, 4}));
  pool.emit(marked(5));
  pool.emit(marked(6));
  EXPECT_EQ(marksIn(pool), (std::vector<int>{2, 4, 5, 6})) << "nothing live was given up";
  // Particles 2 and 4 have now aged 2.6 s against a life of 2, while 5 and 6 have aged 2 s of
  // their 10.
  pool.advance(2.0f);
  EXPECT_EQ(marksIn(pool), (std::vector<int>{5, 6}));
}

TEST(ParticlePool, ParticlesFlyFallSlowDownAndFade) {
  ParticlePool pool(2);
  Particle thrown;
  thrown.velocity = Vec3{2.0f, 0.0f, 0.0f};
  thrown.life = 1.0f;
  thrown.size = 0.1f;
  thrown.endSize = 0.3f;
  pool.emit(thrown);
  for (int i = 0; i < 10; ++i) pool.advance(0.025f);  // a quarter of its life
  const Particle& p = pool.particles()[0];
  EXPECT_GT(p.position.x, 0.4f);
  EXPECT_LT(p.position.y, -0.2f) << "gravity pulls it down";
  // A quarter of the way from 0.1 to 0.3 is 0.15.
  EXPECT_NEAR(p.currentSize(), 0.15f, 1e-3f);
  EXPECT_FLOAT_EQ(p.currentAlpha(), 1.0f) << "full for the first half of its life";
  for (int i = 0; i < 20; ++i) pool.advance(0.025f);  // three quarters
  // The fade runs over the second half of life, so at three quarters it is half done.
  EXPECT_NEAR(pool.particles()[0].currentAlpha(), 0.5f, 1e-3f);

  Particle dragged = thrown;
  dragged.drag = 2.0f;
  dragged.gravity = 0.0f;
  // Empties the pool so that index 0 is the dragged particle.
  pool.clear();
  pool.emit(dragged);
  pool.advance(0.25f);
  // The limit is 1.2. Taking off drag times time in one step, 2 * 0.25, would leave 1.0, but a
  // smooth exponential decay would leave about 1.21 and fail.
  EXPECT_LT(pool.particles()[0].velocity.x, 2.0f * 0.6f);
}

TEST(ParticleRandom, TheSameSeedThrowsTheSameAndStaysInItsRange) {
  ParticleRandom a(7);
  ParticleRandom b(7);
  for (int i = 0; i < 1000; ++i) {
    const float x = a.next();
    // Exact equality is meant, because equal seeds must give identical sequences.
    ASSERT_EQ(x, b.next());
    ASSERT_GE(x, 0.0f);
    ASSERT_LT(x, 1.0f);
  }
}

}  // namespace
}  // namespace vondra::platform
