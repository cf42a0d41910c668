#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace vondra::platform {

// Drives an object's animations from named boolean parameters; what each parameter shows is
// the scene's business.
class Animator : public Component {
  VONDRA_COMPONENT(Animator)
 public:
  float speed = 1.0f;

  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;  // false for a name never set

 private:
  std::map<std::string, bool, std::less<>> bools_;
};

}  // namespace vondra::platform
