#pragma once

// Lets the global pause stop and resume every tween. Real-time delays go on.
namespace Daxo::TweenInit {

void InitDefault();
void OnPause(bool paused);

}  // namespace Daxo::TweenInit
