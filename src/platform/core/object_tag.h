#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace vondra::platform {

class GameObject;

// An object's tag: read like the string it holds; every write tells the engine, so a search by
// tag it remembers is asked again only once a tag, an activity or the objects have changed.
class ObjectTag {
 public:
  ObjectTag(GameObject& owner, std::string value) : owner_(&owner), value_(std::move(value)) {}
  ObjectTag(const ObjectTag&) = delete;
  ObjectTag& operator=(const ObjectTag& other) { return *this = other.value_; }
  ObjectTag& operator=(std::string value);
  ObjectTag& operator=(const char* value) { return *this = std::string(value); }

  operator const std::string&() const { return value_; }
  const std::string& value() const { return value_; }
  const std::string* operator->() const { return &value_; }
  friend bool operator==(const ObjectTag& a, std::string_view b) { return a.value_ == b; }
  friend bool operator==(const ObjectTag& a, const ObjectTag& b) { return a.value_ == b.value_; }
  friend std::ostream& operator<<(std::ostream& out, const ObjectTag& tag) {
    return out << tag.value_;
  }

 private:
  GameObject* owner_;
  std::string value_;
};

}  // namespace vondra::platform
