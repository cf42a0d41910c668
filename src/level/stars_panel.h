#pragma once

#include <memory>
#include <vector>

#include "platform/core/component.h"

namespace vondra::platform {
class AudioSource;
class Image;
class Sprite;
class Text;
}  // namespace vondra::platform

namespace vondra {

// On a level's complete panel: once the completion is scored (LevelScoring), the stars pop in
// one after another, earned ones gold with a chime each (higher for each further star, muted
// by the sound switch), the rest dim; under them how the car stands in its bay and the verdict,
// when it parked in one. Counts real time, so a frozen level still shows them.
class StarsPanel : public platform::Component {
  VONDRA_COMPONENT(StarsPanel)
 public:
  static constexpr float kFirstPop = 0.35f;  // seconds after the completion is shown
  static constexpr float kPopGap = 0.4f;
  static constexpr float kPopLength = 0.3f;

  std::vector<platform::Image*> stars;  // left to right
  std::shared_ptr<platform::Sprite> earned;
  std::shared_ptr<platform::Sprite> unearned;
  platform::Text* alignment = nullptr;  // "Centred 0.12 m, straight 2°"
  platform::Text* verdict = nullptr;    // "Perfect park" ...
  platform::Text* best = nullptr;       // "New best!" over an earlier result, or the best so far
  platform::AudioSource* sound = nullptr;

  void onEnable() override;
  void onUpdate() override;

  // How large a star is `t` seconds into its pop, as a share of its size: it grows past its
  // size and settles back; 0 before, 1 after.
  static float popScale(float t);
  int starsShown() const { return shown_; }

 private:
  void showTexts();
  void pop(std::size_t index, float t);

  float elapsed_ = 0.0f;
  bool scored_ = false;
  int shown_ = 0;  // stars popped so far
  std::vector<platform::Vec2> sizes_;
};

}  // namespace vondra
