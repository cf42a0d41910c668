#include "platform/core/moved_objects.h"

#include <vector>

#include "platform/core/game_object.h"

namespace vondra::platform {

void MovedObjects::note(GameObject& object) {
  Transform& t = object.transform();
  if (t.listed_) return;
  t.listed_ = true;
  t.listedAt_ = objects_.size();
  objects_.push_back(&object);
}

void MovedObjects::forget(GameObject& object) {
  Transform& t = object.transform();
  if (!t.listed_) return;
  t.listed_ = false;
  // Left as a gap: a scene of thousands freed at once stays linear.
  objects_[t.listedAt_] = nullptr;
}

std::vector<GameObject*> MovedObjects::take() {
  std::vector<GameObject*> taken;
  taken.swap(objects_);
  std::erase(taken, nullptr);
  for (GameObject* object : taken) object->transform().listed_ = false;
  return taken;
}

}  // namespace vondra::platform
