#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace vondra::test {

// One part of a parameterised test's name: a text (a null one reads "none", an empty one
// "empty") or a number. A flag is no part: say in words what it means.
class NamePart {
 public:
  NamePart(const char* text) : text_(text == nullptr ? "none" : text) {}
  NamePart(std::string_view text) : text_(text) {}
  NamePart(const std::string& text) : text_(text) {}
  template <class Number>
  requires(std::is_arithmetic_v<Number> && !std::is_same_v<Number, bool>) NamePart(Number number)
      : text_(numberText(static_cast<double>(number))) {}

  const std::string& text() const { return text_; }

 private:
  static std::string numberText(double number);
  std::string text_;
};

// The parts joined into a name GoogleTest accepts and a reader can tell apart: letters and
// digits stay, a minus before a digit reads "minus", any other run of characters becomes one
// '_' (none at the start). Pass it as the name generator of INSTANTIATE_TEST_SUITE_P, so a case
// is named by what it holds rather than by its index or its bytes.
std::string joinedName(std::initializer_list<NamePart> parts);
template <class... Parts>
std::string caseName(const Parts&... parts) {
  return joinedName({NamePart(parts)...});
}

}  // namespace vondra::test
