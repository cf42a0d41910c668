/*
 * Moves the active ad objects of two scenes, the active and the persistent one, under Canvas.
 * onStart only schedules the work; GetBanner does it after the delay, first collecting the matches
 * and then reparenting them.
 */
#include "ads/get_all_objects_in_hierarchy.h"

#include <vector>

#include "platform/core/engine.h"

namespace vondra {

using platform::GameObject;

const platform::TypeInfo& GetAllObjectsInHierarchy::staticType() {
  using C = GetAllObjectsInHierarchy;
  static const platform::TypeInfo type = platform::TypeBuilder<C>("GetAllObjectsInHierarchy")
                                             .op("GetBanner", &C::GetBanner)
                                             .field("Canvas", &C::Canvas)
                                             .build();
  return type;
}

void GetAllObjectsInHierarchy::onStart() {
  // The string is the op name staticType gives the method, so the two must change together.
  invoke("GetBanner", kGatherDelay);
}

void GetAllObjectsInHierarchy::GetBanner() {
  if (Canvas == nullptr) {
    engine().log().write("GetAllObjectsInHierarchy: Canvas is not set; nothing gathered");
    return;
  }
  // Gathered first: moving an object changes the scene's list under the walk.
  std::vector<GameObject*> found;
  // The name test is case-sensitive and matches anywhere: "BANNER(Clone)" is taken, "Banner" is
  // not. Inactive or released objects stay where they are.
  for (const platform::Scene* scene : {&engine().activeScene(), &engine().persistentScene()})
    for (const auto& object : scene->objects())
      if (object->activeInHierarchy() && !object->released() &&
          (object->name.find("BANNER") != std::string::npos ||
           object->name.find("MEDIUM_RECTANGLE") != std::string::npos))
        found.push_back(object.get());
  for (GameObject* object : found) object->setParent(Canvas);
}

}  // namespace vondra
