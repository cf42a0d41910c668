/*
 * Stores named boolean parameters, added on first set.
 */
#include "platform/anim/animator.h"

namespace vondra::platform {

const TypeInfo& Animator::staticType() {
  static const TypeInfo type = TypeBuilder<Animator>("Animator").build();
  return type;
}

void Animator::setBool(std::string_view name, bool value) {
  // The map's transparent comparison looks up the view directly; a string is built only for a new
  // name.
  auto it = bools_.find(name);
  if (it != bools_.end())
    it->second = value;
  else
    bools_.emplace(std::string(name), value);
}

bool Animator::getBool(std::string_view name) const {
  auto it = bools_.find(name);
  // Uses find, so asking for an unknown name doesn't add it.
  return it != bools_.end() && it->second;
}

}  // namespace vondra::platform
