/*
 * Keeps one lock event and one click event per launch, so a listener subscribes once, not to each
 * blocker.
 */
#include "framework/core/dialogs/canvas_blocker.h"

#include "platform/core/per_launch.h"

namespace Daxo {
namespace {

struct Events {
  Event<bool> locked;
  Event<> clicked;
};

}  // namespace

Event<bool>& CanvasBlocker::OnCanvasLocked() { return PerLaunch<Events>().locked; }
Event<>& CanvasBlocker::OnClick() { return PerLaunch<Events>().clicked; }

}  // namespace Daxo
