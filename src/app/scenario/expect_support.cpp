/*
 * Checks script arguments and looks up objects for the expect steps; a check returns an empty
 * string when satisfied, otherwise the message.
 */
#include "app/scenario/expect_support.h"

#include "app/scenario/values.h"

namespace vondra::app::scenario {

// Reads the last argument, so there must be at least one.
std::string checkBool(const Arguments& a) {
  return parseBool(a.back()) ? "" : "\"" + a.back() + "\" is not true or false";
}

std::string checkNumber(const Arguments& a) {
  return parseNumber(a.back()) ? "" : "\"" + a.back() + "\" is not a number";
}

std::string checkNumbers(const Arguments& a, std::size_t first) {
  for (std::size_t i = first; i < a.size(); ++i)
    if (!parseNumber(a[i])) return "\"" + a[i] + "\" is not a number";
  return "";
}

const char* boolText(bool value) {
  return value ? "true" : "false";
}

platform::GameObject* objectOn(ScenarioContext& c, const std::string& reference, Outcome& failure) {
  const ObjectLookup found = resolveObject(c.session.engine(), reference);
  // Left untouched on success; callers read failure only after a null.
  if (found.object == nullptr) failure = Outcome::mismatch("no object: " + found.problem);
  return found.object;
}

}  // namespace vondra::app::scenario
