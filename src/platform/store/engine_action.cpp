// One call into the game, for the store's check that each player action saves in one commit.

#include <string>

#include "platform/core/engine.h"
#include "platform/store/settings.h"

namespace vondra::platform {

void Engine::Action::begin(bool ownAction) {
  settings_->beginAction(ownAction);
}

void Engine::Action::end() {
  if (settings_->closeAction()) reportSplit();
}

void Engine::Action::reportSplit() {
  std::string who = component_ != nullptr ? component_->typeInfo().name + "." : std::string();
  who += what_;
  // Destruction waits for the end of the frame, so the component is still there.
  if (component_ != nullptr) who += " on \"" + component_->gameObject().name + "\"";
  settings_->reportSplitAction(who);
}

}  // namespace vondra::platform
