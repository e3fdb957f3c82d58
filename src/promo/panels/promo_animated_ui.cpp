/*
 * Sets the pace of a promo strip and deals out apps to its cells. Touches change my_time_scale,
 * OnFrame turns it into a distance for the frame and passes that to the movables found on waking,
 * and cells that wrap come back through OnItemRepositioned for their next app. The sign of the
 * last distance sent tells which end of the order to take it from.
 */
#include "promo/panels/promo_animated_ui.h"

#include "platform/scene/clock.h"
#include "promo/panels/movables.h"
#include "promo/panels/promo_buttons.h"

namespace PromoPlugin {
namespace {

// Zero counts as forward, so a strip whose scale reaches zero starts again.
float Sign(float value) { return value < 0 ? -1 : 1; }

}  // namespace

void PromoAnimatedUI::OnWake() {
  PromoUI::OnWake();
  for (IMovable* movable : GetNode().AllBelow<IMovable>()) movable_objects.emplace_back(movable);
}

void PromoAnimatedUI::OnDisabled() {
  PromoUI::OnDisabled();
  focus = false;
}

// Once the strip is linked, only the overlay stack shows or hides it.
void PromoAnimatedUI::OnPackageReceived(const PackageData& data) {
  PromoUI::OnPackageReceived(data);
  RefreshUI();
}

void PromoAnimatedUI::OnFrame() {
  if (!focus) {
    // Without a finger the scale eases back to normal pace but keeps its direction: -4 settles at
    // -1. One already below 1.01 in size snaps there at once.
    my_time_scale = Lerp(my_time_scale, Sign(my_time_scale), Clamp01(Clock::Delta() * scroll_inertia));
    if (std::abs(my_time_scale) < 1.01f) my_time_scale = Sign(my_time_scale);
  }
  const float speed = scroll_speed * my_time_scale * Clock::Delta();
  if (std::exchange(saved_speed, speed) == speed) return;
  for (const Ref<IMovable>& movable : movable_objects) {
    if (movable) movable->SetSpeed(speed);
  }
}

void PromoAnimatedUI::OnPointerDown(const ui::Pointer& pointer) {
  focus = true;
  if (use_swipe) {
    touch_pos = scroller->FromScreen(pointer.position);
  } else {
    FollowHeight(pointer);
  }
}

void PromoAnimatedUI::OnDrag(const ui::Pointer& pointer) {
  if (focus) use_swipe ? TrySwipe(pointer) : FollowHeight(pointer);
}

void PromoAnimatedUI::OnPointerUp(const ui::Pointer& pointer) {
  if (focus) TrySwipe(pointer);
  focus = false;
}

void PromoAnimatedUI::FollowHeight(const ui::Pointer& pointer) {
  const Rect area = scroller->Bounds();
  // Protects the division below. With a top edge of 100 and an acceleration of 15, a finger at 50
  // gives -7.5 and one at -100 gives 15.
  if (area.max.y <= 0) return;
  const float y = std::clamp(scroller->FromScreen(pointer.position).y, area.min.y, area.max.y);
  my_time_scale = -y / area.max.y * scroll_acceleration;
}

void PromoAnimatedUI::TrySwipe(const ui::Pointer& pointer) {
  const Vec2 swipe = scroller->FromScreen(pointer.position) - touch_pos;
  if (swipe.Length() <= swipe_threshold) return;
  // Ends the press, so one touch gives at most one boost and the rest of the drag is ignored.
  focus = false;
  // With the defaults a swipe of 40 adds 3, and the boost stops growing at a length of 200. The
  // whole length counts, but only the vertical part sets the direction.
  const float boost = std::min(scroll_acceleration * 0.1f * swipe.Length() / swipe_threshold, scroll_acceleration);
  my_time_scale = std::clamp(my_time_scale + boost * Sign(swipe.y), -max_swipe_forse, max_swipe_forse);
}

void PromoAnimatedUI::OnItemRepositioned(PromoButton& item, int total) {
  // Wrapped divides by this length. The cell keeps its negative index and counts as new when it
  // next wraps.
  if (OrderLength() == 0) return;
  const bool isNew = item.GetIndex() < 0;
  // Three new cells in an order of five take places 0, 1 and 2. A forward wrap moves the ends to 1
  // and 3 and shows 3; a backward one after it moves them to 0 and 2 and shows 0.
  const int step = isNew || saved_speed >= 0 ? 1 : -1;
  const bool single = total < 2 || OrderLength() < 2;
  if (!isNew && !((step > 0 || single) && head == tail)) head = Wrapped(head + step);
  if (isNew || !((step < 0 || single) && head == tail)) tail = Wrapped(tail + step);
  const int position = Wrapped(step > 0 ? tail : head);
  item.Init(ItemAt(position), position);
}

}  // namespace PromoPlugin
