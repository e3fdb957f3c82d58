#include "platform/ui/controls/slider.h"

namespace ui {

Slider::Slider(Axis axis, Box& handle) : axis_(axis), handle_(handle) { SetValue(0); }

void Slider::SetValue(float value) {
  value_ = Clamp01(value);
  handle_->SetPlace(Between(OnAxis(axis_, HandleStart(), 0), OnAxis(axis_, HandleStart() + handleShare_, 1)));
}

void Slider::SetHandleShare(float share) {
  handleShare_ = Clamp01(share);
  SetValue(value_);
}

void Slider::OnPress(const Pointer& pointer) {
  grip_ = ShareUnder(pointer) - HandleStart();
  if (grip_ >= 0 && grip_ <= handleShare_) return;
  grip_ = handleShare_ / 2;
  OnDrag(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
  if (!IsInteractable() || handleShare_ >= 1) return;
  SetValue((ShareUnder(pointer) - grip_) / (1 - handleShare_));
  moved(value_);
}

float Slider::ShareUnder(const Pointer& pointer) const {
  const Rect track = GetBox().Bounds();
  const float length = Along(axis_, track.Size());
  return length > 0 ? Along(axis_, GetBox().FromScreen(pointer.position) - track.min) / length : 0;
}

}  // namespace ui
