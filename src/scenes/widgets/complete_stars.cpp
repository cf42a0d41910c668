/*
 * Puts the earned-stars display on a complete panel: the star row, the note beside it, the
 * optional parking lines and the chime. Everything is created empty or silent and handed to one
 * StarsPanel component, which holds the references to it.
 */
#include "scenes/widgets/complete_stars.h"

#include <memory>

#include "level/stars_panel.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "scenes/widgets/menu_widgets.h"
#include "scenes/widgets/star_row.h"

namespace vondra::scenes {

using platform::Color;

StarsPanel& addCompleteStars(platform::Scene& scene, platform::GameObject& panel,
                             const CompleteStarsLayout& layout) {
  constexpr float kGap = 16.0f;
  // Three stars and the two gaps between them: at the default size 64, 192 + 32 = 224. The note's
  // centre then lies 112 + 90 = 202 right of the row's centre.
  const float rowWidth = 3.0f * layout.starSize + 2.0f * kGap;
  StarRow row = starRow(scene, panel, "Stars", layout.starsCentre, layout.starSize, kGap);
  auto& stars = panel.addComponent<StarsPanel>();
  stars.stars = row.stars;
  stars.earned = starPicture(true);
  stars.unearned = starPicture(false);
  stars.best = &label(scene, panel, "Best",
                      {layout.starsCentre.x + rowWidth * 0.5f + 90.0f, layout.starsCentre.y},
                      {160.0f, 30.0f}, "", 20.0f, Color{1.0f, 0.82f, 0.2f, 1.0f});
  // `parked` decides this, not the value of `parkLines`; without it, `alignment` and `verdict` are
  // not assigned here.
  if (layout.parked) {
    stars.alignment = &label(scene, panel, "Alignment", layout.parkLines, {560.0f, 30.0f}, "",
                             22.0f, Color{0.8f, 0.84f, 0.9f, 1.0f});
    stars.verdict = &label(scene, panel, "Verdict", layout.parkLines + platform::Vec2{0.0f, 32.0f},
                           {560.0f, 32.0f}, "", 26.0f, Color{0.55f, 0.95f, 0.55f, 1.0f});
  }
  auto& chime = panel.addComponent<platform::AudioSource>();
  auto clip = std::make_shared<platform::AudioClip>();
  clip->name = "star";
  clip->length = 0.7f;
  chime.clip = std::move(clip);
  stars.sound = &chime;
  return stars;
}

}  // namespace vondra::scenes
