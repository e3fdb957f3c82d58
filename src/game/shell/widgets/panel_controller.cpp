/*
 * Slides the panel along the axis that is switched on and keeps the other coordinate as it is now.
 * With neither axis on, nothing moves and del is not called.
 */
#include "game/shell/widgets/panel_controller.h"

#include "platform/core/log.h"
#include "platform/ui/ui_tweens.h"

void PanelController::NoMethod() { Log::Debug("no method"); }

void PanelController::SlideTo(float x, float y, const MyDelegate& del) {
  const Vec3 now = GetNode().LocalPosition();
  if (Horizontal) MovePanel({x, now.y}, del);
  if (Vertical) MovePanel({now.x, y}, del);
}

void PanelController::MovePanel(Vec2 target, const MyDelegate& del) {
  Log::Debug("MovePanel(({:.1f}, {:.1f}))", target.x, target.y);
  if (second == 0) second = 0.5f;
  Tweens::Slide(*panelRectTransform, target, second).Linear().WhenDone(del);
}
