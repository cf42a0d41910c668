#pragma once

#include <vector>

namespace vondra::platform {

class GameObject;

// The objects whose transform or parent changed since the list was last taken, each once, in
// the order they first changed. The physics takes it once a frame, so it looks again only at
// the colliders that may have moved instead of comparing every static one.
class MovedObjects {
 public:
  void note(GameObject& object);
  // An object freed while listed leaves the list.
  void forget(GameObject& object);
  // Hands the list over and starts a new one.
  std::vector<GameObject*> take();

 private:
  std::vector<GameObject*> objects_;
};

}  // namespace vondra::platform
