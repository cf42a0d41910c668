#include "menu/desktop_back.h"

#include <array>
#include <string_view>

#include "menu/quit_prompt.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/ui_rect.h"

namespace vondra {

namespace {

using platform::GameObject;

// The controls that step back, the nearer step first: a question or panel over the game
// closes before the game under it pauses.
constexpr std::array<std::string_view, 5> kBackControls = {"No", "Resume", "Close", "Back",
                                                           "Pause"};

// The player could press it now: a usable button whose centre no other control covers.
bool pressable(const platform::Engine& engine, GameObject& object) {
  const platform::Vec2 screen{platform::kReferenceWidth, platform::kReferenceHeight};
  const auto rect = platform::screenRectOf(object, screen);
  const platform::Vec2 centre{rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
  return platform::hitTest(engine, centre, screen) == &object;
}

}  // namespace

const platform::TypeInfo& DesktopBack::staticType() {
  static const platform::TypeInfo type = platform::TypeBuilder<DesktopBack>("DesktopBack").build();
  return type;
}

void DesktopBack::onCreate() {
  if (instance_ == nullptr) instance_ = this;
}

void DesktopBack::onDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void DesktopBack::onUpdate() {
  if (instance_ != this || !engine().input().keyDown(platform::Key::Escape)) return;
  stepBack(engine());
}

bool DesktopBack::stepBack(platform::Engine& engine) {
  const std::vector<GameObject*> drawn = platform::uiDrawOrder(engine);
  for (const std::string_view name : kBackControls) {
    // The top-most first: a panel drawn over another is the one in front of the player.
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
      GameObject& object = **it;
      if (object.name != name) continue;
      auto* button = object.getComponent<platform::Button>();
      if (button == nullptr || !pressable(engine, object)) continue;
      engine.log().write("DesktopBack: Escape pressed " + object.name);
      button->press();
      return true;
    }
  }
  if (auto* prompt = engine.findObjectOfType<QuitPrompt>(); prompt != nullptr && prompt->ask())
    return true;
  return false;
}

}  // namespace vondra
