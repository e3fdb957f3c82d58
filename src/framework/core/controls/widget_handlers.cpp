/*
 * Connects button and toggle behaviours to the control on their node, then runs the setup they
 * share.
 */
#include "framework/core/controls/widget_handlers.h"

#include "framework/core/screen/ui_rect_utils.h"
#include "platform/motion/animator.h"

namespace Daxo {

void WidgetHandler::OnWake() {
  uiRect = ui::BoxOf(GetNode());
  // Widgets are also used while the game is paused.
  if (auto* animator = GetNode().Get<Animator>()) animator->InRealTime();
  if (center_pivot) UiRectUtils::CenterPivot(*uiRect);
}

void ButtonClickHandler::OnWake() {
  button = GetNode().Get<ui::Button>();
  // The node must already carry its button here, as the event is used at once.
  button->tapped += {this, &ButtonClickHandler::OnButtonClick};
  WidgetHandler::OnWake();
}

void ToggleButton::OnWake() {
  toggle = GetNode().Get<ui::Toggle>();
  // Bound to a virtual method, so the derived class's override receives the value.
  toggle->changed += {this, &ToggleButton::OnValueChanged};
  WidgetHandler::OnWake();
}

}  // namespace Daxo
