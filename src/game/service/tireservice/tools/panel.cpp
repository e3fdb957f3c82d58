/*
 * Slides the tool panel in and out, moving each tool with a tween of its own so that one can be
 * left behind by name. Dragging stops as soon as hiding begins; the listener of ShowPanelEvent has
 * to allow it again.
 */
#include "game/service/tireservice/tools/panel.h"

#include "platform/motion/tweens.h"

void Panel::ShowPanel(std::string_view notShowDetail) {
  Slide(showPosition->Position(), notShowDetail).WhenDone({this, [this] { ShowPanelEvent(); }});
}

void Panel::HidePanel(std::string_view notHideDetail) {
  for (const auto& item : panelItems) item->SwitchDrag(false);
  Slide(hidePosition->Position(), notHideDetail).WhenDone({this, [this] { HidePanelEvent(); }});
}

Tween Panel::Slide(Vec3 to, std::string_view leftBehind) {
  const Pace pace = Pace::Speed(speed);
  for (const auto& item : panelItems) {
    Node& node = item->GetNode();
    if (node.name == leftBehind) continue;
    // Tools move along one axis only and so keep their places across it.
    direction == Direction::vertical ? Tweens::MoveY(node, to.y, pace) : Tweens::MoveX(node, to.x, pace);
  }
  return Tweens::Move(GetNode(), to, pace);
}

void Panel::ReturnItemOnPanel(std::string_view itemName) {
  for (const auto& item : panelItems) {
    // A name returns just the first match, and an empty name returns all the tools.
    if (item->GetNode().name == itemName) return item->TurnBack();
    if (itemName.empty()) item->TurnBack();
  }
}

void Panel::Reset() {
  // Jumps without a slide, so HidePanelEvent is not raised.
  GetNode().SetPosition(hidePosition->Position());
  for (const auto& item : panelItems) item->SwitchDrag(false);
  ReturnItemOnPanel("");
}
