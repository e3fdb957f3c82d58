/*
 * Swaps the button's picture and pauses or resumes the siren's loop, which follows only on
 * release.
 */
#include "game/rescue/road/alarm_btn_controller.h"

#include "game/rescue/effect_loop.h"

void AlarmBtnController::Init() {
  HeldControl::ButtonUp();
  radio = false;
  button_renderer->picture = sprites[0];
  alarmSound = StartEffectLoop(*alarm);
}

void AlarmBtnController::ButtonDown() {
  // Without this a second call during one press would flip radio back.
  if (dwn) return;
  HeldControl::ButtonDown();
  button_renderer->picture = sprites[radio ? 3 : 1];
  radio = !radio;
}

void AlarmBtnController::ButtonUp() {
  HeldControl::ButtonUp();
  alarmSound.Pause(radio);
  button_renderer->picture = sprites[radio ? 2 : 0];
}
