/*
 * Looks up a component type's operations and fields by exact name and turns text arguments into
 * numbers for them. A lookup scans in order of registration, so the first of two equal names wins,
 * and the pointer it returns lasts only while that vector is unchanged.
 */
#include "platform/core/type_info.h"

#include <cstdlib>
#include <string>

#include "platform/core/component.h"

namespace vondra::platform {

const OperationInfo* TypeInfo::findOperation(std::string_view operation) const {
  for (const auto& op : operations)
    if (op.name == operation) return &op;
  return nullptr;
}

const FieldInfo* TypeInfo::findField(std::string_view field) const {
  for (const auto& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

const ScalarFieldInfo* TypeInfo::findScalar(std::string_view field) const {
  for (const auto& f : scalars)
    if (f.name == field) return &f;
  return nullptr;
}

namespace detail {

int parseIntArgument(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "12x" leaves end short and is
  // refused.
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    throw std::invalid_argument("not an integer: \"" + std::string(text) + "\"");
  return value;
}

float parseFloatArgument(std::string_view text) {
  // strtof needs a terminating zero, which a string_view does not promise.
  std::string copy(text);
  char* end = nullptr;
  float value = std::strtof(copy.c_str(), &end);
  if (copy.empty() || end != copy.c_str() + copy.size())
    throw std::invalid_argument("not a number: \"" + copy + "\"");
  return value;
}

GameObject* objectOf(Component* component) {
  return &component->gameObject();
}

}  // namespace detail
}  // namespace vondra::platform
