#pragma once

#include <algorithm>
#include <mutex>
#include <string_view>
#include <vector>

#include "framework/basement/utils/catched_exception.h"
#include "platform/core/handler.h"

namespace Daxo {

// A plain event that any thread may join or leave. It is raised on the main thread, outside the lock.
template <class... Args>
class LockedEvent {
 public:
  void operator+=(Handler<Args...> handler) {
    const std::lock_guard lock(mutex_);
    handlers_.push_back(std::move(handler));
  }

  // Removes the latest equal handler.
  void operator-=(const Handler<Args...>& handler) {
    const std::lock_guard lock(mutex_);
    const auto found = std::find(handlers_.rbegin(), handlers_.rend(), handler);
    if (found != handlers_.rend()) handlers_.erase(std::prev(found.base()));
  }

  // A handler's exception reaches the caller.
  void Raise(Args... args) {
    for (const auto& handler : LiveHandlers()) handler(args...);
  }

  void RaiseGuarded(std::string_view logPrefix, Args... args) {
    for (const auto& handler : LiveHandlers()) Utils::Try(logPrefix, [&] { handler(args...); });
  }

 private:
  std::vector<Handler<Args...>> LiveHandlers() {
    const std::lock_guard lock(mutex_);
    std::erase_if(handlers_, [](const auto& handler) { return !handler; });
    return handlers_;
  }

  std::mutex mutex_;
  std::vector<Handler<Args...>> handlers_;
};

}  // namespace Daxo
