#pragma once

#include "game/service/tireservice/pump/manometer.h"
#include "game/shell/input/sprite_touch_handler.h"
#include "platform/motion/rig.h"

namespace TireService {

// A hand pump, which is first dragged to a wheel and then tapped.
class Pump : public SpriteTouchHandler {
 public:
  Ref<Rig> pump;
  Ref<::Manometer> manometer;
  // Where it works on each wheel, in the world.
  Vec3 front;
  Vec3 back;

  Event<> PumpOnPosition;
  Event<> FirstPush;

  ::Manometer& Manometer() const { return *manometer; }
  bool On() const { return on; }
  void SetOn(bool usable) { on = usable; }

  void SetPumpPositionToPumping(Node& marker) { pumpPositionToPumping = marker.Show(); }
  void TurnBack() override;
  void Reset();

 private:
  enum class pumpState { drag = 0, touch = 1 };

  void OnFirstFrame() override;
  void TouchStart(const Gesture& gesture) override;
  void TouchUp(const Gesture& gesture) override;

  void Drop();
  void Arrive();
  void Push();
  void EndAnimation(const RigPlay& play);

  bool on = false;
  // The last stroke has ended.
  bool ready = true;
  bool firstPush = true;
  pumpState state = pumpState::drag;
  Ref<Node> pumpPositionToPumping;
  Tween seq;
  // The way to the wheel, on which the pump cannot be picked up again.
  Tween settling_;
};

}  // namespace TireService
