#pragma once

#include "platform/core/handler.h"
#include "platform/scene/routine.h"

namespace ui {
class AlphaGroup;
}

namespace Daxo::Utils {

inline constexpr float kOpaqueAbove = 0.99f;
inline constexpr float kInvisibleBelow = 0.01f;

// Moves the group's alpha evenly to the target in real time. With `toggle_object` its node is shown before a fade to
// opaque and hidden after a fade to nothing.
Routine FadeAction(Ref<ui::AlphaGroup> group, float target, float duration, Action callback, bool toggle_object = true);

}  // namespace Daxo::Utils
