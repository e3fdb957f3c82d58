/*
 * Converts between millisecond moments and local calendar fields, and reads the current moment
 * from a source that can be replaced for the launch.
 */
#include "platform/device/wall_clock.h"

#include <chrono>
#include <ctime>

#include "platform/core/per_launch.h"

namespace {

int64_t SystemNow() { return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1); }

struct Calendar {
  std::function<int64_t()> now = SystemNow;
};

std::tm LocalFields(int64_t moment) {
  // Rounding down keeps moments before 1970 in their own second: -1 ms falls in second -1, not 0.
  const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds(moment)).count();
  std::tm fields{};
  localtime_r(&seconds, &fields);
  return fields;
}

}  // namespace

namespace WallClock {

int64_t Now() { return PerLaunch<Calendar>().now(); }

LocalTime ToLocal(int64_t moment) {
  const std::tm fields = LocalFields(moment);
  return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

int64_t FromLocal(const LocalTime& time) {
  std::tm fields{};
  fields.tm_year = time.year - 1900;
  fields.tm_mon = time.month - 1;
  fields.tm_mday = time.day;
  fields.tm_hour = time.hour;
  fields.tm_min = time.minute;
  fields.tm_sec = time.second;
  // A negative value makes mktime work out whether daylight saving applies on that date.
  fields.tm_isdst = -1;
  // The fields hold whole seconds, so moment 1500 comes back from a round trip as 1000.
  return std::mktime(&fields) * kSecond;
}

void SetSource(std::function<int64_t()> now) { PerLaunch<Calendar>().now = std::move(now); }

}  // namespace WallClock
