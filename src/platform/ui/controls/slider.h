#pragma once

#include "platform/ui/axis.h"
#include "platform/ui/controls/control.h"

namespace ui {

// A handle that the finger moves along the node's box. It also serves as a scroll bar.
class Slider final : public Control, public DragListener {
 public:
  // Raised when the finger moves it.
  Event<float> moved;

  // `handle` is a child of this slider's node.
  Slider(Axis axis, Box& handle);

  // From 0 at the left or bottom to 1.
  float Value() const { return value_; }
  void SetValue(float value);
  // The handle's length as a share of the track's.
  void SetHandleShare(float share);

  void OnPress(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;

 private:
  float ShareUnder(const Pointer& pointer) const;
  float HandleStart() const { return value_ * (1 - handleShare_); }

  Axis axis_;
  Ref<Box> handle_;
  float value_ = 0;
  float handleShare_ = 0.15f;
  // From the handle's start to the finger, as a share of the track.
  float grip_ = 0;
};

}  // namespace ui
