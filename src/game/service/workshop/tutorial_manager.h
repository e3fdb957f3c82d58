#pragma once

#include "platform/motion/tween.h"
#include "platform/scene/node.h"

namespace Workshop {

class BrokenMotorManager;
class WaterOilManager;

// The steps of a visit to the workshop.
enum class gameState {
  carRepairBrokenMotorFixButton,
  carRepairBrokenDetails,
  brokenMotorPipingAndCogwheel,
  brokenMotorPiping,
  brokenMotorCogwheel,
  brokenMotorBrokenDetails,
  brokenMotorNewDetails,
  brokenMotorWaterOil,
  carRepairNewDetails,
  piping,
  cogwheel,
  carMoveAway,
};

// Shows a hint when the child has been idle at a step. Fingers and managers that are not set are skipped.
class TutorialManager : public Component {
 public:
  Ref<Node> fingerCarRepairFixButtonTouch;
  Ref<Node> fingerFixButtonCogwheelTouch;
  Ref<Node> fingerCogwheelSwipe;
  float timeWait = 6;
  Ref<WaterOilManager> waterOilManager;
  Ref<BrokenMotorManager> brokenMotorManager;

  Event<> ShowHelpPiping;
  Event<> HideHelpPiping;

  static const Ref<TutorialManager>& Instance() { return instance; }

  void SetState(gameState s);
  // Removes the hint that is showing or awaited.
  void SwitchOff();
  gameState State() const { return state; }

 private:
  void OnWake() override;
  void OnFirstFrame() override;

  Routine ShowFingerLater(Ref<Node> finger);
  void PulseLater(Action show);

  static inline Ref<TutorialManager> instance;

  gameState state = gameState::carRepairBrokenMotorFixButton;
  RoutineHandle Timer;
  Ref<Node> currentObject;
  Tween tween;
};

}  // namespace Workshop
