// The start-up scene's splash as the window draws it: the picture in its own colours, not
// tinted by the dark colour its panel shows before the picture arrives.
#if defined(VONDRA_HAS_WINDOW)

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "ads/ads_event_executor.h"
#include "app/ui_draw/ui_draw_list.h"
#include "platform/ads/scripted_ads_sdk.h"
#include "platform/core/engine.h"
#include "platform/io/asset_folders.h"
#include "platform/render/texture.h"
#include "platform/store/settings.h"
#include "platform/ui/image.h"
#include "scenes/startup_scene.h"
#include "scenes/widgets/ui_builder.h"
#include "state/stored_keys.h"

namespace vondra::app {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec2;

constexpr float kFrame = 1.0f / 60.0f;
const Vec2 kScreen{1280, 720};

// The colour a textured command puts on the screen at texture point (u, v): the texel times
// the command's colour.
Color drawnAt(const DrawCommand& command, float u, float v) {
  const platform::Texture& texture = *command.texture;
  const int x = std::min(texture.width() - 1, static_cast<int>(u * texture.width()));
  const int y = std::min(texture.height() - 1, static_cast<int>(v * texture.height()));
  const int channels =
      static_cast<int>(texture.pixels().size()) / (texture.width() * texture.height());
  const auto* texel =
      &texture.pixels()[static_cast<std::size_t>((y * texture.width() + x) * channels)];
  const Color own{texel[0] / 255.0f, texel[1] / 255.0f, texel[2] / 255.0f, 1.0f};
  return own * command.color;
}

Color ownAt(const DrawCommand& command, float u, float v) {
  DrawCommand untinted = command;
  untinted.color = Color{1.0f};
  return drawnAt(untinted, u, v);
}

TEST(StartupFrame, TheSplashPictureIsDrawnInItsOwnColours) {
  {
    std::lock_guard<std::mutex> lock(AdsEventExecutor::adEventsQueueLock);
    AdsEventExecutor::adEventsQueue.clear();
    AdsEventExecutor::adEventsQueueEmpty = true;
  }
  platform::DebugLog log;
  auto settings = platform::Settings::inMemory(log);
  settings->setInt(keys::ConsentAd, 1);  // a later run: straight to the splash
  platform::Engine engine{log};
  engine.setSettings(settings.get());
  engine.provide<platform::AdsSdk>(std::make_shared<platform::ScriptedAdsSdk>());
  engine.service<platform::AssetFolders>().streamingAssets =
      std::filesystem::path(VONDRA_ASSETS_DIR) / "StreamingAssets";
  engine.loadSceneNow("Startup", scenes::buildStartupScene);

  GameObject* splash = engine.activeScene().findPath("Canvas/UserSplash");
  ASSERT_NE(splash, nullptr);
  auto* image = splash->getComponent<platform::Image>();
  ASSERT_NE(image, nullptr);
  for (int i = 0; i < 120 && image->sprite == nullptr; ++i) engine.frame(kFrame);
  ASSERT_NE(image->sprite, nullptr) << "the splash picture did not load";

  // The frame's picture of the splash: the textured command that covers the screen's centre.
  const std::vector<DrawCommand> frame = buildUiDrawList(engine, kScreen, UiLook{});
  const DrawCommand* picture = nullptr;
  for (const DrawCommand& command : frame)
    if (command.object == splash && command.texture != nullptr) picture = &command;
  ASSERT_NE(picture, nullptr) << "the splash is not drawn with its picture";
  // The whole picture in its own shape, on the page below the strip a banner takes.
  EXPECT_NEAR(picture->rect.width / picture->rect.height, 1024.0f / 576.0f, 0.01f);
  EXPECT_NEAR(picture->rect.y + picture->rect.height, kScreen.y, 1.0f);
  EXPECT_GE(picture->rect.y, scenes::kBannerStripHeight - 1.0f);

  int colouredPoints = 0;
  for (const Vec2 at : {Vec2{0.5f, 0.5f}, Vec2{0.25f, 0.3f}, Vec2{0.75f, 0.7f}, Vec2{0.1f, 0.9f}}) {
    const Color drawn = drawnAt(*picture, at.x, at.y);
    const Color own = ownAt(*picture, at.x, at.y);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(drawn[c], own[c], 1.0f / 255.0f)
          << "channel " << c << " at " << at.x << "," << at.y;
    if (own.r + own.g + own.b > 0.3f) ++colouredPoints;
  }
  EXPECT_GT(colouredPoints, 0);  // the picture has light parts that a dark tint would lose
}

}  // namespace
}  // namespace vondra::app

#endif
