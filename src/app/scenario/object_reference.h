#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vondra::platform {
class Component;
class Engine;
class GameObject;
}  // namespace vondra::platform

namespace vondra::app::scenario {

// "Type", "Type#k", "Type.member", "Type#k.member", "Type.member[i]".
struct ComponentReference {
  std::string type;
  std::optional<std::size_t> ordinal;  // #k: the k-th instance in creation order, from 0
  std::optional<std::string> member;   // a field or an operation
  std::optional<std::size_t> index;    // [i] after a field
};

// Parses the component form; nothing when `text` is not one.
std::optional<ComponentReference> parseComponentReference(std::string_view text);

struct ComponentLookup {
  platform::Component* component = nullptr;
  std::string problem;  // why none was found
};

// The first instance of `type` whose object is active in the hierarchy, or with `ordinal` the
// ordinal-th instance in creation order, active or not.
ComponentLookup findComponent(const platform::Engine& engine, std::string_view type,
                              std::optional<std::size_t> ordinal);

struct ObjectLookup {
  platform::GameObject* object = nullptr;
  std::string problem;  // why none was found
};

// Finds the object a script names:
//   Root/Child/...        a path of names from a root of the loaded or the persistent scene
//                         (inactive objects count);
//   name:X, tag:X         the first active object named / tagged X;
//   Component             the object of the first instance whose object is active;
//   Component#k           the object of the k-th instance (from 0), active or not;
//   Component.field       the object the field refers to (Component.field[i]: entry i);
// each of them optionally followed by /Child/... names (inactive children count).
// A bare word is a root name first and a component type only when no root has that name.
ObjectLookup resolveObject(const platform::Engine& engine, std::string_view reference);

}  // namespace vondra::app::scenario
