/*
 * Remembers when each notice text first appeared and turns those still young enough into strips
 * stacked down from the top of the screen, with update() run first because commands() measures age
 * against the time it stored.
 */
#include "app/ui_draw/store_notices.h"

#include <algorithm>
#include <utility>

namespace vondra::app {

void StoreNotices::update(const std::vector<std::string>& notices, double nowSeconds) {
  now_ = nowSeconds;
  std::vector<Shown> next;
  next.reserve(notices.size());
  for (const std::string& text : notices) {
    const auto known = std::find_if(current_.begin(), current_.end(),
                                    [&](const Shown& shown) { return shown.text == text; });
    // A text already listed keeps its first time, even after its strip has expired, so a notice
    // the store goes on reporting does not start again.
    next.push_back(known != current_.end() ? *known : Shown{text, nowSeconds});
  }
  current_ = std::move(next);
}

std::vector<DrawCommand> StoreNotices::commands(platform::Vec2 screenSize,
                                                const TextWidth& textWidth) const {
  std::vector<DrawCommand> out;
  const float lineHeight = screenSize.y * 0.055f;
  const float fontSize = lineHeight * 0.55f;
  const float width = std::min(screenSize.x * 0.9f, screenSize.y * 1.4f);
  float top = screenSize.y * 0.02f;
  for (const Shown& shown : current_) {
    if (now_ - shown.since >= kStoreNoticeSeconds) continue;
    ScreenRect strip{(screenSize.x - width) * 0.5f, top, width, lineHeight};
    DrawCommand text = textCommand(strip, shown.text, fontSize, platform::Color{1.0f});
    // A text the strip would break into lines (a long path) gets the room to keep its size.
    if (textWidth &&
        layoutText(strip, text.text, fontSize, text.alignment, textWidth).lines.size() > 1) {
      // At a screen height of 1000, lineHeight is 55 and fontSize 30.25: two lines need 60.5, so
      // the strip grows to about 88.
      strip.height = lineHeight + fontSize * 1.1f;
      text.rect = strip;
    }
    out.push_back(quadCommand(strip, platform::Color{0.08f, 0.08f, 0.1f, 0.85f}));
    out.push_back(outlineCommand(strip, platform::Color{0.95f, 0.75f, 0.2f, 1.0f}, 2.0f));
    out.push_back(std::move(text));
    top += strip.height + lineHeight * 0.15f;
  }
  return out;
}

}  // namespace vondra::app
