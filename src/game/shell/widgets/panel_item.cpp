/*
 * Carries one item from the panel to the finger and back. In swipe mode a press lifts the item
 * onto the canvas, drags move it, and a release only raises ItemUpEvent: a caller then picks
 * TurnBack, TurnBackImmediately or Hide. Init must have given the canvas before a lift. While
 * turnOff is set, presses, drags, releases and returns are ignored.
 */
#include "game/shell/widgets/panel_item.h"

#include "platform/render/camera.h"
#include "platform/ui/ui_tweens.h"

namespace {
constexpr float kResizeSeconds = 0.5f;
constexpr float kDefaultSpeed = 4;
}  // namespace

void PanelItem::OnEnabled() {
  image = GetNode().Get<ui::Image>();
  rectTransform = image->GetBox();
  sizeOnPanel = rectTransform->ExtraSize();
  // A picture of 200 by 100 is carried at 148 by 74.
  sizeOnFinger = image->NaturalSize() * ratio;
  // Remembered now, because a lift changes the parent.
  if (!content) content = GetNode().Parent();
}

void PanelItem::Init(Node& carryUnder, Mode touchMode) {
  canvas = carryUnder;
  mode = touchMode;
}

void PanelItem::OnPress(const ui::Pointer& /*pointer*/) {
  if (turnOff) return;
  if (mode == Mode::swipe) Lift();
  image->color = pressModeColor;
  ItemPressEvent(*this);
}

void PanelItem::Lift() {
  tween.Kill();
  // An item caught on its way back keeps its first start position, not the point where it was
  // caught.
  if (statePosition) startPosition = GetNode().Position();
  statePosition = false;
  Resize(sizeOnFinger);
  GetNode().SetParent(*canvas, Node::Keep::World);
  itemPress = true;
}

void PanelItem::OnDrag(const ui::Pointer& pointer) {
  if (itemPress && !turnOff) GetNode().SetPosition(Camera::Main()->ScreenToWorld(pointer.position));
}

void PanelItem::OnRelease(const ui::Pointer& /*pointer*/) {
  if (turnOff) return;
  if (mode == Mode::swipe) {
    itemPress = false;
    Resize(sizeOnPanel);
  }
  image->color = itemColorDefault;
  ItemUpEvent(*this);
}

void PanelItem::Resize(Vec2 size) {
  if (!changeSize) return;
  changeSizeTween.Kill();
  wantedSize_ = size;
  changeSizeTween = Tweens::Resize(*rectTransform, size, kResizeSeconds);
}

void PanelItem::TurnBack() {
  if (mode != Mode::swipe || turnOff) return;
  if (speed <= 0) speed = kDefaultSpeed;
  tween = Tweens::Move(GetNode(), startPosition, Pace::Speed(speed)).WhenDone({this, &PanelItem::Settle});
}

void PanelItem::TurnBackImmediately() {
  if (turnOff) return;
  tween.Kill();
  // A resize cut short would leave the item between two sizes, so it jumps to the final one.
  if (changeSizeTween) rectTransform->SetExtraSize(wantedSize_);
  changeSizeTween.Kill();
  // An item that was never lifted has no start position to go back to.
  if (!statePosition) GetNode().SetPosition(startPosition);
  Settle();
}

void PanelItem::Settle() {
  // Set before the event, since GamePanel then asks its items whether they rest.
  statePosition = true;
  ItemTurnBack(*this);
  GetNode().SetParent(*content, Node::Keep::World);
}

void PanelItem::Hide() {
  statePosition = true;
  // Hidden before the event, so that GamePanel leaves it out when it closes up the row.
  GetNode().Hide();
  ItemUsed(*this);
}
