#include "loading/loading_wait2.h"

#include <string>
#include <string_view>

#include "loading/loading_bar.h"
#include "platform/core/engine.h"
#include "platform/store/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/scene_names.h"
#include "state/stored_keys.h"

namespace vondra {

namespace {
// 334 frames from empty to full.
constexpr float kStep = 0.003f;

// The level scene of a mode, or empty for a mode this screen does not open.
std::string_view levelSceneOf(std::string_view mode) {
  if (mode == keys::ModeWash) return scene_names::kVondraWash;
  if (mode == keys::ModeStunt) return scene_names::kVondraStunt;
  if (mode == keys::ModeParking) return scene_names::kVondraParking;
  return {};
}
}  // namespace

const platform::TypeInfo& LoadingWait2::staticType() {
  using C = LoadingWait2;
  static const platform::TypeInfo type = platform::TypeBuilder<C>("LoadingWait2")
                                             .field("full", &C::full)
                                             .field("percentage", &C::percentage)
                                             .build();
  return type;
}

void LoadingWait2::onUpdate() {
  platform::DebugLog& log = engine().log();
  if (full == nullptr) {
    faults_.write(log, "LoadingWait2: full is not set; the bar cannot fill");
    return;
  }
  if (percentage == nullptr)
    faults_.write(log, "LoadingWait2: percentage is not set; no percentage shown");
  if (!raiseLoadingBar(*full, kStep, a, percentage)) return;
  if (percentage != nullptr) percentage->text = kFullLoadingBarText;
  const std::string mode = engine().settings().getString(keys::Mode);
  const std::string_view scene = levelSceneOf(mode);
  if (scene.empty()) {
    // The bar stays full and asks again next frame, in case a mode is stored by then.
    faults_.write(log, "LoadingWait2: mode \"" + mode + "\" has no level scene to load");
    return;
  }
  engine().loadScene(scene);
}

}  // namespace vondra
