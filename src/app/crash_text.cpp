/*
 * Splits a count of seconds into date and time by integer arithmetic, and builds terminated text
 * in a caller's buffer. Each append goes through the single-character add(), which alone guards
 * the capacity.
 */
#include "app/crash_text.h"

namespace vondra::app {

CivilTime civilTime(std::int64_t seconds) {
  // Days since 1970 to a proleptic Gregorian date, counted in 400-year eras from 0000-03-01.
  std::int64_t days = seconds / 86400;
  std::int64_t rest = seconds % 86400;
  // Division rounds toward zero, so times before 1970 are moved to the day below: -1 becomes day
  // -1 at 86399 seconds, 23:59:59.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t dayOfEra = days - era * 146097;
  // Takes out the leap days passed so far, so that dividing by 365 gives the year.
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // With the year starting in March, day 31 gives (5 * 31 + 2) / 153 = 1, which is April, and the
  // next line makes it the 1st.
  const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  CivilTime time;
  time.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  time.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  time.year = static_cast<int>(yearOfEra + era * 400 + (time.month <= 2 ? 1 : 0));
  time.hour = static_cast<int>(rest / 3600);
  time.minute = static_cast<int>(rest / 60 % 60);
  time.second = static_cast<int>(rest % 60);
  return time;
}

FixedText::FixedText(char* buffer, std::size_t capacity) : buffer_(buffer), capacity_(capacity) {
  if (capacity_ > 0) buffer_[0] = '\0';
  fits_ = capacity_ > 0;
}

void FixedText::clear() {
  size_ = 0;
  fits_ = capacity_ > 0;
  if (capacity_ > 0) buffer_[0] = '\0';
}

FixedText& FixedText::add(char c) {
  // One byte is kept for the terminator: a capacity of 4 holds three characters.
  if (size_ + 1 < capacity_) {
    buffer_[size_++] = c;
    buffer_[size_] = '\0';
  } else {
    fits_ = false;
  }
  return *this;
}

FixedText& FixedText::add(std::string_view text) {
  for (const char c : text) add(c);
  return *this;
}

FixedText& FixedText::addNumber(std::uint64_t value, int width) {
  char digits[24];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0 && count < 24);
  // Digits were collected last first; 7 at width 2 comes out as "07".
  for (int i = count; i < width; ++i) add('0');
  while (count > 0) add(digits[--count]);
  return *this;
}

FixedText& FixedText::addHex(std::uintptr_t value) {
  constexpr char kDigits[] = "0123456789abcdef";
  char digits[2 * sizeof(value)];
  int count = 0;
  do {
    digits[count++] = kDigits[value & 0xf];
    value >>= 4;
  } while (value > 0);
  add("0x");
  while (count > 0) add(digits[--count]);
  return *this;
}

}  // namespace vondra::app
