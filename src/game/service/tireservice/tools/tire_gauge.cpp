/*
 * Moves the needle of the compressor's gauge and reads the tire's percentage and state back from
 * its angle. Pumping and BlowAway just set a direction and switch the gauge on; each fixed step
 * then takes the percentage, reports a change of state through the per-launch event and turns the
 * needle by one step, or stops at an end of the scale. SetWheelState puts the needle in place for
 * a task and announces the starting state.
 */
#include "game/service/tireservice/tools/tire_gauge.h"

#include "platform/core/per_launch.h"

std::span<const Daxo::EnumName> EnumNames(WheelState) {
  using enum WheelState;
  static constexpr Daxo::EnumName kNames[] = {{Normal, "Normal"}, {Pumped, "Pumped"}, {BlowAway, "BlowAway"}};
  return kNames;
}

namespace TireService_2 {
namespace {

using enum StateWheel;

constexpr float kDegreesPerPercent = 2.7f;
// The needle's angles by the tire's state. A task starts from the first of each.
constexpr std::pair<std::string_view, float> arrowPosition[] = {
    {"Pumped_0", 120}, {"Pumped_1", 95}, {"BlowAway_0", 230}, {"BlowAway_1", 270}};
// Just inside the scale, so that the needle can start again.
constexpr float kTopRest = 134;
constexpr float kBottomRest = 229;

struct Events {
  Event<int, StateWheel> wheelState;
};

// The bounds belong to the state above them or below as written: 41 is state_1, 40 and 28 are
// state_2, 27 and 15 are state_3, 14 is state_4.
StateWheel StateAt(int percent) {
  if (percent > 40) return state_1;
  if (percent >= 28) return state_2;
  return percent >= 15 ? state_3 : state_4;
}

}  // namespace

Event<int, StateWheel>& Manometer::WheelStateEvent() { return PerLaunch<Events>().wheelState; }

int Manometer::calculationPercent(float angle, bool turnLeft) {
  // The scale is centred on 0 degrees, so an angle past the half turn counts back from 360: 120
  // gives 50 + 44.4, cut to 94, and 270 gives 50 - 33.3, cut to 16. Exactly 180 lies beyond both
  // ends, so the direction decides whether it clamps to 100 or to 0.
  const bool upperHalf = turnLeft ? angle <= 180 : angle < 180;
  const float value = upperHalf ? angle / kDegreesPerPercent + 50 : 50 - (360 - angle) / kDegreesPerPercent;
  return std::clamp(static_cast<int>(value), 0, 100);
}

void Manometer::SetWheelState(WheelState state) {
  if (state == WheelState::Normal) return;
  for (const auto& [key, angle] : arrowPosition) {
    if (key == Daxo::Utils::NameOf(state) + "_0") arrow->SetLocalAngle(angle);
  }
  // Set by hand, since the needle's angle would read 94 or 1 here. Both fall in the same state as
  // 60 and 0, so the first driven step does not announce the state a second time.
  percent = state == WheelState::BlowAway ? 0 : 60;
  curentWheelState = StateAt(percent);
  WheelStateEvent()(percent, curentWheelState);
}

void Manometer::Drive(bool pumping) {
  turnLeft = pumping;
  SetDriven(true);
}

void Manometer::SetDriven(bool driven) {
  on = driven;
  arrowTremble->SetEnabled(!driven);
}

void Manometer::Stop() {
  // Makes a repeated call harmless: StopEvent is raised once for each drive.
  if (!on) return;
  SetDriven(false);
  StopEvent(percent);
}

void Manometer::Reset() {
  SetDriven(false);
  panel->Reset();
}

void Manometer::OnFixedStep() {
  if (!on) return;
  percent = calculationPercent(arrow->LocalAngle(), turnLeft);
  if (const StateWheel state = StateAt(percent); state != curentWheelState) {
    curentWheelState = state;
    WheelStateEvent()(percent, state);
  }
  if (percent == 100 || percent == 0) {
    Stop();
    // The rest angles read 99 and 1. Left at the very end, the needle would stop the next drive on
    // its first step.
    arrow->SetLocalAngle(percent == 100 ? kTopRest : kBottomRest);
  } else if (turnLeft) {
    rotateLeft();
  } else {
    rotateRight();
  }
}

}  // namespace TireService_2
