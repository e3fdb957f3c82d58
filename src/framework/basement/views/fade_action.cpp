/*
 * Runs a fade as a routine that moves the alpha one step each frame and calls back at the end.
 */
#include "framework/basement/views/fade_action.h"

#include "framework/basement/utils/utils.h"
#include "platform/scene/clock.h"
#include "platform/scene/node.h"
#include "platform/ui/visuals/alpha_group.h"

namespace Daxo::Utils {

Routine FadeAction(Ref<ui::AlphaGroup> group, float target, float duration, Action callback, bool toggle_object) {
  target = Clamp01(target);
  if (toggle_object && target > kOpaqueAbove) group->GetNode().Show();
  if (duration <= 0) group->alpha = target;
  // Fixed at the start: from 1 to 0.5 in 2 seconds is 0.25 a second.
  const float speed = duration > 0 ? CalcMultiplier(group->alpha, target, duration) : 0;
  while (group->alpha != target) {
    group->alpha = Approach(group->alpha, target, Clock::RealDelta() * speed);
    co_await NextFrame();
    // The group may be destroyed during the wait; the callback is then skipped.
    if (!group) co_return;
  }
  if (toggle_object && target < kInvisibleBelow) group->GetNode().Hide();
  callback();
}

}  // namespace Daxo::Utils
