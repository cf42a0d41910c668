#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vondra::platform {

class Engine;
class GameObject;
class Material;

// The objects of one loaded scene, in creation order. The persistent scene holds the objects
// that survive scene loads.
class Scene {
 public:
  Scene(Engine& engine, std::string name, int buildIndex);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  Engine& engine() const { return *engine_; }

  // A new active object, a root or a child of `parent`.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  std::vector<GameObject*> roots() const;
  // First root (in creation order) named `name`, or a path "Root/Child/..."; inactive count.
  GameObject* findPath(std::string_view path) const;

  // True while the engine unloads this scene: its components get onDisable and onDestroy, and
  // contacts end without exit hooks.
  bool unloading() const { return unloading_; }

  // The sky the renderer draws behind the scene (may be null).
  std::shared_ptr<Material> skybox;

 private:
  friend class Engine;
  friend class GameObject;

  // Moves `root` and its descendants to `destination`.
  void moveTree(GameObject& root, Scene& destination);
  void removeDestroyed();

  Engine* engine_;
  std::string name_;
  int buildIndex_;
  bool unloading_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace vondra::platform
