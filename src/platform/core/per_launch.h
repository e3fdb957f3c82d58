#pragma once

#include <atomic>
#include <mutex>

namespace detail {

template <class T>
inline constinit std::atomic<T*> perLaunchSlot{nullptr};

std::recursive_mutex& PerLaunchMutex();
void AtEndOfLaunch(void (*destroy)());

template <class T>
T& MakePerLaunch() {
  std::unique_lock lock(PerLaunchMutex());
  if (T* made = perLaunchSlot<T>.load()) return *made;
  T* state = new T();
  perLaunchSlot<T> = state;
  AtEndOfLaunch([] { delete perLaunchSlot<T>.exchange(nullptr); });
  lock.unlock();
  if constexpr (requires { state->OnFirstUse(); }) state->OnFirstUse();
  return *state;
}

}  // namespace detail

// The one T of this launch: made at first use (from any thread) and destroyed at shutdown, the latest first. Set-up
// that may come back to PerLaunch<T>() belongs in a public `void OnFirstUse()`, not in the constructor.
template <class T>
T& PerLaunch() {
  T* state = detail::perLaunchSlot<T>.load(std::memory_order_acquire);
  return state ? *state : detail::MakePerLaunch<T>();
}

void DestroyPerLaunchState();
