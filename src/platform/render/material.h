#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/render/texture.h"

namespace vondra::platform {

// How a surface looks: a colour, a main texture and named float properties (shared between the
// renderers that use it, so changing one changes them all).
class Material {
 public:
  std::string name;
  Color color{1.0f};
  std::shared_ptr<Texture> mainTexture;

  float getFloat(std::string_view property) const;  // 0 if absent
  void setFloat(std::string_view property, float value);
  bool hasFloat(std::string_view property) const;

 private:
  std::map<std::string, float, std::less<>> floats_;
};

}  // namespace vondra::platform
