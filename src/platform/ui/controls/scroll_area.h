#pragma once

#include "platform/ui/axis.h"
#include "platform/ui/controls/slider.h"

namespace ui {

// Lets a finger move a larger child past this node's box, along one axis. Let go, it glides on, and springs back from
// beyond either end, in real time.
class ScrollArea final : public Element, public PressListener, public DragListener {
 public:
  Axis axis = Axis::Vertical;
  Ref<Box> content;
  // About how many seconds the spring takes.
  float elasticity = 0.1f;

  // 0 shows the content's left or bottom end, 1 its right or top end. Setting it ends a glide.
  float Position() const;
  void SetPosition(float position);
  // Of the content, in canvas units a second.
  Vec2 Velocity() const { return OnAxis(axis, speed_, 0); }

  // The bar follows and moves the content, and is hidden while all of the content is in view.
  void SetBar(Slider& bar);

  void OnPress(const Pointer& pointer) override;
  void OnDragBegin(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer& pointer) override;

 private:
  void OnFrame() override;
  void OnDisabled() override;

  float ViewLength() const { return Along(axis, GetBox().Size()); }
  float Range() const;
  // How far the content's start lies before the view's; from 0 to Range() at rest.
  float Travel() const;
  void SetTravel(float travel);
  float NearestRest(float travel) const;
  float FingerAt(const Pointer& pointer) const;
  void Glide(float seconds);
  void UpdateBar();

  Ref<Slider> bar_;
  float speed_ = 0;
  bool dragging_ = false;
  // The point of the content that the finger holds, and the travel a frame ago.
  float grip_ = 0;
  float lastTravel_ = 0;
};

}  // namespace ui
