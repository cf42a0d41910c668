/*
 * Runs the hold screen as a coroutine that a press starts. Each step tests the fill read back from
 * img, lowers i, writes i to the alpha of start and to the fill, then waits. Once the fill is
 * empty, the loading screen is shown and this object switches itself off.
 */
#include "loading/hold_to_start.h"

#include "platform/core/engine.h"
#include "platform/store/settings.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "state/stored_keys.h"

namespace vondra {

namespace {
// From 1.0, steps of 0.02 take about fifty rounds, so the drain lasts at least about half a
// second.
constexpr float kDrainStep = 0.02f;
constexpr float kStepSeconds = 0.01f;
}  // namespace

const platform::TypeInfo& HoldToStart::staticType() {
  using C = HoldToStart;
  static const platform::TypeInfo type = platform::TypeBuilder<C>("HoldToStart")
                                             .op("Down", &C::Down)
                                             .op("UP", &C::UP)
                                             .field("img", &C::img)
                                             .field("start", &C::start)
                                             .field("LoadingScreen", &C::LoadingScreen)
                                             .build();
  return type;
}

void HoldToStart::onStart() {
  platform::Settings& settings = engine().settings();
  if (settings.getString(keys::Hold) == keys::HoldFromLevel) {
    // Back from a level: the player has already held to start once this run.
    showLoadingScreen();
    // Overwriting the marker makes the skip work once; the next start no longer finds
    // HoldFromLevel.
    settings.setString(keys::Hold, keys::HoldConsumed);
    gameObject().setActive(false);
  }
  i = 1.0f;
}

void HoldToStart::Down() {
  startSequence(fillip());
}

void HoldToStart::UP() {}

void HoldToStart::showLoadingScreen() {
  if (LoadingScreen != nullptr)
    LoadingScreen->setActive(true);
  else
    engine().log().write("HoldToStart: LoadingScreen is not set; nothing to hand over to");
}

platform::Sequence HoldToStart::fillip() {
  if (img == nullptr) {
    // Without the indicator there is no fill to drain, so the drain could never end.
    engine().log().write("HoldToStart: img is not set; the hold indicator cannot drain");
    co_return;
  }
  bool startReported = false;
  while (true) {
    // The test precedes the step, so a press on an already empty indicator hands over at once.
    // Written as a negation, it also ends the loop for a NaN fill.
    if (!(img->fillAmount() > 0.0f)) {
      showLoadingScreen();
      gameObject().setActive(false);
      co_return;
    }
    i -= kDrainStep;
    if (start != nullptr) {
      start->alpha = i;
    } else if (!startReported) {
      engine().log().write("HoldToStart: start is not set; the screen does not fade");
      startReported = true;
    }
    img->setFillAmount(i);
    co_await platform::wait(kStepSeconds);
  }
}

}  // namespace vondra
