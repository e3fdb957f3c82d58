/*
 * Keeps game time and real time for one launch, both moved on by Advance alone; the readers return
 * what it last stored.
 */
#include "platform/scene/clock.h"

#include <algorithm>

#include "platform/core/per_launch.h"

namespace Clock {
namespace {

constexpr double kLongestFrame = 1.0 / 3;

// The totals are doubles because after ten hours neighbouring floats are about 4 ms apart.
struct State {
  double now = 0;
  double realNow = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  std::int64_t frame = 0;
};

}  // namespace

float Now() { return static_cast<float>(ExactNow()); }
float Delta() { return PerLaunch<State>().delta; }
float RealNow() { return static_cast<float>(ExactRealNow()); }
float RealDelta() { return PerLaunch<State>().realDelta; }
double ExactNow() { return PerLaunch<State>().now; }
double ExactRealNow() { return PerLaunch<State>().realNow; }
float Scale() { return PerLaunch<State>().scale; }
// A negative scale counts as 0, so game time cannot run backwards. Delta changes only at the next
// Advance.
void SetScale(float scale) { PerLaunch<State>().scale = std::max(scale, 0.0f); }
std::int64_t FrameNumber() { return PerLaunch<State>().frame; }

void Advance(double realSeconds) {
  State& state = PerLaunch<State>();
  // Limited before scaling: a second at scale 2 moves game time by 2/3.
  const double real = std::clamp(realSeconds, 0.0, kLongestFrame);
  const double scaled = real * state.scale;
  state.realDelta = static_cast<float>(real);
  state.delta = static_cast<float>(scaled);
  state.realNow += real;
  state.now += scaled;
  ++state.frame;
}

}  // namespace Clock
