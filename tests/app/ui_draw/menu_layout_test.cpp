// Every page of the menu and of the start-up scene, laid out at several window sizes and
// measured with the interface font: each text set inside its own box at no less than half its
// size, inside the window's layout, over no other text, and no title or control under the strip
// where a banner shows.
#if defined(VONDRA_HAS_WINDOW)

#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "ads/ads_event_executor.h"
#include "app/ui_draw/ad_overlay.h"
#include "app/ui_draw/text_layout.h"
#include "app/ui_draw/ui_draw_list.h"
#include "app/ui_draw/ui_fonts.h"
#include "menu/ui_manager.h"
#include "platform/ads/scripted_ads_sdk.h"
#include "platform/analytics/local_analytics.h"
#include "platform/core/engine.h"
#include "platform/io/asset_folders.h"
#include "platform/store/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_rect.h"
#include "scenes/build_list.h"
#include "state/stored_keys.h"

namespace vondra::app {
namespace {

using platform::GameObject;
using platform::Vec2;
constexpr float kFrame = 1.0f / 60.0f;

struct Window {
  const char* name;
  Vec2 size;
};
// The reference size, a small window, a wide one and a squarer one.
const Window kWindows[] = {{"1280x720", {1280.0f, 720.0f}},
                           {"640x360", {640.0f, 360.0f}},
                           {"2560x1080", {2560.0f, 1080.0f}},
                           {"1024x768", {1024.0f, 768.0f}}};

bool overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string describe(const ScreenRect& r) {
  std::ostringstream out;
  out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
  return out.str();
}

std::string pathOf(const GameObject& object) {
  std::string path = object.name;
  for (const GameObject* up = object.parent(); up != nullptr; up = up->parent())
    path = up->name + "/" + path;
  return path;
}

// Every place a top banner can take: adaptive and smart across the window, the standard size
// in the middle and in both corners.
std::vector<ScreenRect> bannerStrip(Vec2 screen) {
  using platform::AdPosition;
  using platform::AdSize;
  return {
      bannerRect(AdSize::landscapeAnchoredAdaptive(AdSize::kFullWidth), AdPosition::Top, screen),
      bannerRect(AdSize::smartBanner(), AdPosition::Top, screen),
      bannerRect(AdSize::banner(), AdPosition::Top, screen),
      bannerRect(AdSize::banner(), AdPosition::TopLeft, screen),
      bannerRect(AdSize::banner(), AdPosition::TopRight, screen)};
}

bool mustStayClearOfBanners(const GameObject& object) {
  if (object.getComponent<platform::Button>() != nullptr ||
      object.getComponent<platform::Toggle>() != nullptr)
    return true;
  return object.name == "Title" || object.name == "Sign";
}

// The interface font, as the window bakes it, to measure with.
class InterfaceFont {
 public:
  InterfaceFont() {
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    fonts_.build(atlas, 1.0f, kInterfaceFontPath);
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
  }
  ~InterfaceFont() { ImGui::DestroyContext(context_); }
  InterfaceFont(const InterfaceFont&) = delete;
  InterfaceFont& operator=(const InterfaceFont&) = delete;

  TextWidth width() const {
    return [this](std::string_view text, float size) { return textWidthIn(fonts_, text, size); };
  }

 private:
  ImGuiContext* context_ = nullptr;
  UiFonts fonts_;
};

class MenuLayout : public ::testing::Test {
 protected:
  MenuLayout() {
    std::lock_guard<std::mutex> lock(AdsEventExecutor::adEventsQueueLock);
    AdsEventExecutor::adEventsQueue.clear();
    AdsEventExecutor::adEventsQueueEmpty = true;
  }
  void SetUp() override {
    engine.setSettings(settings.get());
    engine.provide<platform::AnalyticsService>(analytics);
    engine.provide<platform::AdsSdk>(sdk);
    engine.service<platform::AssetFolders>().streamingAssets =
        std::filesystem::path(VONDRA_ASSETS_DIR) / "StreamingAssets";
    engine.setBuildList(scenes::buildList());
  }

  GameObject* at(const std::string& path) {
    GameObject* object = engine.activeScene().findPath(path);
    if (object == nullptr) ADD_FAILURE() << "no " << path;
    return object;
  }

  // Shows exactly the named panels: every other child of every canvas is hidden.
  void showOnly(const std::vector<std::string>& paths) {
    for (GameObject* root : engine.activeScene().roots())
      if (root->getComponent<platform::Canvas>() != nullptr)
        for (GameObject* child : root->children()) child->setActive(false);
    for (const std::string& path : paths)
      if (GameObject* object = at(path)) object->setActive(true);
    engine.frame(kFrame);
  }

  // Measures the shown page at every window size.
  void measure(const std::string& page) {
    for (const Window& window : kWindows) {
      SCOPED_TRACE(page + " at " + window.name);
      const platform::CanvasScale scale = platform::canvasScale(window.size);
      const ScreenRect layout{scale.offset.x, scale.offset.y,
                              platform::kReferenceWidth * scale.factor,
                              platform::kReferenceHeight * scale.factor};
      const std::vector<ScreenRect> banners = bannerStrip(window.size);
      struct Inked {
        const GameObject* object;
        ScreenRect ink;
      };
      std::vector<Inked> inks;
      int texts = 0;
      for (const DrawCommand& command : buildUiDrawList(engine, window.size, UiLook{})) {
        if (command.object == nullptr) continue;
        const std::string path = pathOf(*command.object);
        if (mustStayClearOfBanners(*command.object)) {
          const ScreenRect rect = platform::screenRectOf(*command.object, window.size);
          for (const ScreenRect& banner : banners)
            EXPECT_FALSE(overlap(rect, banner))
                << path << " " << describe(rect) << " under a banner at " << describe(banner);
        }
        if (command.kind != DrawCommand::Kind::Text) continue;
        ++texts;
        const TextLayout set = layoutText(command.rect, command.text, command.fontSize,
                                          command.alignment, font.width());
        EXPECT_TRUE(set.fits) << path << " \"" << command.text << "\" does not fit "
                              << describe(command.rect) << " at " << command.fontSize << " px";
        for (const PlacedLine& line : set.lines) {
          const ScreenRect& ink = line.ink;
          EXPECT_TRUE(ink.x >= layout.x - 0.5f && ink.y >= layout.y - 0.5f &&
                      ink.x + ink.width <= layout.x + layout.width + 0.5f &&
                      ink.y + ink.height <= layout.y + layout.height + 0.5f)
              << path << " \"" << line.text << "\" " << describe(ink) << " leaves the window";
          for (const Inked& other : inks)
            EXPECT_FALSE(other.object != command.object && overlap(other.ink, ink))
                << path << " \"" << line.text << "\" runs into " << pathOf(*other.object);
          if (!line.text.empty()) inks.push_back({command.object, ink});
        }
      }
      EXPECT_GT(texts, 0) << "nothing to read on the page";
    }
  }

  void startMenu() {
    engine.loadSceneNow(1);
    manager = engine.findObjectOfType<UI_Manager>();
    ASSERT_NE(manager, nullptr);
    engine.frame(kFrame);
  }

  InterfaceFont font;
  platform::DebugLog log;
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(log);
  std::shared_ptr<platform::ScriptedAdsSdk> sdk = std::make_shared<platform::ScriptedAdsSdk>();
  std::shared_ptr<platform::LocalAnalytics> analytics =
      std::make_shared<platform::LocalAnalytics>(std::filesystem::path{});
  platform::Engine engine{log};
  UI_Manager* manager = nullptr;
};

TEST_F(MenuLayout, TheStartUpPagesFitTheirBoxesBelowTheBannerStrip) {
  engine.loadSceneNow(0);
  for (int i = 0; i < 30; ++i) engine.frame(kFrame);  // the pictures load
  const struct {
    const char* page;
    const char* panel;
  } pages[] = {{"consent page", "Canvas/consentad_untickpanel"},
               {"ticked consent page", "Canvas/consenttad_tickpanel"},
               {"splash", "Canvas/UserSplash"}};
  for (const auto& page : pages) {
    showOnly({page.panel});
    measure(page.page);
  }
}

TEST_F(MenuLayout, TheMenuFirstScreensFitTheirBoxesBelowTheBannerStrip) {
  startMenu();
  const struct {
    const char* page;
    std::vector<std::string> panels;
  } pages[] = {{"hold to start", {"IntroCanvas/HoldToStart"}},
               {"start loading", {"IntroCanvas/StartLoading"}},
               {"engine start", {"Canvas/EngineStart", "Canvas/CoinBar"}},
               {"main panel", {"Canvas/MainMenu", "Canvas/CoinBar"}},
               {"loading after Play", {"OverlayCanvas/SimpleLoading"}},
               {"loading panel", {"OverlayCanvas/LoadingPanel"}},
               {"mode loading", {"OverlayCanvas/ModeLoading"}}};
  for (const auto& page : pages) {
    showOnly(page.panels);
    measure(page.page);
  }
}

TEST_F(MenuLayout, TheShowroomFitsOnEveryCarOwnedOrNot) {
  settings->setInt(keys::Score, 123456);  // the longest balance the bar must hold
  startMenu();
  for (std::size_t car = 0; car < manager->Cars.size(); ++car) {
    showOnly({"Canvas/CarsSelection", "Canvas/CoinBar"});
    measure("showroom on car " + std::to_string(car) + (car == 0 ? " (owned)" : " (locked)"));
    manager->Next();
  }
  showOnly({"Canvas/CarsSelection", "Canvas/CoinBar", "OverlayCanvas/NotEnoughCoins"});
  measure("not enough coins");
}

TEST_F(MenuLayout, TheModeSelectionControlsAndEveryModesLevelsFit) {
  startMenu();
  showOnly({"Canvas/ModeSelection", "Canvas/CoinBar"});
  manager->ModeSelection->findChild("Start")->setActive(true);
  measure("mode selection");
  showOnly({"Canvas/ControlsPanel", "Canvas/CoinBar"});
  measure("controls");
  const struct {
    std::string_view mode;
    void (UI_Manager::*locker)();
  } modes[] = {{keys::ModeWash, &UI_Manager::WashLocker},
               {keys::ModeStunt, &UI_Manager::StuntLocker},
               {keys::ModeParking, &UI_Manager::ParkLocker},
               {keys::ModeRace, &UI_Manager::StuntLocker}};
  for (const auto& mode : modes) {
    settings->setString(keys::Mode, mode.mode);
    (manager->*mode.locker)();
    showOnly({"Canvas/LevelSelection", "Canvas/CoinBar"});
    manager->nextbtn->setActive(true);
    measure(std::string(mode.mode) + " levels");
  }
}

TEST_F(MenuLayout, TheLevelSelectionNamesEachModeOnItsSign) {
  startMenu();
  std::vector<std::string> titles;
  for (std::string_view mode :
       {keys::ModeWash, keys::ModeStunt, keys::ModeParking, keys::ModeRace}) {
    settings->setString(keys::Mode, mode);
    showOnly({"Canvas/LevelSelection"});
    GameObject* sign = at("Canvas/LevelSelection/Sign/Title");
    ASSERT_NE(sign, nullptr);
    const std::string title = sign->getComponent<platform::Text>()->text;
    EXPECT_NE(title.find(mode == keys::ModeWash ? "Wash" : std::string(mode)), std::string::npos)
        << title;
    for (const std::string& seen : titles) EXPECT_NE(seen, title);
    titles.push_back(title);
  }
}

}  // namespace
}  // namespace vondra::app

#endif
