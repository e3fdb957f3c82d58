#pragma once

#include "platform/ui/box.h"
#include "platform/ui/touch/listeners.h"
#include "promo/panels/promo_ui.h"

namespace PromoPlugin {

class IMovable;
class PromoButton;

// A promo panel that scrolls by itself, faster or backwards after a swipe. It drives every IMovable below it.
class PromoAnimatedUI : public PromoUI, public ui::PressListener, public ui::DragListener {
 public:
  float scroll_inertia = 0.3f;
  float swipe_threshold = 20;
  float max_swipe_forse = 10;
  float scroll_acceleration = 15;
  float scroll_speed = 25;
  // Otherwise the height of the finger sets the speed.
  bool use_swipe = true;
  // Touches are measured in its units.
  Ref<ui::Box> scroller;

  void OnPress(const ui::Pointer& pointer) override { OnPointerDown(pointer); }
  void OnRelease(const ui::Pointer& pointer) override { OnPointerUp(pointer); }
  void OnPointerDown(const ui::Pointer& pointer);
  void OnDrag(const ui::Pointer& pointer) override;
  void OnPointerUp(const ui::Pointer& pointer);

  // Gives its next app to a cell that was placed or has wrapped; `total` is the number of cells.
  void OnItemRepositioned(PromoButton& item, int total);

 protected:
  void OnWake() override;
  void OnFrame() override;
  void OnDisabled() override;
  void OnPackageReceived(const PackageData& data) override;

 private:
  void FollowHeight(const ui::Pointer& pointer);
  void TrySwipe(const ui::Pointer& pointer);
  int Wrapped(int position) const { return (position % OrderLength() + OrderLength()) % OrderLength(); }

  std::vector<Ref<IMovable>> movable_objects;
  Vec2 touch_pos;
  bool focus = false;
  float my_time_scale = 1;
  float saved_speed = 0;
  // The stretch of the order that the cells show.
  int head = 0;
  int tail = -1;
};

}  // namespace PromoPlugin
