#include "app/game_session.h"
#include "app/scenario/command.h"
#include "app/scenario/scripted_pointer.h"

namespace vondra::app::scenario {

bool ScenarioContext::runFrames(std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i) {
    // As the window does: the held controls are fed just before the frame reads them.
    platform::Engine& engine = session.engine();
    engine.service<ScriptedPointer>().feedDrivingControls(engine);
    if (!session.runFrames(1)) return false;
  }
  return true;
}

}  // namespace vondra::app::scenario
