/*
 * Plays a completed level's stars as a short timeline. onEnable() rewinds it and hides the stars
 * and texts; onUpdate() waits for LevelScoring to hold a completion, fills the texts once, then
 * advances the clock and lets pop() show and size each star. showTexts() and pop() read
 * LevelScoring::last() unchecked, so they may run only after onUpdate() has tested it.
 */
#include "level/stars_panel.h"

#include <cmath>
#include <string>

#include "level/level_scoring.h"
#include "level/park_alignment.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "state/stored_progress.h"

namespace vondra {

namespace {
// Each further star a major third higher.
constexpr float kPitchStep = 1.26f;

void show(platform::Text* text, bool shown) {
  if (text != nullptr) text->gameObject().setActive(shown);
}
}  // namespace

const platform::TypeInfo& StarsPanel::staticType() {
  using S = StarsPanel;
  static const platform::TypeInfo type = [] {
    platform::TypeInfo info = platform::TypeBuilder<S>("StarsPanel")
                                  .field("alignment", &S::alignment)
                                  .field("verdict", &S::verdict)
                                  .field("best", &S::best)
                                  .field("sound", &S::sound)
                                  .build();
    // A computed number, read through the getter, because the count is private and not a settable
    // field.
    info.scalars.push_back(
        {"shown", platform::ScalarFieldInfo::Kind::Int, [](const platform::Component& c) {
           return static_cast<double>(static_cast<const S&>(c).starsShown());
         }});
    return info;
  }();
  return type;
}

float StarsPanel::popScale(float t) {
  if (t < 0.0f) return 0.0f;
  const float u = t / kPopLength;
  if (u >= 1.0f) return 1.0f;
  constexpr float kOvershoot = 1.3f;
  constexpr float kPeak = 0.6f;  // share of the pop spent growing
  // Straight up to 1.3 at 0.18 s, then down to 1: at 0.09 s the scale is 0.65, at 0.24 s it is
  // 1.15.
  if (u < kPeak) return kOvershoot * u / kPeak;
  return kOvershoot - (kOvershoot - 1.0f) * (u - kPeak) / (1.0f - kPeak);
}

void StarsPanel::onEnable() {
  elapsed_ = 0.0f;
  scored_ = false;
  shown_ = 0;
  // Full sizes are read once, because pop() overwrites rect->size: reading them again after a
  // panel closed in mid-pop would keep a shrunken star. Empty entries get a zero size, so both
  // lists share one index.
  if (sizes_.size() != stars.size()) {
    sizes_.clear();
    for (platform::Image* star : stars) {
      const auto* rect = star != nullptr ? star->getComponent<platform::UiRect>() : nullptr;
      sizes_.push_back(rect != nullptr ? rect->size : platform::Vec2{0.0f});
    }
  }
  for (platform::Image* star : stars)
    if (star != nullptr) star->gameObject().setActive(false);
  show(alignment, false);
  show(verdict, false);
  show(best, false);
}

void StarsPanel::showTexts() {
  const ScoredCompletion& scored = *LevelScoring::last();
  if (const auto& park = scored.result.park) {
    if (alignment != nullptr) alignment->text = alignmentText(*park);
    if (verdict != nullptr) {
      const ParkVerdict said = verdictOf(*park);
      verdict->text = verdictText(said);
      // Green for a park to be proud of, amber for one to do better.
      const bool good = said == ParkVerdict::Perfect || said == ParkVerdict::Good;
      verdict->color = good ? platform::Color{0.55f, 0.95f, 0.55f, 1.0f}
                            : platform::Color{1.0f, 0.72f, 0.3f, 1.0f};
    }
    show(alignment, true);
    show(verdict, true);
  }
  // With 1 star before and 3 now it says "New best!"; with 3 before and 2 now, "Best: 3 stars"; an
  // equal result leaves the text empty and hidden.
  if (best != nullptr) {
    // A first completion has nothing to beat.
    best->text = scored.previous > 0 && scored.stars > scored.previous ? "New best!"
                 : scored.best > scored.stars ? "Best: " + std::to_string(scored.best) + " stars"
                                              : "";
    show(best, !best->text.empty());
  }
}

void StarsPanel::pop(std::size_t index, float t) {
  platform::Image* star = stars[index];
  if (star == nullptr) return;
  const ScoredCompletion& scored = *LevelScoring::last();
  const bool earnedOne = static_cast<int>(index) < scored.stars;
  // A star still off has not popped yet, so sprite, count and chime happen once, while the size
  // below is set on each call.
  if (!star->gameObject().activeSelf()) {
    star->gameObject().setActive(true);
    star->sprite = earnedOne ? earned : unearned;
    ++shown_;
    if (earnedOne && sound != nullptr) {
      sound->mute = !isSoundOn(engine().settings());
      // Pitches run 1, 1.26, 1.59 from the left.
      sound->pitch = std::pow(kPitchStep, static_cast<float>(index));
      sound->play();
    }
  }
  if (auto* rect = star->getComponent<platform::UiRect>()) rect->size = sizes_[index] * popScale(t);
}

void StarsPanel::onUpdate() {
  // The completion may open the panel a moment before it is scored.
  if (!LevelScoring::last()) return;
  if (!scored_) {
    scored_ = true;
    showTexts();
  }
  elapsed_ += engine().time().unscaledDeltaTime;
  for (std::size_t i = 0; i < stars.size(); ++i) {
    // Stars start at 0.35, 0.75 and 1.15 s, counted from the scoring, as the clock stands until
    // then.
    const float t = elapsed_ - (kFirstPop + kPopGap * static_cast<float>(i));
    if (t >= 0.0f) pop(i, t);
  }
}

}  // namespace vondra
