#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "framework/basement/utils/catched_exception.h"
#include "platform/core/handler.h"
#include "platform/device/device.h"

namespace Daxo {

// An ordered event for the main thread that survives its handlers: one that throws is dropped and the others still
// run. Empty and repeated handlers are ignored.
template <class... Args>
class SafeEvent {
 public:
  using Call = Handler<Args...>;

  void Add(Call call) {
    std::erase_if(invocationList_, [](const Entry& entry) { return !*entry; });
    if (call && !Find(call)) invocationList_.push_back(std::make_shared<Call>(std::move(call)));
  }

  void Remove(const Call& call) {
    if (Call* present = Find(call)) *present = nullptr;
  }

  void Clear() {
    for (const Entry& entry : std::exchange(invocationList_, {})) *entry = nullptr;
  }

  void operator+=(Call call) { Add(std::move(call)); }
  void operator-=(const Call& call) { Remove(call); }

  int Count() const {
    return static_cast<int>(std::ranges::count_if(invocationList_, [](const Entry& entry) { return !!*entry; }));
  }
  explicit operator bool() const { return Count() > 0; }

  // A handler removed on the way is skipped, and one added on the way waits for the next call.
  void Invoke(Args... args) {
    for (const Entry& entry : std::vector(invocationList_)) {
      try {
        (*entry)(args...);
      } catch (...) {
        *entry = nullptr;
        if (Device::IsDebugBuild()) Utils::LogCaught(kLogPrefix);
      }
    }
  }

  // Handlers added on the way stay for the next call.
  void InvokeAndClear(Args... args) {
    for (const Entry& entry : std::exchange(invocationList_, {})) Utils::Try(kLogPrefix, [&] { (*entry)(args...); });
  }

 private:
  // Shared with the walks under way, so that emptying an entry removes it from them too.
  using Entry = std::shared_ptr<Call>;

  static constexpr char kLogPrefix[] = "SafeEvent";

  Call* Find(const Call& call) const {
    const auto found = std::ranges::find_if(invocationList_, [&](const Entry& entry) { return *entry == call; });
    return found == invocationList_.end() ? nullptr : found->get();
  }

  std::vector<Entry> invocationList_;
};

}  // namespace Daxo
