// MovingArrows: one part of three lit at a time, `speed` seconds each, round and round.

#include "tasks/moving_arrows.h"

#include <gtest/gtest.h>

#include <string>

#include "guidance_fixture.h"

namespace vondra::tasks_test {
namespace {

class MovingArrowsTest : public GuidanceFixture {
 protected:
  void start(float speed) {
    build([&](platform::Scene& scene) {
      arrows = &scene.createObject("Arrow").addComponent<MovingArrows>();
      arrows->one = &scene.createObject("One", &arrows->gameObject());
      arrows->two = &scene.createObject("Two", &arrows->gameObject());
      arrows->three = &scene.createObject("Three", &arrows->gameObject());
      arrows->speed = speed;
    });
    frames(1);  // the start lights the first part
  }
  // "one", "two" or "three" when exactly that part is lit.
  std::string lit() const {
    const bool a = arrows->one->activeSelf(), b = arrows->two->activeSelf(),
               c = arrows->three->activeSelf();
    if (a && !b && !c) return "one";
    if (!a && b && !c) return "two";
    if (!a && !b && c) return "three";
    return "mixed";
  }

  MovingArrows* arrows = nullptr;
};

TEST_F(MovingArrowsTest, EachPartStaysLitForSpeedSecondsInTurn) {
  start(0.5f);
  struct Step {
    int frames;  // after the previous step
    const char* lit;
  };
  // 30 frames make half a second.
  for (const Step s : {Step{0, "one"}, Step{29, "one"}, Step{1, "two"}, Step{30, "three"},
                       Step{30, "one"}, Step{30, "two"}, Step{60, "one"}}) {
    frames(s.frames);
    EXPECT_EQ(lit(), s.lit) << "frame " << engine.time().frameCount;
  }
}

TEST_F(MovingArrowsTest, ASpeedOfNothingChangesThePartEveryFrame) {
  start(0.0f);
  for (const char* part : {"one", "two", "three", "one", "two", "three", "one"}) {
    EXPECT_EQ(lit(), part) << "frame " << engine.time().frameCount;
    frames(1);
  }
  // One sequence at a time: each cycle ends as it starts the next.
  EXPECT_EQ(engine.runningSequenceCount(), 1u);
}

TEST_F(MovingArrowsTest, TheArrowStopsWhenItsObjectIsHidden) {
  start(0.5f);
  arrows->gameObject().setActive(false);
  EXPECT_EQ(engine.runningSequenceCount(), 0u);
}

}  // namespace
}  // namespace vondra::tasks_test
