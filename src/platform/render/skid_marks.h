#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/math.h"

namespace vondra::platform {

// The dark marks tyres leave on the road when they slide or lock: a ribbon of short pieces, each
// laid from where the tyre was to where it is, fading away over `fadeSeconds`. The pieces live
// in a ring of fixed size; once it is full a new piece takes the place of the oldest. Visual only.
class SkidMarks {
 public:
  struct Piece {
    Vec3 from{0.0f};
    Vec3 to{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};  // of the ground under it
    float halfWidth = 0.1f;
    float strength = 1.0f;  // 0..1, how dark it was laid
    float born = 0.0f;      // on the marks' own clock
  };

  SkidMarks(std::size_t capacity, float fadeSeconds);

  std::size_t capacity() const { return pieces_.size(); }
  // Pieces laid and not yet overwritten, faded or not.
  std::size_t count() const { return count_; }
  float fadeSeconds() const { return fadeSeconds_; }
  float now() const { return now_; }

  void lay(const Vec3& from, const Vec3& to, const Vec3& normal, float halfWidth, float strength);
  // Moves the marks' clock on.
  void advance(float seconds);
  void clear();

  // How dark `piece` shows now: its strength, fading to 0 at the end of its time.
  float opacityOf(const Piece& piece) const;
  // Calls `visit(piece, opacity)` for every piece still showing, oldest first.
  template <class Visit>
  void forEachShowing(Visit&& visit) const {
    const std::size_t size = pieces_.size();
    for (std::size_t k = 0; k < count_; ++k) {
      const Piece& piece = pieces_[(next_ + size - count_ + k) % size];
      const float opacity = opacityOf(piece);
      if (opacity > 0.0f) visit(piece, opacity);
    }
  }

 private:
  std::vector<Piece> pieces_;
  std::size_t next_ = 0;   // where the next piece goes
  std::size_t count_ = 0;  // how many of the ring hold a piece
  float fadeSeconds_;
  float now_ = 0.0f;
};

}  // namespace vondra::platform
