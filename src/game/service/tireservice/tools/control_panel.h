#pragma once

#include "game/service/tireservice/hints/finger_swipe.h"
#include "platform/input/collider.h"

// The box of a machine: it is pulled down until it locks, and then its "up" and "down" buttons work while held.
class ControlPanel : public SpriteTouchHandler {
 public:
  enum class ControlState { off = 0, tryTurnOn = 1, on = 2 };

  // Both are siblings of the box, so that the three can follow the window's edge together.
  Ref<Node> startPoint;
  Ref<Node> positionForWork;
  // The "up" and the "down" button.
  Ref<Collider> col1;
  Ref<Collider> col2;
  Ref<Node> imageButtonPressUp;
  Ref<Node> imageButtonPressDown;
  Picture redColorLight;
  Picture greenColorLight;
  Ref<Node> greenLight;  // optional
  Ref<Sprite> SignalLight;
  Ref<FingerSwipe> finger;  // optional
  Ref<Node> helpFingerTop;
  Ref<Node> helpFingerBottom;
  // A tap brings the box down, instead of a drag.
  bool OnTouchShowPanel = false;

  Event<const std::string&> ButtonPress;
  Event<> ButtonUp;
  Event<const std::string&> StartControlEvent;
  Event<const std::string&> GameStageEvent;

  ControlState State() const { return state; }

  void ActivateControlPanel();
  void TurnOffAndHideControlPanel();
  // "top" or "bottom".
  void ShowHelpFinger(std::string_view which);
  void HideHelpFinger() { ShowHelpFinger(""); }
  void Reset();

 private:
  void OnFirstFrame() override { liftPlatform = pressUpButton = true; }
  void TouchStart(const Gesture& gesture) override;
  void TouchUp(const Gesture& gesture) override;

  Routine PullDown();
  void Press(Node& pressedLook, const std::string& button);
  void ReleaseButtons();
  void ShowReady(bool ready);
  Tween SlideTo(const Node& place);
  void ReportStage();
  bool IsOnTheWay(float y) const;

  Tween tweener;
  RoutineHandle DragPanel;
  ControlState state = ControlState::off;
  bool liftPlatform = true;
  bool pressUpButton = true;
};
