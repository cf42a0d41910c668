#pragma once

#include <string>
#include <string_view>

#include "app/game_session.h"
#include "app/scenario/command.h"
#include "app/scenario/object_reference.h"
#include "platform/core/engine.h"

namespace vondra::app::scenario {

// Argument checks shared by the expectations: the last argument is true|false, or a number.
std::string checkBool(const Arguments& a);
std::string checkNumber(const Arguments& a);
// Every argument from `first` on is a number.
std::string checkNumbers(const Arguments& a, std::size_t first);

const char* boolText(bool value);

// The object `reference` names, or null with `failure` saying why.
platform::GameObject* objectOn(ScenarioContext& c, const std::string& reference, Outcome& failure);

// The component T on the object `reference` names, or why there is none.
template <class T>
T* componentOn(ScenarioContext& c, const std::string& reference, std::string_view typeName,
               Outcome& failure) {
  platform::GameObject* object = objectOn(c, reference, failure);
  if (object == nullptr) return nullptr;
  T* component = object->getComponent<T>();
  if (component == nullptr)
    failure = Outcome::mismatch("no " + std::string(typeName) + " on \"" + reference + "\"");
  return component;
}

}  // namespace vondra::app::scenario
