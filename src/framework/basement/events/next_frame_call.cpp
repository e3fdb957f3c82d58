/*
 * Collects actions under a lock and runs them from the main thread's frame phase. Enqueue fills
 * the queue and raises the pending flag; RunQueued swaps the queue out and calls the actions once
 * the lock is released. The agent that drains the queue is created on demand, and hasAgent tells
 * other threads whether it exists.
 */
#include "framework/basement/events/next_frame_call.h"

#include <atomic>
#include <mutex>
#include <stdexcept>

#include "framework/basement/utils/catched_exception.h"
#include "platform/core/log.h"
#include "platform/core/main_thread.h"
#include "platform/core/per_launch.h"
#include "platform/scene/frame.h"
#include "platform/storage/prefs.h"

namespace Daxo {
namespace {

constexpr std::size_t kInitialCapacity = 8;

struct State {
  State() {
    queue.reserve(kInitialCapacity);
    buffer.reserve(kInitialCapacity);
  }

  // The caller must hold queueMutex.
  bool IsQueued(const Action& action) const { return std::ranges::find(queue, action) != queue.end(); }

  std::mutex queueMutex;
  std::vector<Action> queue;
  // The actions of the run under way. Only the main thread touches it.
  std::vector<Action> buffer;
  // Spares an idle frame the lock.
  std::atomic<bool> pending = false;
  // Other threads may not look at the agent itself.
  std::atomic<bool> hasAgent = false;
};

}  // namespace

void NextFrameCall::Add(Action action) { Enqueue(std::move(action), false); }
void NextFrameCall::AddOneTimeCall(Action action) { Enqueue(std::move(action), true); }
void NextFrameCall::SavePrefs() { AddOneTimeCall(&Prefs::Save); }

bool NextFrameCall::Contains(const Action& action) {
  State& state = PerLaunch<State>();
  const std::lock_guard lock(state.queueMutex);
  return state.IsQueued(action);
}

void NextFrameCall::Enqueue(Action action, bool once) {
  // Whether its target still lives is a question for the main thread, when the action runs.
  if (action == nullptr) {
    Log::Error("NextFrameCall Add empty Action");
    return;
  }
  State& state = PerLaunch<State>();
  {
    const std::lock_guard lock(state.queueMutex);
    if (!once || !state.IsQueued(action)) state.queue.push_back(std::move(action));
    state.pending = true;
  }
  // Off the main thread EnsureAgent throws and the failure is logged, but the action is already
  // queued and stays there until an agent runs it.
  if (!state.hasAgent) Utils::Try("NextFrameCall", &EnsureAgent);
}

void NextFrameCall::EnsureAgent() {
  if (!IsMainThread()) throw std::logic_error("the queue's agent can be made only on the main thread");
  CheckAgent();
}

void NextFrameCall::OnWake() {
  if (!Register()) return;
  PerLaunch<State>().hasAgent = true;
  Frame::On(Phase::MainThreadQueue) += {this, &NextFrameCall::RunQueued};
}

void NextFrameCall::OnDestroyed() {
  // With the flag down, the next Enqueue tries to make a new agent.
  if (IsAgent()) PerLaunch<State>().hasAgent = false;
  AgentObject::OnDestroyed();
}

void NextFrameCall::RunQueued() {
  State& state = PerLaunch<State>();
  if (!state.pending) return;
  {
    const std::lock_guard lock(state.queueMutex);
    // The buffer is empty here, so the swap leaves an empty queue that keeps its allocated memory.
    // An action that adds another during the run fills that queue, to be run by a later RunQueued;
    // it can take the mutex because the lock is released first.
    state.buffer.swap(state.queue);
    state.pending = false;
  }
  for (const Action& action : state.buffer) Utils::Try("NextFramecall", action);
  state.buffer.clear();
}

}  // namespace Daxo
