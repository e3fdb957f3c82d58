#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/per_launch.h"

// Base of the seam for one ad network's SDK. None is linked unless the app installs it before the mediation starts.
template <class Sdk>
class AdSdk {
 public:
  virtual ~AdSdk() = default;

  static void Install(std::shared_ptr<Sdk> sdk) { PerLaunch<Slot>().sdk = std::move(sdk); }

  // Throws when none is linked.
  static Sdk& Get() {
    const std::shared_ptr<Sdk>& sdk = PerLaunch<Slot>().sdk;
    if (!sdk) throw std::runtime_error("the network's SDK is not linked");
    return *sdk;
  }

 private:
  struct Slot {
    std::shared_ptr<Sdk> sdk;
  };
};

// An event that an SDK may raise on any thread. A handler may release the object that the event belongs to.
template <class... Args>
class SdkEvent {
 public:
  void operator+=(std::function<void(Args...)> handler) {
    const std::lock_guard lock(mutex_);
    handlers_.push_back(std::move(handler));
  }

  void Clear() {
    const std::lock_guard lock(mutex_);
    handlers_.clear();
  }

  void Raise(Args... args) const {
    std::unique_lock lock(mutex_);
    const auto handlers = handlers_;
    lock.unlock();
    for (const auto& handler : handlers) handler(args...);
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void(Args...)>> handlers_;
};

enum class BannerEdge { Top = 1, Bottom = 2 };
enum class BannerPlace { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5 };
