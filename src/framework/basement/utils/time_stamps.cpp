#include <optional>

#include "framework/basement/events/next_frame_call.h"
#include "framework/basement/utils/utils.h"
#include "platform/device/wall_clock.h"
#include "platform/storage/prefs.h"
#include "platform/storage/text.h"

// A stamp is signed decimal text. Bit 63 marks a local time, and bits 0 to 61 count ticks of 100 ns since 0001-01-01
// UTC. Installations hold stamps in this form, so it cannot change.
namespace Daxo::Utils {
namespace {

using std::chrono::milliseconds;

constexpr std::uint64_t kLocalMark = std::uint64_t{1} << 63;
constexpr std::int64_t kTickRange = std::int64_t{1} << 62;
constexpr std::int64_t kTicksPerMillisecond = 10'000;
constexpr std::int64_t kTicksPerDay = WallClock::kDay * kTicksPerMillisecond;
constexpr std::int64_t kTicksAt1970 = 719'162 * kTicksPerDay;
constexpr std::int64_t kTicksAt10000 = 3'652'059 * kTicksPerDay;

std::string WriteStamp(std::int64_t moment) {
  const std::int64_t ticks = kTicksAt1970 + moment * kTicksPerMillisecond;
  return std::to_string(static_cast<std::int64_t>(kLocalMark | (ticks & (kTickRange - 1))));
}

std::optional<std::int64_t> ReadStamp(std::string_view text) {
  const std::optional<std::int64_t> stamp = Numbers::ParseLong(text);
  if (!stamp) return std::nullopt;
  std::int64_t ticks = *stamp & (kTickRange - 1);
  // East of Greenwich the calendar's first local hours lie before tick 0.
  if (ticks > kTickRange - kTicksPerDay) ticks -= kTickRange;
  if (ticks >= kTicksAt10000) return std::nullopt;
  return (ticks - kTicksAt1970) / kTicksPerMillisecond;
}

// What the clock on the wall reads at a moment, so that a day stays a day across a change to summer time.
milliseconds OnLocalClock(std::int64_t moment) {
  using namespace std::chrono;
  const LocalTime time = WallClock::ToLocal(moment);
  const sys_days date = year(time.year) / time.month / time.day;
  const milliseconds fraction = milliseconds(moment) - floor<seconds>(milliseconds(moment));
  return date.time_since_epoch() + hours(time.hour) + minutes(time.minute) + seconds(time.second) + fraction;
}

}  // namespace

void SetCurrentTimeToPref(std::string_view key) {
  Prefs::SetText(key, WriteStamp(WallClock::Now()));
  NextFrameCall::SavePrefs();
}

bool HasTimePassed(std::string_view key, milliseconds delay, bool defVal) {
  const std::optional<std::int64_t> stored = ReadStamp(Prefs::GetText(key));
  return stored ? OnLocalClock(WallClock::Now()) - OnLocalClock(*stored) > delay : defVal;
}

bool HasTimePassed(std::string_view key, double days, bool defVal) {
  return HasTimePassed(key, milliseconds(std::llround(days * WallClock::kDay)), defVal);
}

}  // namespace Daxo::Utils
