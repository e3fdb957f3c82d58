/*
 * Ties awaiting to the RoutineState that the promise points to: a nested routine is entered there
 * and a Wait is recorded there. A RoutineHandle reaches it through a weak pointer, so stopping a
 * routine that is gone does nothing.
 */
#include "platform/scene/routine.h"

#include "platform/scene/routine_runner.h"

void Routine::await_suspend(Handle outer) { outer.promise().state->Enter(handle_); }

void Routine::await_resume() const {
  if (handle_ && handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
  state->WaitFor(wait);
  return {};
}

bool RoutineHandle::IsRunning() const {
  const auto state = state_.lock();
  return state && !state->ended;
}

void RoutineHandle::Stop() const {
  if (const auto state = state_.lock()) state->Stop();
}
