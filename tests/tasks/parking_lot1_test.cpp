// ParkingLot1: the wheel count shown on a bar, with no completion.

#include "tasks/parking_lot1.h"

#include <gtest/gtest.h>

#include "parking_fixture.h"

namespace vondra::tasks_test {
namespace {

using ParkingLot1Test = ParkingFixture;

// Puts a number of wheel markers into the zone, runs a frame and compares the bar and its display
// with that number.
TEST_F(ParkingLot1Test, TheBarShowsTheCountAndTheDisplayHidesWhenEmptyOrFull) {
  struct Case {
    int inside;
    float fill;
    bool display;
  };
  for (const Case c : {Case{0, 0.0f, false}, Case{1, 0.25f, true}, Case{2, 0.5f, true},
                       Case{3, 0.75f, true}, Case{4, 1.0f, false}}) {
    start();
    markersIn(*lot1Zone, c.inside);
    frames(1);
    // Exact comparison works because quarters have exact float values; three markers give 0.75.
    EXPECT_EQ(bar1->fillAmount(), c.fill) << c.inside << " inside";
    EXPECT_EQ(shown(fullImage1), c.display) << c.inside << " inside";
  }
}

TEST_F(ParkingLot1Test, ItCompletesNothing) {
  start();
  markersIn(*lot1Zone, 4);
  // Five seconds, well beyond the hundred or so frames in which ParkingLot completes.
  frames(300);
  EXPECT_FALSE(carBody->isKinematic);
  EXPECT_EQ(coins(), 0);
  EXPECT_TRUE(LevelOutcome::isPlaying());
  // One marker leaving a full bay brings the display back as well as lowering the bar.
  markerOut(*lot1Zone, 2);
  frames(1);
  EXPECT_EQ(bar1->fillAmount(), 0.75f);
  EXPECT_TRUE(shown(fullImage1));
}

}  // namespace
}  // namespace vondra::tasks_test
