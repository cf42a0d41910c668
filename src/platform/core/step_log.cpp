/*
 * Builds the log lines for steps that cannot run and passes them to the log. The overloads taking
 * a component look up its engine's log and its type name, then hand over to the ones taking both
 * directly, so the wording is set in one place. Callers get a null or a plain return and carry on.
 * OneTimeLog adds a memory of the lines it has written.
 */
#include "platform/core/step_log.h"

#include <algorithm>
#include <string>

#include "platform/core/debug_log.h"
#include "platform/core/game_object.h"

namespace vondra::platform {

void logStep(DebugLog& log, std::string_view owner, std::string_view line) {
  log.write(std::string(owner) + ": " + std::string(line));
}

void logStep(const Component& owner, std::string_view line) {
  logStep(owner.engine().log(), owner.typeInfo().name, line);
}

void logSkipped(const Component& owner, std::string_view what) {
  logStep(owner, std::string(what) + "; step skipped");
}

void logUnset(DebugLog& log, std::string_view owner, std::string_view field) {
  logStep(log, owner, std::string(field) + " is not set; step skipped");
}

void logUnset(const Component& owner, std::string_view field) {
  logUnset(owner.engine().log(), owner.typeInfo().name, field);
}

void showOrLog(DebugLog& log, std::string_view owner, GameObject* object, bool shown,
               std::string_view field) {
  if (object == nullptr) {
    logUnset(log, owner, field);
    return;
  }
  object->setActive(shown);
}

void showOrLog(const Component& owner, GameObject* object, bool shown, std::string_view field) {
  showOrLog(owner.engine().log(), owner.typeInfo().name, object, shown, field);
}

GameObject* entryOrLog(DebugLog& log, std::string_view owner, const std::vector<GameObject*>& list,
                       int index, std::string_view field) {
  // With 3 entries, indices 0 to 2 pass; 3 logs "has no entry 3 (3 entries)" after the field's
  // name, and -1 is refused the same way.
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    logStep(log, owner,
            std::string(field) + " has no entry " + std::to_string(index) + " (" +
                std::to_string(list.size()) + " entries); step skipped");
    return nullptr;
  }
  GameObject* object = list[static_cast<std::size_t>(index)];
  // The index is valid but the slot is empty, so the line names the slot, such as "doors[2] is not
  // set", and null is returned.
  if (object == nullptr)
    logUnset(log, owner, std::string(field) + "[" + std::to_string(index) + "]");
  return object;
}

std::string notFoundLine(const Component& owner, std::string_view type, std::string_view name,
                         const GameObject* object) {
  return owner.typeInfo().name + ": no " + std::string(type) +
         (object == nullptr ? " (no active object named \"" : " on the object named \"") +
         std::string(name) + "\"); step skipped";
}

void OneTimeLog::write(DebugLog& log, const std::string& line) {
  // Lines are compared by their full text, so one containing a changing number counts as new for
  // every value and stays in the list.
  if (std::find(written_.begin(), written_.end(), line) != written_.end()) return;
  written_.push_back(line);
  log.write(line);
}

void OneTimeLog::write(const Component& owner, std::string_view line) {
  // The type name is part of the compared text: two components of one type share a single line,
  // while different types get one each.
  write(owner.engine().log(), owner.typeInfo().name + ": " + std::string(line));
}

}  // namespace vondra::platform
