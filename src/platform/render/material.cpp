/*
 * Reads and writes a material's named floats in an ordered map.
 */
#include "platform/render/material.h"

namespace vondra::platform {

float Material::getFloat(std::string_view property) const {
  // The map's std::less<> compares string_views directly, so a lookup builds no std::string; only
  // a new entry does.
  auto it = floats_.find(property);
  return it != floats_.end() ? it->second : 0.0f;
}

void Material::setFloat(std::string_view property, float value) {
  auto it = floats_.find(property);
  if (it != floats_.end())
    it->second = value;
  else
    floats_.emplace(std::string(property), value);
}

bool Material::hasFloat(std::string_view property) const {
  return floats_.find(property) != floats_.end();
}

}  // namespace vondra::platform
