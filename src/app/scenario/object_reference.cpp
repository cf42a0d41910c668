/*
 * Turns the text a script uses for an object into a pointer, or into a sentence saying why there
 * is none. resolveObject splits the text at slashes and lets the first part choose a starting
 * object: an engine lookup, a component instance or its field, or a scene root. walk then follows
 * the remaining parts down the children. A failed lookup returns a null pointer together with its
 * problem text.
 */
#include "app/scenario/object_reference.h"

#include <charconv>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"

namespace vondra::app::scenario {

using platform::Component;
using platform::Engine;
using platform::GameObject;

namespace {

bool isIdentifierStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool isIdentifierChar(char c) {
  return isIdentifierStart(c) || (c >= '0' && c <= '9');
}

// Reads an identifier at the front of `text`, advancing it.
std::optional<std::string> takeIdentifier(std::string_view& text) {
  if (text.empty() || !isIdentifierStart(text.front())) return std::nullopt;
  std::size_t n = 1;
  while (n < text.size() && isIdentifierChar(text[n])) ++n;
  std::string identifier(text.substr(0, n));
  text.remove_prefix(n);
  return identifier;
}

// Unsigned from_chars takes digits only, so a sign or a space is refused, and a number too large
// for size_t sets `ec`. On failure `text` stays as it was.
std::optional<std::size_t> takeNumber(std::string_view& text) {
  std::size_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end == text.data()) return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return value;
}

// The result holds at least one part, so callers may use front() and begin() + 1 unchecked. Empty
// parts are kept for walk to refuse: "A//B" gives "A", "" and "B". The parts are views into
// `path`, whose characters must outlive them.
std::vector<std::string_view> splitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  while (true) {
    const auto slash = path.find('/');
    parts.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

// Released objects count here but not in findComponent, so a type left only on released objects
// passes this test and then fails there with "no component".
bool hasComponentType(const Engine& engine, std::string_view type) {
  for (const Component* c : engine.components())
    if (c != nullptr && c->typeInfo().name == type) return true;
  return false;
}

// Walks `children` names down from `start`; `described` names `start` in problems.
ObjectLookup walk(GameObject* start, std::string described,
                  const std::vector<std::string_view>& children) {
  GameObject* current = start;
  for (std::string_view name : children) {
    if (name.empty()) return {nullptr, "an empty name in the path after \"" + described + "\""};
    GameObject* next = nullptr;
    // The first unreleased child of that name is final, active or not. If two children are called
    // "Wheel" and only the second has a "Bolt", "Wheel/Bolt" fails, because walk does not go back.
    for (GameObject* child : current->children())
      if (child->name == name && !child->released()) {
        next = child;
        break;
      }
    if (next == nullptr)
      return {nullptr, "no child \"" + std::string(name) + "\" under \"" + described + "\""};
    described += "/" + std::string(name);
    current = next;
  }
  return {current, {}};
}

// Unlike children, roots of equal name are tried in turn, the active scene's first. With two roots
// "Car" of which only the second has a "Wheel", "Car/Wheel" finds the second. If every walk
// misses, the first miss is reported.
ObjectLookup fromRoot(const Engine& engine, const std::vector<std::string_view>& parts) {
  const std::vector<std::string_view> children(parts.begin() + 1, parts.end());
  ObjectLookup firstMiss;
  bool anyRoot = false;
  for (const platform::Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
    for (GameObject* root : scene->roots()) {
      if (root->name != parts.front() || root->released()) continue;
      ObjectLookup found = walk(root, root->name, children);
      if (found.object != nullptr) return found;
      if (!anyRoot) firstMiss = std::move(found);
      anyRoot = true;
    }
  }
  if (anyRoot) return firstMiss;
  return {nullptr, "no root object \"" + std::string(parts.front()) + "\" in scene \"" +
                       engine.activeScene().name() + "\" or the persistent objects"};
}

ObjectLookup fromComponent(const Engine& engine, const ComponentReference& ref,
                           std::string_view head, const std::vector<std::string_view>& parts) {
  const ComponentLookup found = findComponent(engine, ref.type, ref.ordinal);
  if (found.component == nullptr) return {nullptr, found.problem};
  GameObject* object = &found.component->gameObject();
  if (ref.member) {
    const platform::FieldInfo* field = found.component->typeInfo().findField(*ref.member);
    if (field == nullptr)
      return {nullptr, ref.type + " has no object field \"" + *ref.member + "\""};
    const std::string fieldName = ref.type + "." + *ref.member;
    std::size_t index = 0;
    // A list needs an index and a plain field refuses one. The range is checked before
    // field->object is called: with 3 entries, 0 to 2 pass. A plain field is read with index 0.
    if (field->isArray) {
      if (!ref.index)
        return {nullptr, fieldName + " is a list: name an entry, " + fieldName + "[0]"};
      index = *ref.index;
      const std::size_t size = field->size(*found.component);
      if (index >= size)
        return {nullptr, fieldName + " has " + std::to_string(size) + " entries, no [" +
                             std::to_string(index) + "]"};
    } else if (ref.index) {
      return {nullptr, fieldName + " is not a list"};
    }
    object = field->object(*found.component, index);
    if (object == nullptr) return {nullptr, std::string(head) + " is not set"};
  }
  return walk(object, std::string(head),
              std::vector<std::string_view>(parts.begin() + 1, parts.end()));
}

}  // namespace

// Each piece is taken off the front of `text`, and anything left at the end refuses the whole.
// "Car#2.wheels[1]" gives type Car, ordinal 2, member wheels, index 1. An index is read only after
// a member, so "Car[1]" is refused.
std::optional<ComponentReference> parseComponentReference(std::string_view text) {
  ComponentReference ref;
  auto type = takeIdentifier(text);
  if (!type) return std::nullopt;
  ref.type = std::move(*type);
  if (!text.empty() && text.front() == '#') {
    text.remove_prefix(1);
    ref.ordinal = takeNumber(text);
    if (!ref.ordinal) return std::nullopt;
  }
  if (!text.empty() && text.front() == '.') {
    text.remove_prefix(1);
    ref.member = takeIdentifier(text);
    if (!ref.member) return std::nullopt;
    if (!text.empty() && text.front() == '[') {
      text.remove_prefix(1);
      ref.index = takeNumber(text);
      if (!ref.index || text.empty() || text.front() != ']') return std::nullopt;
      text.remove_prefix(1);
    }
  }
  if (!text.empty()) return std::nullopt;
  return ref;
}

ComponentLookup findComponent(const Engine& engine, std::string_view type,
                              std::optional<std::size_t> ordinal) {
  // Counts the matches passed over. With an ordinal it is the position of the current instance, so
  // #2 returns once two have gone by. Without one it ends as the number of inactive instances,
  // which the last message quotes.
  std::size_t seen = 0;
  for (Component* c : engine.components()) {
    // Released objects are skipped before counting, so they use up no ordinal: of A, B and C with
    // A released, #0 is B.
    if (c == nullptr || c->typeInfo().name != type || c->gameObject().released()) continue;
    if (ordinal) {
      if (seen == *ordinal) return {c, {}};
    } else if (c->gameObject().activeInHierarchy()) {
      return {c, {}};
    }
    ++seen;
  }
  if (seen == 0) return {nullptr, "no component " + std::string(type) + " in the scene"};
  if (ordinal)
    return {nullptr, "only " + std::to_string(seen) + " " + std::string(type) +
                         " components, no #" + std::to_string(*ordinal)};
  return {nullptr, "no " + std::string(type) + " on an active object (" + std::to_string(seen) +
                       " on inactive ones; " + std::string(type) + "#k picks one)"};
}

ObjectLookup resolveObject(const Engine& engine, std::string_view reference) {
  if (reference.empty()) return {nullptr, "an empty object reference"};
  for (const std::string_view prefix : {std::string_view("name:"), std::string_view("tag:")}) {
    if (!reference.starts_with(prefix)) continue;
    const std::vector<std::string_view> parts = splitPath(reference.substr(prefix.size()));
    const std::string wanted(parts.front());
    GameObject* found = prefix == "name:" ? engine.find(wanted) : engine.findWithTag(wanted);
    if (found == nullptr)
      return {nullptr, "no active object " + std::string(prefix == "name:" ? "named" : "tagged") +
                           " \"" + wanted + "\""};
    return walk(found, std::string(prefix) + wanted,
                std::vector<std::string_view>(parts.begin() + 1, parts.end()));
  }

  const std::vector<std::string_view> parts = splitPath(reference);
  const std::string_view head = parts.front();
  if (head.empty()) return {nullptr, "an object reference starts with a name, not \"/\""};
  const auto component = parseComponentReference(head);
  const bool componentForm =
      component && (component->ordinal || component->member);  // "Type#k", "Type.field"
  // The component form of a type the scene has wins over a root with the same text as its name.
  // Without that type the path is tried, so a root really named "Lamp#2" can still be found.
  if (componentForm && hasComponentType(engine, component->type))
    return fromComponent(engine, *component, head, parts);

  ObjectLookup byPath = fromRoot(engine, parts);
  if (byPath.object != nullptr) return byPath;
  if (componentForm) {
    // Chooses the more useful message: if a root has this name, the path's own problem, such as a
    // missing child, else the missing type.
    const bool rootNamedSo = engine.activeScene().findPath(head) != nullptr ||
                             engine.persistentScene().findPath(head) != nullptr;
    return rootNamedSo ? byPath
                       : ObjectLookup{nullptr, "no component " + component->type + " in the scene"};
  }
  // A bare word with no root of that name: a component type, if the scene has one.
  if (component && hasComponentType(engine, component->type))
    return fromComponent(engine, *component, head, parts);
  return byPath;
}

}  // namespace vondra::app::scenario
