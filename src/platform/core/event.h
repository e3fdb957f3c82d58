#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/guarded.h"
#include "platform/core/handler.h"

// An ordered list of handlers, for the main thread. A handler added twice runs twice. During a dispatch, handlers that
// are added wait for the next one and those removed are skipped; the event itself may be destroyed.
//
//   car->Order += {this, &Garage::OnOrder};
template <class... Args>
class Event {
 public:
  void operator+=(Handler<Args...> handler) {
    std::erase_if(slots_, [](const auto& slot) { return !*slot; });
    if (handler) slots_.push_back(std::make_shared<Handler<Args...>>(std::move(handler)));
  }

  // Removes the latest equal handler.
  void operator-=(const Handler<Args...>& handler) {
    const auto slot = std::find_if(slots_.rbegin(), slots_.rend(), [&](const auto& each) { return *each == handler; });
    if (slot != slots_.rend()) **slot = nullptr;
  }

  void RemoveAllOf(const Tracked& target) {
    for (const auto& slot : slots_) {
      if (slot->IsBoundTo(target)) *slot = nullptr;
    }
  }

  void Clear() {
    for (const auto& slot : slots_) *slot = nullptr;
    slots_.clear();
  }

  // True when somebody listens.
  explicit operator bool() const {
    return std::any_of(slots_.begin(), slots_.end(), [](const auto& slot) { return static_cast<bool>(*slot); });
  }

  // An exception from a handler ends the dispatch and reaches the caller.
  void operator()(Args... args) const {
    for (const auto& slot : Slots(slots_)) (*slot)(args...);
  }

  // Logs a handler's exception and goes on with the next handler.
  void RaiseGuarded(Args... args) const {
    for (const auto& slot : Slots(slots_)) Guarded([&] { (*slot)(args...); });
  }

 private:
  using Slots = std::vector<std::shared_ptr<Handler<Args...>>>;
  Slots slots_;
};
