// Measures what a scene's interface shows, laid out at several window sizes with the interface
// font: each text set inside its own box at no less than half its size, inside the window's
// layout, over no other text, and no title or control under the strip where a banner shows. A
// page that calls up the medium rectangle is measured once for every place the ad manager can
// put it, its words and controls clear of it there.
#pragma once

#if defined(VONDRA_HAS_WINDOW)

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ads/ads_event_executor.h"
#include "ads/ads_manager.h"
#include "ads/beside_medium_rectangle.h"
#include "ads/big_banner.h"
#include "ads/laoding_ad.h"
#include "ads/show_medium_rectangle.h"
#include "app/ui_draw/ad_overlay.h"
#include "app/ui_draw/text_layout.h"
#include "app/ui_draw/ui_draw_list.h"
#include "app/ui_draw/ui_fonts.h"
#include "platform/ads/scripted_ads_sdk.h"
#include "platform/analytics/local_analytics.h"
#include "platform/core/engine.h"
#include "platform/io/asset_folders.h"
#include "platform/store/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_rect.h"
#include "scenes/build_list.h"

namespace vondra::app::layout_check {

using platform::GameObject;
using platform::Vec2;
constexpr float kFrame = 1.0f / 60.0f;

struct Window {
  const char* name;
  Vec2 size;
};
// The reference size, a small window, a wide one and a squarer one.
inline const Window kWindows[] = {{"1280x720", {1280.0f, 720.0f}},
                                  {"640x360", {640.0f, 360.0f}},
                                  {"2560x1080", {2560.0f, 1080.0f}},
                                  {"1024x768", {1024.0f, 768.0f}}};

// Every place of the medium rectangle: the four corners the manager's setting names, and the
// middle it takes for any other value.
struct RectanglePlace {
  const char* name;
  MediumAdsPosition setting;
};
inline const RectanglePlace kRectanglePlaces[] = {{"top left", MediumAdsPosition::TopLeft},
                                                  {"top right", MediumAdsPosition::TopRight},
                                                  {"bottom left", MediumAdsPosition::BottomLeft},
                                                  {"bottom right", MediumAdsPosition::BottomRight},
                                                  {"middle", static_cast<MediumAdsPosition>(4)}};

inline bool overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

inline std::string describe(const ScreenRect& r) {
  std::ostringstream out;
  out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
  return out.str();
}

inline std::string pathOf(const GameObject& object) {
  std::string path = object.name;
  for (const GameObject* up = object.parent(); up != nullptr; up = up->parent())
    path = up->name + "/" + path;
  return path;
}

// Every place a top banner can take: adaptive and smart across the window, the standard size
// in the middle and in both corners.
inline std::vector<ScreenRect> bannerStrip(Vec2 screen) {
  using platform::AdPosition;
  using platform::AdSize;
  return {
      bannerRect(AdSize::landscapeAnchoredAdaptive(AdSize::kFullWidth), AdPosition::Top, screen),
      bannerRect(AdSize::smartBanner(), AdPosition::Top, screen),
      bannerRect(AdSize::banner(), AdPosition::Top, screen),
      bannerRect(AdSize::banner(), AdPosition::TopLeft, screen),
      bannerRect(AdSize::banner(), AdPosition::TopRight, screen)};
}

inline bool inside(const ScreenRect& inner, const ScreenRect& outer) {
  return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
         inner.x + inner.width <= outer.x + outer.width + 0.5f &&
         inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

// The plate or button a text is printed on: its nearest holder with a picture of its own that
// does not cover the whole window (a shaded screen behind a card is no plate).
inline const GameObject* plateOf(const GameObject& text, Vec2 screen, const ScreenRect& layout) {
  for (const GameObject* up = text.parent(); up != nullptr; up = up->parent()) {
    if (up->getComponent<platform::Image>() == nullptr) continue;
    const ScreenRect rect = platform::screenRectOf(*up, screen);
    if (rect.width >= layout.width - 1.0f && rect.height >= layout.height - 1.0f) return nullptr;
    return up;
  }
  return nullptr;
}

inline bool within(const GameObject& object, const GameObject* holder) {
  for (const GameObject* up = &object; up != nullptr; up = up->parent())
    if (up == holder) return true;
  return false;
}

inline bool mustStayClearOfBanners(const GameObject& object) {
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

// The real scenes on an engine with in-memory settings and scripted ads, and the checks on
// whatever their canvases show.
class PageLayout : public ::testing::Test {
 protected:
  PageLayout() {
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

  // Notes which objects of the scene are shown as built, for showOnly to go back to.
  void rememberAsBuilt() {
    asBuilt_.clear();
    std::vector<GameObject*> open = engine.activeScene().roots();
    while (!open.empty()) {
      GameObject* object = open.back();
      open.pop_back();
      asBuilt_.emplace_back(object->handle(), object->activeSelf());
      open.insert(open.end(), object->children().begin(), object->children().end());
    }
  }

  // Shows exactly the named objects: the scene goes back to how it was built (when noted), every
  // other child of every canvas is hidden, and each named object is shown with the objects it
  // sits in.
  void showOnly(const std::vector<std::string>& paths) {
    for (const auto& [handle, active] : asBuilt_)
      if (GameObject* object = handle.get()) object->setActive(active);
    for (GameObject* root : engine.activeScene().roots())
      if (root->getComponent<platform::Canvas>() != nullptr)
        for (GameObject* child : root->children()) child->setActive(false);
    for (const std::string& path : paths)
      if (GameObject* object = at(path))
        for (GameObject* up = object; up != nullptr; up = up->parent()) up->setActive(true);
    engine.frame(kFrame);
  }

  // Whether `object` belongs to a panel that calls up the medium rectangle.
  static bool onAPanelWithTheRectangle(const GameObject& object) {
    for (const GameObject* up = &object; up != nullptr; up = up->parent())
      if (up->getComponent<ShowMediumRectangle>() != nullptr ||
          up->getComponent<LaodingAd>() != nullptr || up->getComponent<bigbanner>() != nullptr)
        return true;
    return false;
  }

  // Whether a panel shown calls up the medium rectangle.
  bool callsUpMediumRectangle() const {
    return engine.findObjectOfType<ShowMediumRectangle>() != nullptr ||
           engine.findObjectOfType<LaodingAd>() != nullptr ||
           engine.findObjectOfType<bigbanner>() != nullptr;
  }

  // Measures the shown page at every window size; a page that calls up the medium rectangle
  // at every place of it, laid out again for each as the panel is when it is shown.
  void measure(const std::string& page) {
    if (!callsUpMediumRectangle()) {
      measureAt(page, std::nullopt);
      return;
    }
    AdsManager* manager = AdsManager::Instance;
    ASSERT_NE(manager, nullptr) << page << " calls up the medium rectangle without an ad manager";
    MediumAdsPosition& setting = manager->adUnits.mediumRectangleIds.MediumRectanglePosition;
    const MediumAdsPosition before = setting;
    for (const RectanglePlace& place : kRectanglePlaces) {
      setting = place.setting;
      for (BesideMediumRectangle* panel : engine.componentsOf<BesideMediumRectangle>())
        if (panel->gameObject().activeInHierarchy()) panel->arrange();
      measureAt(page + ", the medium rectangle " + place.name, manager->mediumRectanglePlace());
    }
    setting = before;
    for (BesideMediumRectangle* panel : engine.componentsOf<BesideMediumRectangle>())
      if (panel->gameObject().activeInHierarchy()) panel->arrange();
  }

  void measureAt(const std::string& page, std::optional<platform::AdPosition> rectangle) {
    for (const Window& window : kWindows) {
      SCOPED_TRACE(page + " at " + window.name);
      const platform::CanvasScale scale = platform::canvasScale(window.size);
      const ScreenRect layout{scale.offset.x, scale.offset.y,
                              platform::kReferenceWidth * scale.factor,
                              platform::kReferenceHeight * scale.factor};
      const std::vector<ScreenRect> banners = bannerStrip(window.size);
      // A panel that calls up the medium rectangle keeps its words and controls clear of it, so
      // a click always reaches the control the player sees. (What stays up under the panel, as
      // the HUD row, may lie under it.)
      std::vector<ScreenRect> rectangles;
      if (rectangle)
        rectangles.push_back(
            bannerRect(platform::AdSize::mediumRectangle(), *rectangle, window.size));
      struct Inked {
        const GameObject* object;
        ScreenRect ink;
      };
      std::vector<Inked> inks;
      int texts = 0;
      std::vector<const GameObject*> buttons;
      std::vector<const DrawCommand*> textCommands;
      const std::vector<DrawCommand> commands = buildUiDrawList(engine, window.size, UiLook{});
      for (const DrawCommand& command : commands) {
        if (command.object == nullptr) continue;
        const std::string path = pathOf(*command.object);
        if (mustStayClearOfBanners(*command.object)) {
          const ScreenRect rect = platform::screenRectOf(*command.object, window.size);
          for (const ScreenRect& banner : banners)
            EXPECT_FALSE(overlap(rect, banner))
                << path << " " << describe(rect) << " under a banner at " << describe(banner);
          for (const ScreenRect& ad : rectangles)
            EXPECT_FALSE(onAPanelWithTheRectangle(*command.object) && overlap(rect, ad))
                << path << " " << describe(rect) << " under the medium rectangle at "
                << describe(ad);
        }
        if (command.object->getComponent<platform::Button>() != nullptr &&
            std::find(buttons.begin(), buttons.end(), command.object) == buttons.end())
          buttons.push_back(command.object);
        if (command.kind == DrawCommand::Kind::Text) textCommands.push_back(&command);
      }
      // What each text is printed on: the pictures and plates drawn before it, solid enough to
      // read white words on over a bright road or sky.
      const auto backed = [&commands](const DrawCommand& text, const ScreenRect& ink) {
        for (const DrawCommand& under : commands) {
          if (&under == &text) return false;
          if (under.kind == DrawCommand::Kind::Quad && under.color.a >= 0.5f &&
              inside(ink, under.rect))
            return true;
        }
        return false;
      };
      for (const DrawCommand* text : textCommands) {
        const DrawCommand& command = *text;
        const std::string path = pathOf(*command.object);
        ++texts;
        const TextLayout set = layoutText(command.rect, command.text, command.fontSize,
                                          command.alignment, font.width());
        EXPECT_TRUE(set.fits) << path << " \"" << command.text << "\" does not fit "
                              << describe(command.rect) << " at " << command.fontSize << " px";
        const GameObject* plate = plateOf(*command.object, window.size, layout);
        for (const PlacedLine& line : set.lines) {
          const ScreenRect& ink = line.ink;
          EXPECT_TRUE(inside(ink, layout))
              << path << " \"" << line.text << "\" " << describe(ink) << " leaves the window";
          // A word set in a box on its plate stays on it (a name beside a gauge is not on it).
          if (plate != nullptr && !line.text.empty() &&
              inside(command.rect, platform::screenRectOf(*plate, window.size))) {
            const ScreenRect rect = platform::screenRectOf(*plate, window.size);
            EXPECT_TRUE(inside(ink, rect)) << path << " \"" << line.text << "\" " << describe(ink)
                                           << " runs off its plate " << describe(rect);
          }
          EXPECT_TRUE(line.text.empty() || backed(command, ink))
              << path << " \"" << line.text << "\" " << describe(ink)
              << " is printed on nothing: it is lost over whatever the view shows behind it";
          for (const ScreenRect& ad : rectangles)
            EXPECT_FALSE(!line.text.empty() && onAPanelWithTheRectangle(*command.object) &&
                         overlap(ink, ad))
                << path << " \"" << line.text << "\" under the medium rectangle at "
                << describe(ad);
          for (const Inked& other : inks)
            EXPECT_FALSE(other.object != command.object && overlap(other.ink, ink))
                << path << " \"" << line.text << "\" runs into " << pathOf(*other.object);
          // A word over a button it is not part of reads as the button's, or hides it; one set
          // wholly on a button's face (a price in its pocket) is meant to be read with it.
          for (const GameObject* button : buttons) {
            const ScreenRect face = platform::screenRectOf(*button, window.size);
            EXPECT_FALSE(!line.text.empty() && !within(*command.object, button) &&
                         !inside(command.rect, face) && overlap(ink, face))
                << path << " \"" << line.text << "\" lies over the button " << pathOf(*button);
          }
          if (!line.text.empty()) inks.push_back({command.object, ink});
        }
      }
      EXPECT_GT(texts, 0) << "nothing to read on the page";
    }
  }

  InterfaceFont font;
  platform::DebugLog log;
  std::unique_ptr<platform::Settings> settings = platform::Settings::inMemory(log);
  std::shared_ptr<platform::ScriptedAdsSdk> sdk = std::make_shared<platform::ScriptedAdsSdk>();
  std::shared_ptr<platform::LocalAnalytics> analytics =
      std::make_shared<platform::LocalAnalytics>(std::filesystem::path{});
  platform::Engine engine{log};

 private:
  std::vector<std::pair<platform::Handle<GameObject>, bool>> asBuilt_;
};

}  // namespace vondra::app::layout_check

#endif
