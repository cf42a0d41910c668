#pragma once

#include <string_view>
#include <vector>

namespace vondra::platform {

class DebugLog;
class GameObject;

// A scene may leave a component's object references unset. The step that needs one is then
// skipped with a line naming the component (`owner`) and the field, and the game goes on.
void logUnset(DebugLog& log, std::string_view owner, std::string_view field);
// Shows or hides `object`; a missing one is logged as unset under `field` and skipped.
void showOrLog(DebugLog& log, std::string_view owner, GameObject* object, bool shown,
               std::string_view field);
// Entry `index` of `list` (named `field`), or null after one line saying why there is none.
GameObject* entryOrLog(DebugLog& log, std::string_view owner, const std::vector<GameObject*>& list,
                       int index, std::string_view field);

}  // namespace vondra::platform
