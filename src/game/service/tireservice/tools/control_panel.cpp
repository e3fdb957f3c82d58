/*
 * Moves a machine's box between hidden and working places and passes on its buttons. Activation
 * only makes it ready; a drag or, with OnTouchShowPanel, a tap brings it down, and only then do
 * presses and releases reach the listeners. The working place must lie below the start, as all
 * checks compare heights that way.
 */
#include "game/service/tireservice/tools/control_panel.h"

#include "audio/audio_controller.h"
#include "platform/input/input.h"
#include "platform/motion/tweens.h"

namespace {
constexpr float kSlideSeconds = 1;
}

void ControlPanel::ActivateControlPanel() {
  if (finger) finger->On();
  ShowReady(true);
  state = ControlState::tryTurnOn;
}

void ControlPanel::TurnOffAndHideControlPanel() {
  state = ControlState::off;
  ShowReady(false);
  // Hides the pressed looks without raising ButtonUp.
  ReleaseButtons();
  tweener = SlideTo(*startPoint);
}

void ControlPanel::ShowHelpFinger(std::string_view which) {
  // Any other text, such as the empty one, hides both fingers.
  helpFingerTop->SetShown(which == "top");
  helpFingerBottom->SetShown(which == "bottom");
}

void ControlPanel::Reset() {
  TurnOffAndHideControlPanel();
  HideHelpFinger();
  if (finger) finger->Off();
  // Both alternating reports start again with their lifting name.
  liftPlatform = pressUpButton = true;
}

void ControlPanel::TouchStart(const Gesture& gesture) {
  if (!gesture.Picked(GetNode())) return;
  if (state == ControlState::tryTurnOn && !OnTouchShowPanel) {
    // Stops a slide back to the start, which would otherwise compete with the finger for the
    // position.
    tweener.Kill();
    if (GetNode().Position().y <= positionForWork->Position().y) return;
    DragPanel = Run(PullDown());
  }
  if (state != ControlState::on) return;

  const Vec2 point = Camera::Main()->ScreenToWorld(gesture.position);
  if (col1->Contains(point)) Press(*imageButtonPressUp, "up");
  if (col2->Contains(point)) Press(*imageButtonPressDown, "down");
}

void ControlPanel::TouchUp(const Gesture& gesture) {
  if (!gesture.Picked(GetNode()) || state == ControlState::off) return;
  if (state == ControlState::on) {
    ReleaseButtons();
    ButtonUp();
  } else if (OnTouchShowPanel) {
    // In tap mode the buttons stay dead during the slide; the state becomes on only at its end.
    if (finger) finger->Off();
    tweener.Kill();
    tweener = SlideTo(*positionForWork).WhenDone({this, [this] {
                                                    state = ControlState::on;
                                                    ReportStage();
                                                  }});
  } else {
    // A drag let go before locking stops here, and a box strictly between the two places slides
    // back to the start.
    DragPanel.Stop();
    if (IsOnTheWay(GetNode().Position().y)) tweener = SlideTo(*startPoint).WhenDone({this, &ControlPanel::ReportStage});
  }
}

// Follows the pointer's height once a frame until it reaches the working place. With the start at
// 5 and the work place at 2, a pointer at 4 puts the box at 4, one at 6 leaves it where it was,
// and one at 2 or lower locks it at 2.
Routine ControlPanel::PullDown() {
  while (true) {
    const float y = Camera::Main()->ScreenToWorld(Input::Pointer()).y;
    if (y <= positionForWork->Position().y) break;
    if (IsOnTheWay(y)) GetNode().SetPosition(startPoint->Position()).SetY(y);
    co_await NextFrame();
  }
  GetNode().SetPosition(positionForWork->Position());
  // The exchange returns the old value while flipping it, so successive pulls report LiftUp,
  // PutDown, LiftUp and so on.
  StartControlEvent(std::exchange(pressUpButton, !pressUpButton) ? "LiftUp" : "PutDown");
  state = ControlState::on;
}

void ControlPanel::Press(Node& pressedLook, const std::string& button) {
  Daxo::AudioController::PlaySound("knopka");
  pressedLook.Show();
  ButtonPress(button);
}

void ControlPanel::ReleaseButtons() {
  imageButtonPressUp->Hide();
  imageButtonPressDown->Hide();
}

void ControlPanel::ShowReady(bool ready) {
  SignalLight->picture = ready ? greenColorLight : redColorLight;
  if (greenLight) greenLight->SetShown(ready);
}

Tween ControlPanel::SlideTo(const Node& place) {
  // Local positions can be used directly because the box and its two places share a parent.
  return Tweens::MoveLocal(GetNode(), place.LocalPosition(), kSlideSeconds);
}

void ControlPanel::ReportStage() { GameStageEvent(std::exchange(liftPlatform, !liftPlatform) ? "liftUp" : "putDown"); }

// Both ends are excluded, so a box resting at either place is not on the way.
bool ControlPanel::IsOnTheWay(float y) const {
  return y > positionForWork->Position().y && y < startPoint->Position().y;
}
