// The menu's hold-to-start button under the window's pointer: holding it down drains the
// indicator at once; letting go neither starts nor stops anything.
#if defined(VONDRA_HAS_WINDOW)

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

#include "ads/ads_event_executor.h"
#include "app/ui_draw/pointer_presses.h"
#include "platform/ads/scripted_ads_sdk.h"
#include "platform/core/engine.h"
#include "platform/store/settings.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "scenes/build_list.h"

namespace vondra::app {
namespace {

using platform::GameObject;
using platform::Vec2;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMenuIndex = 1;
const Vec2 kScreen{1280, 720};

class HoldButtonPointer : public ::testing::Test {
 protected:
  // The event queue is static and outlives a test, so events left by an earlier one would run in
  // this engine. The list and its empty flag are reset together under the queue's lock, so that
  // they agree.
  HoldButtonPointer() {
    std::lock_guard<std::mutex> lock(AdsEventExecutor::adEventsQueueLock);
    AdsEventExecutor::adEventsQueue.clear();
    AdsEventExecutor::adEventsQueueEmpty = true;
  }
  // Settings, ads and the build list go in before the scene is loaded, and one frame runs before
  // anything is looked up or measured. A failed assertion here keeps the test body from running on
  // null pointers.
  void SetUp() override {
    engine.setSettings(settings.get());
    engine.provide<platform::AdsSdk>(sdk);
    engine.setBuildList(scenes::buildList());
    engine.loadSceneNow(kMenuIndex);
    frames(1);
    screen = engine.activeScene().findPath("IntroCanvas/HoldToStart");
    holdButton = engine.activeScene().findPath("IntroCanvas/HoldToStart/HoldButton");
    ASSERT_NE(holdButton, nullptr);
    indicator = holdButton->getComponent<platform::Image>();
    ASSERT_NE(indicator, nullptr);
    // The centre holds only for kScreen, so the presses must be given the same window size.
    const auto rect = platform::screenRectOf(*holdButton, kScreen);
    centre = Vec2{rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }

  platform::DebugLog log;
  // The order of these members matters: log is needed to build settings and engine, and since
  // destruction runs backwards, the engine goes before the settings it holds by raw pointer.
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(log);
  std::shared_ptr<platform::ScriptedAdsSdk> sdk = std::make_shared<platform::ScriptedAdsSdk>();
  platform::Engine engine{log};
  PointerPresses presses;
  GameObject* screen = nullptr;
  GameObject* holdButton = nullptr;
  platform::Image* indicator = nullptr;
  Vec2 centre{0.0f};
};

TEST_F(HoldButtonPointer, HoldingTheButtonDownDrainsTheIndicatorBeforeItIsLetGo) {
  ASSERT_FLOAT_EQ(indicator->fillAmount(), 1.0f);
  ASSERT_TRUE(presses.down(engine, PointerPresses::kMouse, centre, kScreen));
  frames(10);
  // At 0.02 a frame, ten frames take the full indicator to about 0.8.
  EXPECT_LT(indicator->fillAmount(), 0.9f);  // still held
  const float whileHeld = indicator->fillAmount();

  presses.up(engine, PointerPresses::kMouse, centre, kScreen);  // one drain, not a second
  frames(10);
  // Ten more frames must take 0.2; a second drain started by the release would make it 0.4.
  EXPECT_NEAR(whileHeld - indicator->fillAmount(), 10 * 0.02f, 0.001f);
  // About 0.6 is left, which needs some 30 frames, so 60 leave room for the handover.
  frames(60);
  EXPECT_FALSE(screen->activeSelf());  // handed over to the loading screen
}

TEST_F(HoldButtonPointer, APressThatSlidesOffStillStartsTheDrain) {
  ASSERT_TRUE(presses.down(engine, PointerPresses::kMouse, centre, kScreen));
  // The release lands near the window's corner, away from the button, so the drain can only come
  // from the press.
  presses.up(engine, PointerPresses::kMouse, Vec2{20, 20}, kScreen);
  frames(5);
  EXPECT_LT(indicator->fillAmount(), 1.0f);
}

}  // namespace
}  // namespace vondra::app

#endif
