#pragma once

#include <charconv>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vondra::platform {

class Component;
class GameObject;

// Maps references inside a copied template to their copies.
class ReferenceMap {
 public:
  virtual ~ReferenceMap() = default;
  virtual GameObject* map(GameObject* original) const = 0;
  virtual Component* map(Component* original) const = 0;
};

// An operation a button, a delayed call or a scenario script reaches by name.
struct OperationInfo {
  enum class Argument { None, Int, Float, Text };
  std::string name;
  Argument argument = Argument::None;
  // Runs the operation; `argument` is parsed as the operation expects. Throws
  // std::invalid_argument for an argument that does not parse.
  std::function<void(Component&, std::string_view argument)> call;
};

// A field that refers to scene objects (an object, a component, or an array of either).
struct FieldInfo {
  std::string name;
  bool isArray = false;
  std::function<std::size_t(const Component&)> size;
  std::function<GameObject*(const Component&, std::size_t index)> object;  // null if unset
  std::function<void(Component&, const ReferenceMap&)> remap;
};

// A number or a switch a component holds (a speed, a count, a flag), read by scenario scripts.
struct ScalarFieldInfo {
  enum class Kind { Float, Int, Bool };
  std::string name;
  Kind kind = Kind::Float;
  std::function<double(const Component&)> get;  // a bool reads as 1 or 0
};

// What the engine knows of a component type: its name, operations, object fields, scalar fields
// and how to copy it (templates copied into the scene).
struct TypeInfo {
  std::string name;
  std::vector<OperationInfo> operations;
  std::vector<FieldInfo> fields;
  std::function<std::unique_ptr<Component>(const Component&)> copy;
  std::vector<ScalarFieldInfo> scalars{};

  const OperationInfo* findOperation(std::string_view operation) const;
  const FieldInfo* findField(std::string_view field) const;
  const ScalarFieldInfo* findScalar(std::string_view field) const;
};

namespace detail {
int parseIntArgument(std::string_view text);
float parseFloatArgument(std::string_view text);
GameObject* objectOf(Component* component);
template <class U>
GameObject* referredObject(U* target) {
  if (target == nullptr) return nullptr;
  if constexpr (std::is_same_v<std::remove_cv_t<U>, GameObject>) {
    return target;
  } else {
    return objectOf(target);
  }
}
template <class U>
U* remapped(U* target, const ReferenceMap& map) {
  if (target == nullptr) return nullptr;
  if constexpr (std::is_same_v<std::remove_cv_t<U>, GameObject>) {
    return map.map(target);
  } else {
    return dynamic_cast<U*>(map.map(static_cast<Component*>(target)));
  }
}
template <class X>
struct IsVector : std::false_type {};
template <class X>
struct IsVector<std::vector<X>> : std::true_type {
  using Element = X;
};
}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(std::string name) {
    info_.name = std::move(name);
    if constexpr (std::is_copy_constructible_v<T>) {
      info_.copy = [](const Component& original) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(original));
      };
    }
  }

  TypeBuilder& op(std::string name, void (T::*fn)()) {
    return add(std::move(name), OperationInfo::Argument::None,
               [fn](Component& c, std::string_view) { (static_cast<T&>(c).*fn)(); });
  }
  TypeBuilder& op(std::string name, void (T::*fn)(int)) {
    return add(std::move(name), OperationInfo::Argument::Int,
               [fn](Component& c, std::string_view a) {
                 (static_cast<T&>(c).*fn)(detail::parseIntArgument(a));
               });
  }
  TypeBuilder& op(std::string name, void (T::*fn)(float)) {
    return add(std::move(name), OperationInfo::Argument::Float,
               [fn](Component& c, std::string_view a) {
                 (static_cast<T&>(c).*fn)(detail::parseFloatArgument(a));
               });
  }
  TypeBuilder& op(std::string name, void (T::*fn)(std::string)) {
    return add(
        std::move(name), OperationInfo::Argument::Text,
        [fn](Component& c, std::string_view a) { (static_cast<T&>(c).*fn)(std::string(a)); });
  }
  TypeBuilder& op(std::string name, void (T::*fn)(const std::string&)) {
    return add(
        std::move(name), OperationInfo::Argument::Text,
        [fn](Component& c, std::string_view a) { (static_cast<T&>(c).*fn)(std::string(a)); });
  }

  // A field holding GameObject*, a component pointer, or a std::vector of either.
  template <class U>
  TypeBuilder& field(std::string name, U T::*member) {
    FieldInfo f;
    f.name = std::move(name);
    if constexpr (detail::IsVector<U>::value) {
      f.isArray = true;
      f.size = [member](const Component& c) { return (static_cast<const T&>(c).*member).size(); };
      f.object = [member](const Component& c, std::size_t i) -> GameObject* {
        const auto& v = static_cast<const T&>(c).*member;
        return i < v.size() ? detail::referredObject(v[i]) : nullptr;
      };
      f.remap = [member](Component& c, const ReferenceMap& map) {
        for (auto& element : static_cast<T&>(c).*member) element = detail::remapped(element, map);
      };
    } else {
      static_assert(std::is_pointer_v<U>, "object fields are pointers or vectors of pointers");
      f.size = [](const Component&) { return std::size_t{1}; };
      f.object = [member](const Component& c, std::size_t i) -> GameObject* {
        return i == 0 ? detail::referredObject(static_cast<const T&>(c).*member) : nullptr;
      };
      f.remap = [member](Component& c, const ReferenceMap& map) {
        auto& target = static_cast<T&>(c).*member;
        target = detail::remapped(target, map);
      };
    }
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // A float, int or bool member (any arithmetic type), read as a double.
  template <class U>
  TypeBuilder& scalar(std::string name, U T::*member) {
    const ScalarFieldInfo::Kind kind = scalarKind<U>();
    auto get = [member](const Component& c) {
      return static_cast<double>(static_cast<const T&>(c).*member);
    };
    info_.scalars.push_back(ScalarFieldInfo{std::move(name), kind, std::move(get)});
    return *this;
  }

  // A class-wide number or switch (a static member): no member pointer reaches it, and scripts
  // read it like the others.
  template <class U>
  TypeBuilder& classWide(std::string name, const U& value) {
    info_.scalars.push_back(
        ScalarFieldInfo{std::move(name), scalarKind<U>(),
                        [&value](const Component&) { return static_cast<double>(value); }});
    return *this;
  }

  // A private number or switch, read through the component's own const accessor.
  template <class U>
  TypeBuilder& scalarRead(std::string name, U (T::*read)() const) {
    info_.scalars.push_back(
        ScalarFieldInfo{std::move(name), scalarKind<U>(), [read](const Component& c) {
                          return static_cast<double>((static_cast<const T&>(c).*read)());
                        }});
    return *this;
  }

  TypeInfo build() { return std::move(info_); }

 private:
  template <class U>
  static constexpr ScalarFieldInfo::Kind scalarKind() {
    static_assert(std::is_arithmetic_v<U>, "scalar fields are numbers or bools");
    using Kind = ScalarFieldInfo::Kind;
    return std::is_same_v<U, bool> ? Kind::Bool : std::is_integral_v<U> ? Kind::Int : Kind::Float;
  }

  TypeBuilder& add(std::string name, OperationInfo::Argument argument,
                   std::function<void(Component&, std::string_view)> call) {
    info_.operations.push_back(OperationInfo{std::move(name), argument, std::move(call)});
    return *this;
  }
  TypeInfo info_;
};

}  // namespace vondra::platform

// Declares a component type's engine description; define staticType() in the source file with a
// TypeBuilder.
#define VONDRA_COMPONENT(Type)                                    \
 public:                                                          \
  static const ::vondra::platform::TypeInfo& staticType();        \
  const ::vondra::platform::TypeInfo& typeInfo() const override { \
    return staticType();                                          \
  }
