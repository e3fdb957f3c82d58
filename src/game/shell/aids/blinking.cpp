/*
 * Drives the sprite's alpha with one back-and-forth tween, kept so that the next TurnOn or TurnOff
 * can stop it.
 */
#include "game/shell/aids/blinking.h"

#include "platform/motion/tweens.h"

void Blinking::Prepare() {
  // Later calls end here, so the alpha is cleared only once.
  if (currentRenderer) return;
  if (speedBlinking <= 0) speedBlinking = 0.5f;
  currentRenderer = GetNode().Get<Sprite>();
  currentRenderer->color.a = 0;
}

void Blinking::TurnOn() {
  Prepare();
  tween.Kill();
  tween = Tweens::Fade(*currentRenderer, 1, speedBlinking).Yoyo();
}

void Blinking::TurnOff() {
  Prepare();
  tween.Kill();
  if (currentRenderer->color.a != 0) Tweens::Fade(*currentRenderer, 0, speedBlinking);
}
