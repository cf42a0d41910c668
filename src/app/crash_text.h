#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vondra::app {

// A calendar date and time of day, worked out by arithmetic alone (no locale, no time zone
// database), so the crash handler can name its file.
struct CivilTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// The time `seconds` after 1970-01-01 00:00:00 (negative: before it).
CivilTime civilTime(std::int64_t seconds);

// Text built in a buffer the caller owns, never allocating: safe inside a signal handler. What
// does not fit is cut off and remembered (fits() turns false); the text stays terminated.
class FixedText {
 public:
  FixedText(char* buffer, std::size_t capacity);
  FixedText& add(std::string_view text);
  FixedText& add(char c);
  // `value` in decimal, padded with zeros to at least `width` digits.
  FixedText& addNumber(std::uint64_t value, int width = 1);
  FixedText& addHex(std::uintptr_t value);  // 0x and lower-case digits
  const char* c_str() const { return buffer_; }
  std::size_t size() const { return size_; }
  std::string_view view() const { return {buffer_, size_}; }
  bool fits() const { return fits_; }
  void clear();

 private:
  char* buffer_;
  std::size_t capacity_;
  std::size_t size_ = 0;
  bool fits_ = true;
};

}  // namespace vondra::app
