#include "platform/core/step_log.h"

#include <string>

#include "platform/core/debug_log.h"
#include "platform/core/game_object.h"

namespace vondra::platform {

void logUnset(DebugLog& log, std::string_view owner, std::string_view field) {
  log.write(std::string(owner) + ": " + std::string(field) + " is not set; step skipped");
}

void showOrLog(DebugLog& log, std::string_view owner, GameObject* object, bool shown,
               std::string_view field) {
  if (object == nullptr) {
    logUnset(log, owner, field);
    return;
  }
  object->setActive(shown);
}

GameObject* entryOrLog(DebugLog& log, std::string_view owner, const std::vector<GameObject*>& list,
                       int index, std::string_view field) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    log.write(std::string(owner) + ": " + std::string(field) + " has no entry " +
              std::to_string(index) + " (" + std::to_string(list.size()) +
              " entries); step skipped");
    return nullptr;
  }
  GameObject* object = list[static_cast<std::size_t>(index)];
  if (object == nullptr)
    logUnset(log, owner, std::string(field) + "[" + std::to_string(index) + "]");
  return object;
}

}  // namespace vondra::platform
