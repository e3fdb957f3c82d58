#pragma once

#include "framework/basement/utils/enum_names.h"
#include "game/service/tireservice/tools/panel.h"
#include "platform/motion/animator.h"

// How a tire is when the compressor is brought.
enum class WheelState { Normal = 0, Pumped = 1, BlowAway = 2 };
std::span<const Daxo::EnumName> EnumNames(WheelState);

namespace TireService_2 {

// From round to flat.
enum class StateWheel { state_1 = 1, state_2 = 2, state_3 = 3, state_4 = 4 };

// The compressor's gauge. The needle's angle is the pressure: 0 degrees is the middle, and it grows while pumping.
class Manometer : public Component {
 public:
  // The percentage and the new state.
  static Event<int, StateWheel>& WheelStateEvent();
  static int calculationPercent(float angle, bool turnLeft);

  Ref<Node> arrow;
  // Degrees a fixed step.
  float step = 0.5f;
  Ref<Panel> panel;
  Ref<Animator> arrowTremble;

  Event<int> StopEvent;

  int Percent() const { return percent; }

  void ShowManometer() { panel->ShowPanel(""); }
  void HideManometer() { panel->HidePanel(""); }
  void SetWheelState(WheelState state);
  void Pumping() { Drive(true); }
  void BlowAway() { Drive(false); }
  void Stop();
  void Reset();

 private:
  void OnFixedStep() override;

  void Drive(bool pumping);
  void SetDriven(bool driven);
  void rotateLeft() { arrow->SetLocalAngle(arrow->LocalAngle() + step); }
  void rotateRight() { arrow->SetLocalAngle(arrow->LocalAngle() - step); }

  StateWheel curentWheelState = StateWheel::state_4;
  bool on = false;
  bool turnLeft = false;
  int percent = 0;
};

}  // namespace TireService_2
