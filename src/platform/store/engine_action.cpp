// One call into the game, for the store's check that each player action saves in one commit.

#include <string>

#include "platform/core/engine.h"
#include "platform/store/settings.h"

namespace vondra::platform {

void Engine::setSettings(Settings* settings) {
  settings_ = settings;
  actions_ = settings != nullptr ? &settings->actions() : nullptr;
}

void Engine::Action::reportSplit() {
  std::string who = component_ != nullptr ? component_->typeInfo().name + "." : std::string();
  who += what_;
  // Destruction waits for the end of the frame, so the component is still there.
  if (component_ != nullptr) who += " on \"" + component_->gameObject().name + "\"";
  ledger_->store().reportSplitAction(who);
}

}  // namespace vondra::platform
