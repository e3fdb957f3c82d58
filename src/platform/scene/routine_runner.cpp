/*
 * Runs each routine as a stack of coroutine handles, resuming the innermost until one records a
 * wait or the stack is empty. Start runs a routine up to its first wait, ResumeDue carries on
 * those whose time has come, and ResumeAtEndOfFrame takes the end-of-frame waits and then drops
 * the ended states. Nothing else shortens routines_, so the index loops stay valid while routines
 * start or stop others.
 */
#include "platform/scene/routine_runner.h"

#include <algorithm>

#include "platform/core/guarded.h"
#include "platform/scene/clock.h"
#include "platform/scene/component.h"

namespace {

// Keeps a wait of a whole number of frames from slipping one frame through rounding.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

RoutineState::RoutineState(Component& owner, Routine routine) : owner(owner), outermost(std::move(routine)) {
  Enter(outermost.handle_);
}

void RoutineState::Enter(Routine::Handle inner) {
  inner.promise().state = this;
  nesting.push_back(inner);
}

void RoutineState::WaitFor(Wait wanted) {
  wait = wanted;
  waiting = true;
  waitingSinceFrame = Clock::FrameNumber();
  // Seconds(0.5) at game time 2 is due at 2.5. NextFrame adds nothing, and IsDue holds it back
  // until the frame number changes.
  dueTime = (wait.kind == Wait::Kind::RealTime ? Clock::ExactRealNow() : Clock::ExactNow()) + wait.seconds;
}

bool RoutineState::IsDue() const {
  if (wait.kind == Wait::Kind::EndOfFrame || Clock::FrameNumber() == waitingSinceFrame) return false;
  return (wait.kind == Wait::Kind::RealTime ? Clock::ExactRealNow() : Clock::ExactNow()) + kTimeTolerance >= dueTime;
}

void RoutineState::Resume() {
  if (ended) return;
  executing = true;
  waiting = false;
  while (!waiting && !nesting.empty()) {
    const Routine::Handle innermost = nesting.back();
    innermost.resume();
    // A handle that is not done has either begun a wait or entered a nested routine, which the
    // loop runs next.
    if (innermost.done()) nesting.pop_back();
  }
  executing = false;
  if (nesting.empty()) Guarded([this] { outermost.await_resume(); });
  if (nesting.empty() || ended) Stop();
}

void RoutineState::Stop() {
  ended = true;
  // A coroutine's frame must not be destroyed while it executes, so Resume calls Stop again once
  // it has suspended. Destroying the outermost frame also destroys the nested routines held in it.
  if (!executing) outermost = Routine();
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
  const auto state = std::make_shared<RoutineState>(owner, std::move(routine));
  routines_.push_back(state);
  state->Resume();
  return RoutineHandle(state);
}

void RoutineRunner::StopAllOf(const Component& owner) {
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    if (routines_[i]->owner == &owner) routines_[i]->Stop();
  }
}

void RoutineRunner::ResumeDue() {
  // Routines started during the loop lie beyond count; Start has already run them to their first
  // wait.
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    if (routines_[i]->IsDue()) routines_[i]->Resume();
  }
}

void RoutineRunner::ResumeAtEndOfFrame() {
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    if (routines_[i]->wait.kind == Wait::Kind::EndOfFrame) routines_[i]->Resume();
  }
  std::erase_if(routines_, [](const auto& routine) { return routine->ended; });
}

int RoutineRunner::LiveCount() const {
  return static_cast<int>(std::ranges::count_if(routines_, [](const auto& routine) { return !routine->ended; }));
}
