#pragma once

#include "platform/motion/tweens.h"
#include "platform/ui/visuals/image.h"

namespace Tweens {

// Of the box's offset.
Tween Slide(ui::Box& box, Vec2 to, Pace pace);
// Of the box's extra size.
Tween Resize(ui::Box& box, Vec2 to, Pace pace);
Tween FillTo(ui::Image& image, float amount, Pace pace);

}  // namespace Tweens
