/*
 * Describes box and image values as tween properties, each a pair of functions that read and write
 * up to two numbers. Slide, Resize and FillTo hand these to Change with the target.
 */
#include "platform/ui/ui_tweens.h"

namespace Tweens {
namespace {

using Values = TweenProperty::Values;

// One template serves each two-number value of a box, given its getter and setter. The casts hold
// because Slide and Resize pass only boxes.
template <auto read, auto write>
constexpr TweenProperty kOfBox{TweenProperty::Kind::Number,
                               [](Tracked& box) {
                                 const Vec2 value = (static_cast<ui::Box&>(box).*read)();
                                 return Values{value.x, value.y};
                               },
                               [](Tracked& box, const Values& v) {
                                 (static_cast<ui::Box&>(box).*write)({v[0], v[1]});
                               }};

// Clamped on writing, so a value beyond the ends cannot leave the range 0 to 1.
constexpr TweenProperty kFill{
    TweenProperty::Kind::Number, [](Tracked& image) { return Values{static_cast<ui::Image&>(image).fill.amount}; },
    [](Tracked& image, const Values& v) { static_cast<ui::Image&>(image).fill.amount = Clamp01(v[0]); }};

}  // namespace

Tween Slide(ui::Box& box, Vec2 to, Pace pace) {
  return Change(box, kOfBox<&ui::Box::Offset, &ui::Box::SetOffset>, {to.x, to.y}, pace);
}

Tween Resize(ui::Box& box, Vec2 to, Pace pace) {
  return Change(box, kOfBox<&ui::Box::ExtraSize, &ui::Box::SetExtraSize>, {to.x, to.y}, pace);
}

Tween FillTo(ui::Image& image, float amount, Pace pace) { return Change(image, kFill, {amount}, pace); }

}  // namespace Tweens
