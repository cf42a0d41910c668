// Copies of templates, and objects built in one batch.

#include <string>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/engine_batch.h"

namespace vondra::platform {

namespace {
// Pairs each original with its copy for one instantiate call. A pointer with no pair comes back
// unchanged, so a reference to something outside the template stays shared with the original.
class TemplateMap : public ReferenceMap {
 public:
  std::vector<std::pair<GameObject*, GameObject*>> objects;
  std::vector<std::pair<Component*, Component*>> components;
  GameObject* map(GameObject* original) const override {
    for (const auto& [from, to] : objects)
      if (from == original) return to;
    return original;
  }
  Component* map(Component* original) const override {
    for (const auto& [from, to] : components)
      if (from == original) return to;
    return original;
  }
};

// Works parents first, so the root's pair is the first in map.objects, which instantiate() relies
// on.
void copyTree(const GameObject& original, Scene& scene, GameObject* parent, TemplateMap& map,
              DebugLog& log) {
  GameObject& copy = scene.createObject(original.name, parent);
  copy.tag = original.tag;
  copy.transform().localPosition = original.transform().localPosition;
  copy.transform().localRotation = original.transform().localRotation;
  copy.transform().localScale = original.transform().localScale;
  if (!original.activeSelf()) copy.setActive(false);
  map.objects.emplace_back(const_cast<GameObject*>(&original), &copy);
  for (const auto& c : original.components()) {
    const TypeInfo& type = c->typeInfo();
    // A type without a copy function costs the copy that one component; the rest of the tree is
    // still copied.
    if (!type.copy) {
      log.write("error: component " + type.name + " cannot be copied; left out of the copy of " +
                original.name);
      continue;
    }
    Component& added = copy.attach(type.copy(*c));
    map.components.emplace_back(c.get(), &added);
  }
  for (GameObject* child : original.children()) copyTree(*child, scene, &copy, map, log);
}
}  // namespace

GameObject& Engine::instantiate(const GameObject& original, const Vec3& position,
                                const Quat& rotation, GameObject* parent) {
  // Declared first, so it is destroyed last: the hooks run after the references and the placement
  // below are set, or later still if an outer batch is open.
  Batch batch(*this);
  TemplateMap map;
  Scene& scene = parent != nullptr ? parent->scene() : *activeScene_;
  copyTree(original, scene, parent, map, *log_);
  GameObject& root = *map.objects.front().second;
  // Needs the whole tree copied first, since a field may refer to an object or component that
  // comes later in it.
  for (const auto& [from, to] : map.components)
    for (const FieldInfo& field : to->typeInfo().fields) field.remap(*to, map);
  // Under a parent the position and rotation are local to it. The scale stays the template's in
  // both cases.
  if (parent != nullptr) {
    root.transform().localPosition = position;
    root.transform().localRotation = rotation;
  } else {
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
  }
  return root;
}

GameObject& Engine::instantiate(const std::function<void(GameObject&)>& build, std::string name,
                                GameObject* parent) {
  Batch batch(*this);
  Scene& scene = parent != nullptr ? parent->scene() : *activeScene_;
  GameObject& object = scene.createObject(std::move(name), parent);
  if (build) build(object);
  return object;
}

}  // namespace vondra::platform
