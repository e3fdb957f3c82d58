/*
 * Turns touches into presses. A touch takes the focus and shows the pressed picture, a move
 * updates the picture, and lifting inside the collider plays the sound, runs Act and raises
 * Pressed; lifting outside or leaving only lets go.
 */
#include "game/shell/input/button_controller.h"

#include "audio/audio_controller.h"
#include "game/shell/input/input_manager.h"
#include "platform/core/log.h"

void ButtonController::OnWake() {
  button_renderer = GetNode().Get<Sprite>();
  if (type == Button::Music) GetNode().Hide();
}

void ButtonController::SetButtonState(bool state) {
  is_enabled = state;
  ShowSprite(false);
}

bool ButtonController::OnTouchDown(Vec2 point) {
  focus = true;
  InputManager::Instance->SetFocus(*this);
  ShowSprite(true);
  // Steering cannot wait for the finger to lift.
  if (type == Button::carUp || type == Button::carDown) OnTouchUp(point);
  return true;
}

bool ButtonController::OnTouchUp(Vec2 point) {
  // A steering button has already acted and let go on touch-down, so the real lift stops here
  // instead of acting twice.
  if (!focus) return true;
  // Done before the press, whose action may switch screens.
  LetGo();
  if (Covers(point)) OnButtonPress();
  return true;
}

bool ButtonController::OnTouchMove(Vec2 point) {
  if (focus) ShowSprite(Covers(point));
  return true;
}

bool ButtonController::OnTouchExit(Vec2 /*point*/) {
  LetGo();
  return true;
}

void ButtonController::OnButtonPress() {
  Log::Debug("OnButtonPress");
  if (click_sound) Daxo::AudioController::PlaySound(click_sound, Daxo::StreamGroup::FX);
  Act();
  Pressed();
}

void ButtonController::LetGo() {
  focus = false;
  InputManager::Instance->RemoveFocus(*this);
  ShowSprite(false);
}

void ButtonController::ShowSprite(bool pressed) {
  looksPressed_ = pressed;
  // A radio button that is off and pressed gives 2 + 1 = 3, the fourth picture.
  const std::size_t index = (radio && !is_enabled ? 2 : 0) + (pressed ? 1 : 0);
  if (button_renderer && index < sprites.size()) button_renderer->picture = sprites[index];
}

bool ButtonController::Covers(Vec2 point) const {
  const Collider* area = GetNode().Get<Collider>();
  return area && area->Contains(point);
}
