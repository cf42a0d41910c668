#pragma once

#include <string_view>

namespace vondra::platform {
class Component;
class GameObject;
}  // namespace vondra::platform

namespace vondra {

// Writes one debug-log line "<component type>: <line>", for a step the race components skip
// because something it needs is missing.
void raceLog(const platform::Component& owner, std::string_view line);

// Shows or hides `object`; an unset one logs "<field> is not set; step skipped" instead.
void setShownOrLog(const platform::Component& owner, platform::GameObject* object, bool shown,
                   std::string_view field);

}  // namespace vondra
