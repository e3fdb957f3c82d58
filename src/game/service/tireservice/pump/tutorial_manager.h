#pragma once

#include "game/service/tireservice/hints/finger_swipe.h"

namespace TireService {

enum class gameState { movementPump = 0, pumpWheel = 1, carMoveAway = 2 };

// Shows what to do with the hand pump: soon the first time, and later only when the child idles.
class TutorialManager : public Component {
 public:
  static const Ref<TutorialManager>& Instance() { return instance; }

  Ref<FingerSwipe> fingerSwipeTutorial;
  Ref<FingerSwipe> fingerTouchTutorial;
  Ref<Node> pump;
  float timeWait = 5;

  void SetState(gameState state);
  void SwitchOff();

 private:
  void OnWake() override;
  void OnFirstFrame() override;

  void HintDrag();
  void HintTap();

  static inline Ref<TutorialManager> instance;

  Vec2 startPumpScale{1, 1};
  Tween timer;
  Tween pulse_;
  bool firstMovementPump = false;
  bool firstPumpWheel = false;
};

}  // namespace TireService
