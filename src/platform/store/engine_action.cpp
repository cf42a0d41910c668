// One call into the game, for the store's check that each player action saves in one commit.

#include <string>

#include "platform/core/engine.h"
#include "platform/store/settings.h"

namespace vondra::platform {

Engine::Action::Action(const Engine& engine, const Component* component, const char* what,
                       bool ownAction)
    : settings_(engine.closing_ ? nullptr : engine.settings_), component_(component), what_(what) {
  if (settings_ != nullptr) settings_->beginAction(ownAction);
}

Engine::Action::~Action() {
  if (settings_ == nullptr) return;
  settings_->endAction([this] {
    std::string who = component_ != nullptr ? component_->typeInfo().name + "." : std::string();
    who += what_;
    // Destruction waits for the end of the frame, so the component is still there.
    if (component_ != nullptr) who += " on \"" + component_->gameObject().name + "\"";
    return who;
  });
}

}  // namespace vondra::platform
