#pragma once

#include "platform/core/handler.h"
#include "platform/scene/routine.h"

// Callbacks after a delay. Stopping the handle cancels one; unless `undestroyable`, so does unloading the scene.
namespace Daxo::DelayedCallHandler {

// In real time.
RoutineHandle DelayedCall(Action callback, float t, bool undestroyable = true);

// A time shorter than this frame goes through the main-thread queue and gives an empty handle. Throws
// std::invalid_argument for an empty callback.
RoutineHandle Invoke(Action callback, float time, bool realtime = false, bool undestroyable = false);

// Throws std::invalid_argument for an empty callback or a rate that is not above zero.
RoutineHandle InvokeRepeating(Action callback, float repeat_rate, bool realtime = false, bool undestroyable = false);

}  // namespace Daxo::DelayedCallHandler
