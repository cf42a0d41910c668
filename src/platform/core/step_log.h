#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"

namespace vondra::platform {

class DebugLog;
class GameObject;

// A scene may leave a component's references unset, or an object it looks up by name may be
// missing. The step that needs one is then skipped with one line naming the component (`owner`)
// and what was missing, and the game goes on. Every such line is written here, so they all read
// "<component>: <what>".

// "<owner>: <line>".
void logStep(DebugLog& log, std::string_view owner, std::string_view line);
void logStep(const Component& owner, std::string_view line);
// "<owner>: <what>; step skipped".
void logSkipped(const Component& owner, std::string_view what);
// "<owner>: <field> is not set; step skipped".
void logUnset(DebugLog& log, std::string_view owner, std::string_view field);
void logUnset(const Component& owner, std::string_view field);
// Shows or hides `object`; a missing one is logged as unset under `field` and skipped.
void showOrLog(DebugLog& log, std::string_view owner, GameObject* object, bool shown,
               std::string_view field);
void showOrLog(const Component& owner, GameObject* object, bool shown, std::string_view field);
// Entry `index` of `list` (named `field`), or null after one line saying why there is none.
GameObject* entryOrLog(DebugLog& log, std::string_view owner, const std::vector<GameObject*>& list,
                       int index, std::string_view field);

// The line findOrLog writes when the active object named `name` has no `type` (`object` null:
// there is no such object).
std::string notFoundLine(const Component& owner, std::string_view type, std::string_view name,
                         const GameObject* object);

// The component of type T on the active object named `name` (T found in its children as well
// when `inChildren`), or null after one log line.
template <class T>
T* findOrLog(const Component& owner, std::string_view name, bool inChildren = false) {
  GameObject* object = owner.engine().find(name);
  T* found = nullptr;
  if (object != nullptr)
    found = inChildren ? object->getComponentInChildren<T>() : object->getComponent<T>();
  if (found == nullptr)
    owner.engine().log().write(notFoundLine(owner, T::staticType().name, name, object));
  return found;
}

// Says each distinct line once: a per-frame step meets the same missing reference every frame,
// and one line says all there is to say.
class OneTimeLog {
 public:
  void write(DebugLog& log, const std::string& line);
  // "<owner>: <line>", once.
  void write(const Component& owner, std::string_view line);

 private:
  std::vector<std::string> written_;
};

}  // namespace vondra::platform
