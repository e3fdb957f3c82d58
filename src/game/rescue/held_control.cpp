/*
 * Turns touches into presses and releases. Sliding off the target releases it but keeps the focus,
 * so sliding back presses it again; lifting the finger or a touch exit gives the focus up.
 */
#include "game/rescue/held_control.h"

#include "game/shell/input/input_manager.h"

bool HeldControl::OnTouchDown(Vec2 /*point*/) {
  if (!ChackActive()) return true;
  focus = true;
  InputManager::Instance->SetFocus(*this);
  ButtonDown();
  return true;
}

bool HeldControl::OnTouchUp(Vec2 point) {
  if (!focus) return true;
  DropFocus();
  if (Covers(point)) ButtonUp();
  return true;
}

bool HeldControl::OnTouchMove(Vec2 point) {
  if (!focus) return true;
  if (Covers(point)) {
    // Repeated for each move over the target, so overrides must bear being called while already
    // pressed.
    ButtonDown();
  } else if (dwn) {
    ButtonUp();
  }
  return true;
}

bool HeldControl::OnTouchExit(Vec2 /*point*/) {
  DropFocus();
  ButtonUp();
  return true;
}

void HeldControl::DropFocus() {
  focus = false;
  InputManager::Instance->RemoveFocus(*this);
}

bool HeldControl::Covers(Vec2 point) const { return GetNode().Get<Collider>()->Contains(point); }
