// StarsPanel: the complete panel's stars pop in one after another once the completion is
// scored, the earned ones gold with a chime each, higher each time, muted by the sound switch.

#include "level/stars_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "level/level_scoring.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/store/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "state/stored_keys.h"

namespace vondra {
namespace {

using platform::GameObject;

// Durations are played as whole frames of this length, so 1.0 s is sixty calls of engine.frame.
constexpr float kFrame = 1.0f / 60.0f;

// Each call makes a new sprite, so `earned` and `unearned` are different pointers although they
// look alike, and gold() can tell them apart by comparing pointers.
std::shared_ptr<platform::Sprite> picture() {
  auto texture = platform::Texture::create(4, 4, platform::Texture::Format::RGBA32, false);
  return platform::Sprite::create(std::move(texture), {0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 0.5f},
                                  100.0f);
}

class StarsPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // LevelScoring keeps the last completion in class-wide state, so it is cleared before and
    // after each test; otherwise a panel opened here could show another test's result.
    LevelScoring::clear();
    engine.setSettings(settings.get());
    settings->setString(keys::Audio, keys::On);
    engine.loadSceneNow("Level", [&](platform::Scene& scene) {
      panel = &scene.createObject("LevelComplete");
      auto& stars = panel->addComponent<StarsPanel>();
      for (int i = 0; i < 3; ++i) {
        GameObject& star = scene.createObject("Star", panel);
        star.addComponent<platform::UiRect>().size = {60.0f, 60.0f};
        stars.stars.push_back(&star.addComponent<platform::Image>());
      }
      stars.earned = picture();
      stars.unearned = picture();
      stars.alignment = &scene.createObject("Alignment", panel).addComponent<platform::Text>();
      stars.verdict = &scene.createObject("Verdict", panel).addComponent<platform::Text>();
      stars.best = &scene.createObject("Best", panel).addComponent<platform::Text>();
      auto& chime = panel->addComponent<platform::AudioSource>();
      chime.clip = std::make_shared<platform::AudioClip>();
      chime.clip->length = 0.7f;
      stars.sound = &chime;
      // The panel starts hidden, so each test chooses whether the completion is kept before or
      // after the panel opens.
      panel->setActive(false);
    });
    engine.frame(kFrame);
  }
  void TearDown() override { LevelScoring::clear(); }

  StarsPanel& stars() { return *panel->getComponent<StarsPanel>(); }
  platform::AudioSource& chime() { return *panel->getComponent<platform::AudioSource>(); }
  void seconds(float s) {
    // The added half rounds to the nearest frame before the cast truncates: 0.05 s gives 3.5,
    // hence 3 frames. Without it a product just under a whole number would lose a frame.
    for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) engine.frame(kFrame);
  }
  // Counts a star only when it is both shown and has the earned sprite, so one that has not popped
  // yet does not count.
  int gold() {
    int n = 0;
    for (auto* star : stars().stars)
      n += star->gameObject().activeSelf() && star->sprite == stars().earned ? 1 : 0;
    return n;
  }

  // Declared first because the store and the engine are both built on it; members are destroyed in
  // reverse order, so the log outlives them.
  platform::DebugLog log;
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(log);
  platform::Engine engine{log};
  GameObject* panel = nullptr;
};

// `stars` is what this run paid, `best` the record with it included and `previous` the record
// before it. A `previous` of 0 stands for a first completion.
ScoredCompletion scored(int stars, int best, int previous, std::optional<ParkAlignment> park) {
  ScoredCompletion s;
  s.mode = "Parking";
  s.level = 2;
  s.stars = stars;
  s.best = best;
  s.previous = previous;
  s.result.park = park;
  return s;
}

TEST_F(StarsPanelTest, StarsPopInOneAfterAnotherWithARisingChimeForEachEarnedOne) {
  panel->setActive(true);
  // Opened a moment before the completion is scored: nothing yet.
  seconds(1.0f);
  EXPECT_EQ(stars().starsShown(), 0);
  // Two stars against an earlier one make a new best and leave the third star unearned.
  LevelScoring::keep(scored(2, 2, 1, ParkAlignment{0.12f, 2.0f}));
  engine.frame(kFrame);
  EXPECT_EQ(stars().alignment->text, "Centred 0.12 m, straight 2\u00b0");
  EXPECT_EQ(stars().verdict->text, "Perfect park");
  EXPECT_EQ(stars().best->text, "New best!");

  seconds(StarsPanel::kFirstPop);
  EXPECT_EQ(stars().starsShown(), 1);
  EXPECT_TRUE(chime().isPlaying());
  EXPECT_FLOAT_EQ(chime().pitch, 1.0f);
  seconds(StarsPanel::kPopGap);
  EXPECT_EQ(stars().starsShown(), 2);
  EXPECT_GT(chime().pitch, 1.0f);
  // Kept so that the check after the third star shows that an unearned star leaves the pitch as it
  // was.
  const float second = chime().pitch;
  // Stopped by hand, so that a chime heard after the next gap could only have been started by the
  // third star, not be the rest of the second one.
  chime().stop();
  seconds(StarsPanel::kPopGap);
  // The third is not earned: shown dim, without a chime.
  EXPECT_EQ(stars().starsShown(), 3);
  EXPECT_FALSE(chime().isPlaying());
  EXPECT_FLOAT_EQ(chime().pitch, second);
  // Lets the last pop finish; in the middle of a pop a star is drawn at up to 1.3 times its size.
  seconds(1.0f);
  EXPECT_EQ(gold(), 2);
  EXPECT_EQ(stars().stars[2]->sprite, stars().unearned);
  // Settled at their own size.
  for (auto* star : stars().stars)
    EXPECT_EQ(star->getComponent<platform::UiRect>()->size, (platform::Vec2{60.0f, 60.0f}));
}

TEST_F(StarsPanelTest, WithoutAParkNoAlignmentAndAWorseReplayNamesTheBest) {
  // The completion is kept before the panel opens here, the opposite order to the test above.
  LevelScoring::keep(scored(1, 3, 3, std::nullopt));
  panel->setActive(true);
  seconds(2.0f);
  EXPECT_FALSE(stars().alignment->gameObject().activeSelf());
  EXPECT_FALSE(stars().verdict->gameObject().activeSelf());
  EXPECT_EQ(stars().best->text, "Best: 3 stars");
  EXPECT_EQ(gold(), 1);
}

TEST_F(StarsPanelTest, AnAskewParkIsToldInAmber) {
  LevelScoring::keep(scored(1, 1, 0, ParkAlignment{0.1f, 15.0f}));
  panel->setActive(true);
  engine.frame(kFrame);
  EXPECT_EQ(stars().verdict->text, "A bit askew");
  EXPECT_GT(stars().verdict->color.r, stars().verdict->color.g);
  // The second completion replaces the first, and closing and opening the panel makes it read the
  // new one: 15 degrees gives more red than green, 1 degree more green than red.
  LevelScoring::keep(scored(3, 3, 0, ParkAlignment{0.1f, 1.0f}));
  panel->setActive(false);
  panel->setActive(true);
  engine.frame(kFrame);
  EXPECT_EQ(stars().verdict->text, "Perfect park");
  EXPECT_GT(stars().verdict->color.g, stars().verdict->color.r);
}

TEST_F(StarsPanelTest, TheChimeKeepsTheSoundSwitch) {
  // Overrides the On stored by SetUp, before the panel opens.
  settings->setString(keys::Audio, keys::Off);
  LevelScoring::keep(scored(3, 3, 3, std::nullopt));
  panel->setActive(true);
  // The extra 0.05 s is about three frames, so the first pop is due whichever way its time rounds.
  seconds(StarsPanel::kFirstPop + 0.05f);
  EXPECT_TRUE(chime().mute);
}

TEST_F(StarsPanelTest, ShownAgainThePopsStartOver) {
  LevelScoring::keep(scored(3, 3, 0, std::nullopt));
  panel->setActive(true);
  seconds(2.0f);
  EXPECT_EQ(gold(), 3);
  // A first completion has nothing to beat.
  EXPECT_FALSE(stars().best->gameObject().activeSelf());
  panel->setActive(false);
  panel->setActive(true);
  // No frame has run since the panel was shown, so the count is already back at zero on opening.
  EXPECT_EQ(stars().starsShown(), 0);
  seconds(StarsPanel::kFirstPop + 0.05f);
  EXPECT_EQ(stars().starsShown(), 1);
}

// The scale rises in a straight line to 1.3 at 60% of the pop, then falls to 1 at its end. Halfway
// up, at 30%, it is 0.65; halfway down, at 80%, it is 1.15. Before the start it is 0, and from the
// end on exactly 1.
TEST(StarsPanelPop, GrowsPastItsSizeAndSettles) {
  EXPECT_EQ(StarsPanel::popScale(-0.1f), 0.0f);
  EXPECT_NEAR(StarsPanel::popScale(StarsPanel::kPopLength * 0.3f), 0.65f, 1e-4f);
  EXPECT_NEAR(StarsPanel::popScale(StarsPanel::kPopLength * 0.6f), 1.3f, 1e-4f);
  EXPECT_NEAR(StarsPanel::popScale(StarsPanel::kPopLength * 0.8f), 1.15f, 1e-4f);
  EXPECT_EQ(StarsPanel::popScale(StarsPanel::kPopLength), 1.0f);
  EXPECT_EQ(StarsPanel::popScale(10.0f), 1.0f);
}

}  // namespace
}  // namespace vondra
