#pragma once

#include <string>
#include <vector>

#include "app/ui_draw/draw_command.h"
#include "app/ui_draw/text_layout.h"
#include "platform/core/math.h"

namespace vondra::app {

// How long a notice about saved progress stays on the screen after it appears.
inline constexpr double kStoreNoticeSeconds = 8.0;

// The store's notices to the player (progress reset, cannot save) as a small strip at the top of
// the window, over everything else. Each shows for kStoreNoticeSeconds from when it appears; one
// that goes away and comes back (saving failed again) shows again.
class StoreNotices {
 public:
  // Fed the store's current notices once a frame, with the time.
  void update(const std::vector<std::string>& notices, double nowSeconds);
  // With the text's `width`, a notice too long for one line (one that names a file) gets a strip
  // of two.
  std::vector<DrawCommand> commands(platform::Vec2 screenSize, const TextWidth& width = {}) const;

 private:
  struct Shown {
    std::string text;
    double since = 0.0;
  };
  std::vector<Shown> current_;
  double now_ = 0.0;
};

}  // namespace vondra::app
