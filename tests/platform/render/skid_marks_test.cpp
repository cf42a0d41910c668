/*
 * Checks a fixed-size ring of skid mark pieces: how dark a piece is at a given age, which pieces
 * survive when the ring is full, and how faded ones make room. Each test lays pieces, moves time
 * on with advance() and reads back what forEachShowing() visits.
 */
#include "platform/render/skid_marks.h"

#include <gtest/gtest.h>

#include <vector>

namespace vondra::platform {
namespace {

// The x tells pieces apart: showing() reads it back from `from.x`, in the order visited.
void layAt(SkidMarks& marks, float x, float strength = 1.0f) {
  marks.lay(Vec3{x, 0.0f, 0.0f}, Vec3{x, 0.0f, 0.3f}, Vec3{0.0f, 1.0f, 0.0f}, 0.1f, strength);
}

std::vector<float> showing(const SkidMarks& marks) {
  std::vector<float> xs;
  marks.forEachShowing([&](const SkidMarks::Piece& piece, float) { xs.push_back(piece.from.x); });
  return xs;
}

TEST(SkidMarks, AMarkHoldsItsDarknessThenFadesAwayOverItsTime) {
  struct Case {
    float age;
    float opacity;
  };
  // Fading over 10 s: dark for the first half, then thinning to nothing.
  const Case cases[] = {{0.0f, 0.8f}, {4.0f, 0.8f},  {5.0f, 0.8f},
                        {7.5f, 0.4f}, {9.0f, 0.16f}, {10.0f, 0.0f}};
  for (const Case& c : cases) {
    SkidMarks marks(4, 10.0f);
    layAt(marks, 0.0f, 0.8f);
    marks.advance(c.age);
    // Stays 0 if no piece is visited, so the 10 s case holds whether the faded piece is skipped or
    // shown at zero. At 7.5 s half of the fading half is left: 0.8 * 2.5 / 5 = 0.4.
    float seen = 0.0f;
    marks.forEachShowing([&](const SkidMarks::Piece&, float opacity) { seen = opacity; });
    EXPECT_NEAR(seen, c.opacity, 1e-4f) << "at " << c.age << " s";
  }
}

TEST(SkidMarks, AFullRingWrapsRoundOverTheOldestPieces) {
  SkidMarks marks(4, 100.0f);
  // Only 0.6 s pass of the 100 s, so pieces 1 and 2 go by being overwritten, not by fading.
  for (int i = 1; i <= 6; ++i) {
    layAt(marks, static_cast<float>(i));
    marks.advance(0.1f);
  }
  EXPECT_EQ(marks.capacity(), 4u);
  EXPECT_EQ(marks.count(), 4u);
  EXPECT_EQ(showing(marks), (std::vector<float>{3.0f, 4.0f, 5.0f, 6.0f})) << "oldest first";
}

TEST(SkidMarks, FadedPiecesLeaveTheRingAndNewOnesFollowOn) {
  SkidMarks marks(4, 2.0f);
  layAt(marks, 1.0f);
  layAt(marks, 2.0f);
  marks.advance(1.0f);
  layAt(marks, 3.0f);
  marks.advance(1.5f);  // the first two are 2.5 s old, the third 1.5 s
  EXPECT_EQ(marks.count(), 1u);
  EXPECT_EQ(showing(marks), (std::vector<float>{3.0f}));
  // Four new pieces fill the ring of four, so piece 3 is overwritten although it has not faded
  // yet.
  for (int i = 4; i <= 7; ++i) layAt(marks, static_cast<float>(i));
  EXPECT_EQ(showing(marks), (std::vector<float>{4.0f, 5.0f, 6.0f, 7.0f}));
  marks.advance(5.0f);
  EXPECT_EQ(marks.count(), 0u);
  EXPECT_TRUE(showing(marks).empty());
}

}  // namespace
}  // namespace vondra::platform
