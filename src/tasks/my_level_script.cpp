/*
 * Moves shared stations onto a level's markers. Operations are reached by name in two ways:
 * through call(), which onStart uses for each list entry, and through the type information, where
 * the argument is text that marker() resolves to an object. Both use the kOperations table and end
 * in place(), which finds my_level_data on the hierarchy's root and copies the marker's pose. A
 * missing piece is logged and skipped, so the remaining entries still run.
 */
#include "tasks/my_level_script.h"

#include <array>
#include <string_view>

#include "platform/core/engine.h"
#include "tasks/my_level_data.h"

namespace vondra {

using platform::GameObject;

namespace {
using Operation = void (my_level_script::*)(GameObject*);

struct Named {
  const char* name;
  Operation operation;
};
// The one list of operation names. A new operation needs a row here and a larger array size;
// call() and staticType() then pick it up.
constexpr std::array<Named, 5> kOperations{{
    {"Set_washstation_pos", &my_level_script::Set_washstation_pos},
    {"Set_Destination_pos", &my_level_script::Set_Destination_pos},
    {"Set_Mud_pos", &my_level_script::Set_Mud_pos},
    {"Set_FuelStation_pos", &my_level_script::Set_FuelStation_pos},
    {"Set_WorkShop_pos", &my_level_script::Set_WorkShop_pos},
}};

// A script names the marker by its path from a scene root, or by the name of an active object.
GameObject* marker(const platform::Component& c, std::string_view path) {
  // The path is tried first, and the active-object name is the fallback. If neither matches,
  // place() receives null and logs it.
  if (GameObject* found = c.scene().findPath(path)) return found;
  return c.engine().find(path);
}

// An object without a parent is its own root.
GameObject& rootOf(GameObject& object) {
  GameObject* root = &object;
  while (root->parent() != nullptr) root = root->parent();
  return *root;
}

// Presents On_start as an array field of objects, exposing each entry's pos; target is handled
// only in remap.
struct PositionCallsField {
  static platform::FieldInfo make() {
    using S = my_level_script;
    platform::FieldInfo f;
    f.name = "On_start";
    f.isArray = true;
    f.size = [](const platform::Component& c) { return static_cast<const S&>(c).On_start.size(); };
    f.object = [](const platform::Component& c, std::size_t i) -> GameObject* {
      const auto& list = static_cast<const S&>(c).On_start;
      return i < list.size() ? list[i].pos : nullptr;
    };
    // Both references of an entry must be translated together, or a remapped script would keep
    // pointing at the old marker or target.
    f.remap = [](platform::Component& c, const platform::ReferenceMap& map) {
      for (auto& entry : static_cast<S&>(c).On_start) {
        if (entry.pos != nullptr) entry.pos = map.map(entry.pos);
        // The map returns a plain component, hence the checked cast; a result of another type
        // becomes null, which onStart logs and skips.
        if (entry.target != nullptr)
          entry.target = dynamic_cast<S*>(map.map(static_cast<platform::Component*>(entry.target)));
      }
    };
    return f;
  }
};
}  // namespace

const platform::TypeInfo& my_level_script::staticType() {
  static const platform::TypeInfo type = [] {
    platform::TypeInfo info = platform::TypeBuilder<my_level_script>("my_level_script").build();
    for (const Named& named : kOperations) {
      // Copied so that the stored lambda holds the member pointer itself.
      const Operation operation = named.operation;
      info.operations.push_back({named.name, platform::OperationInfo::Argument::Text,
                                 [operation](platform::Component& c, std::string_view argument) {
                                   auto& script = static_cast<my_level_script&>(c);
                                   (script.*operation)(marker(c, argument));
                                 }});
    }
    info.fields.push_back(PositionCallsField::make());
    return info;
  }();
  return type;
}

void my_level_script::onStart() {
  // Indexed, with the size read again on each pass, because an operation may change the list and
  // invalidate iterators.
  for (std::size_t i = 0; i < On_start.size(); ++i) {
    // A copy: an operation may change the list it came from.
    const PositionCall entry = On_start[i];
    if (entry.target == nullptr) {
      engine().log().write("my_level_script: On_start entry " + std::to_string(i) +
                           " has no target; skipped");
      continue;
    }
    // The target may be another script, in which case the station is looked up from that script's
    // root. An unknown name is logged by call(), and the loop goes on.
    entry.target->call(entry.operation, entry.pos);
  }
}

bool my_level_script::call(const std::string& operation, GameObject* pos) {
  for (const Named& named : kOperations) {
    if (operation != named.name) continue;
    (this->*named.operation)(pos);
    // True means the name was found; place() may still have skipped the move.
    return true;
  }
  engine().log().write("my_level_script: no position operation \"" + operation + "\"; skipped");
  return false;
}

void my_level_script::Set_washstation_pos(GameObject* pos) {
  place(&my_level_data::wash_station, "wash_station", "Set_washstation_pos", pos);
}
void my_level_script::Set_Destination_pos(GameObject* pos) {
  place(&my_level_data::final_Destination, "final_Destination", "Set_Destination_pos", pos);
}
void my_level_script::Set_Mud_pos(GameObject* pos) {
  place(&my_level_data::MudPosition, "MudPosition", "Set_Mud_pos", pos);
}
void my_level_script::Set_FuelStation_pos(GameObject* pos) {
  place(&my_level_data::FuelStation, "FuelStation", "Set_FuelStation_pos", pos);
}
void my_level_script::Set_WorkShop_pos(GameObject* pos) {
  place(&my_level_data::WorkShop, "WorkShop", "Set_WorkShop_pos", pos);
}

// Shared body of the five operations. The member pointer selects the station, and the two names
// serve only the log lines.
void my_level_script::place(Station station, const char* stationName, const char* operation,
                            GameObject* pos) {
  platform::DebugLog& log = engine().log();
  const std::string prefix = std::string("my_level_script: ") + operation + ": ";
  if (pos == nullptr) {
    log.write(prefix + "no position marker; skipped");
    return;
  }
  GameObject& root = rootOf(gameObject());
  auto* data = root.getComponent<my_level_data>();
  if (data == nullptr) {
    log.write(prefix + "no my_level_data on \"" + root.name + "\"; skipped");
    return;
  }
  // For Set_Mud_pos this reads data->MudPosition.
  GameObject* moved = data->*station;
  if (moved == nullptr) {
    log.write(prefix + "my_level_data." + stationName + " is not set; skipped");
    return;
  }
  // Only position and rotation are copied; the station's scale, parent and active state are not
  // touched.
  moved->transform().setPosition(pos->transform().position());
  moved->transform().setRotation(pos->transform().rotation());
}

}  // namespace vondra
