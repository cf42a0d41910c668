#include "platform/render/skid_marks.h"

#include <algorithm>

namespace vondra::platform {

SkidMarks::SkidMarks(std::size_t capacity, float fadeSeconds)
    : pieces_(std::max<std::size_t>(capacity, 1)), fadeSeconds_(std::max(fadeSeconds, 0.001f)) {}

void SkidMarks::lay(const Vec3& from, const Vec3& to, const Vec3& normal, float halfWidth,
                    float strength) {
  pieces_[next_] = Piece{from, to, normal, halfWidth, std::clamp(strength, 0.0f, 1.0f), now_};
  next_ = (next_ + 1) % pieces_.size();
  count_ = std::min(count_ + 1, pieces_.size());
}

void SkidMarks::advance(float seconds) {
  if (!(seconds > 0.0f)) return;
  now_ += seconds;
  // Pieces too old to show are let go of from the oldest end, so the walk stays short.
  const std::size_t size = pieces_.size();
  while (count_ > 0 && now_ - pieces_[(next_ + size - count_) % size].born >= fadeSeconds_)
    --count_;
}

void SkidMarks::clear() {
  next_ = count_ = 0;
  now_ = 0.0f;
}

float SkidMarks::opacityOf(const Piece& piece) const {
  const float age = now_ - piece.born;
  if (age >= fadeSeconds_) return 0.0f;
  // Fresh marks hold their darkness for a while and then wash out.
  const float remaining = 1.0f - std::max(0.0f, age) / fadeSeconds_;
  return piece.strength * std::min(1.0f, remaining * 2.0f);
}

}  // namespace vondra::platform
