/*
 * Turns a callback and a delay into a routine on CoroutineHandler, or into an entry of the
 * main-thread queue. The undestroyable flag is passed on inverted, since the coroutine side asks
 * whether to bind to the scene.
 */
#include "framework/basement/events/delayed_call_handler.h"

#include <stdexcept>

#include "framework/basement/events/coroutine_handler.h"
#include "framework/basement/events/next_frame_call.h"
#include "platform/scene/clock.h"

namespace Daxo::DelayedCallHandler {
namespace {

void RequireCallback(const Action& callback) {
  if (callback == nullptr) throw std::invalid_argument("callback: is missing");
}

}  // namespace

RoutineHandle DelayedCall(Action callback, float t, bool undestroyable) {
  return CoroutineHandler::Start(CoroutineHandler::WaitRealtime(t), std::move(callback), !undestroyable);
}

RoutineHandle Invoke(Action callback, float time, bool realtime, bool undestroyable) {
  RequireCallback(callback);
  // With a frame of 0.033 s, a time of 0.01 is queued and 0.05 starts a routine. On the queued
  // path realtime and undestroyable have no effect.
  if (time < Clock::Delta()) {
    NextFrameCall::Add(std::move(callback));
    return {};
  }
  return CoroutineHandler::Start(CoroutineHandler::Wait(time, std::move(callback), false, realtime), !undestroyable);
}

RoutineHandle InvokeRepeating(Action callback, float repeat_rate, bool realtime, bool undestroyable) {
  RequireCallback(callback);
  if (repeat_rate <= 0) throw std::invalid_argument("repeat_rate: cannot be zero");
  // The routine waits before it calls, so the first call comes one full repeat_rate after the
  // start.
  return CoroutineHandler::Start(CoroutineHandler::Wait(repeat_rate, std::move(callback), true, realtime),
                                 !undestroyable);
}

}  // namespace Daxo::DelayedCallHandler
