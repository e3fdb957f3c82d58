#pragma once

#include <cstdint>
#include <functional>

// A date and time in the local time zone.
struct LocalTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  auto operator<=>(const LocalTime&) const = default;
};

// The calendar. A moment is a count of milliseconds since 1970-01-01 00:00 UTC.
namespace WallClock {

inline constexpr int64_t kSecond = 1000;
inline constexpr int64_t kMinute = 60 * kSecond;
inline constexpr int64_t kHour = 60 * kMinute;
inline constexpr int64_t kDay = 24 * kHour;

int64_t Now();
LocalTime ToLocal(int64_t moment);
int64_t FromLocal(const LocalTime& time);  // Fields beyond their range carry over: day 32 is in the next month.

// Replaces the system's calendar for this launch.
void SetSource(std::function<int64_t()> now);

}  // namespace WallClock
