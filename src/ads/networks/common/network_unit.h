#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "ads/units/ad_banner_agent.h"

namespace Daxo::ADS::Mediation {

inline constexpr char kNoFill[] = "No Fill";

// Base of the units of an outside network.
template <class Provider, class Base = AdAgent>
class NetworkUnit : public Base {
 public:
  std::string GetNetwork() const final { return Provider::Name(); }
  std::string GetMediationInfo() const final { return Provider::Version(); }

  // Subscribes to the SDK's events for good, which is safe since a unit lives until the end of the launch.
  virtual void Connect() {}

 protected:
  void Fail(std::string reason, float delay = Base::kRetryAfterInterval) {
    this->OnAdFailedToLoad(std::move(reason), delay);
  }
};

// The complaint becomes the message of the entry's placeholder.
inline std::string RequireId(std::string id, const char* complaint) {
  if (id.empty()) throw std::invalid_argument(complaint);
  return id;
}

// Makes a handler for an event that names its placement first, and ignores the other placements.
template <class Handle>
auto OnlyFor(std::string placement, Handle handle) {
  return [placement = std::move(placement), handle](const std::string& about, const auto&... details) {
    if (about == placement) handle(details...);
  };
}

// A unit's SDK object, which the SDK's thread may take away while the main thread is using it.
template <class Ad>
class HeldAd {
 public:
  std::shared_ptr<Ad> Get() const {
    const std::lock_guard lock(mutex_);
    return ad_;
  }

  std::shared_ptr<Ad> Require() const {
    if (auto ad = Get()) return ad;
    throw std::runtime_error("the ad is gone");
  }

  // Both give the former object, so that it is never destroyed under the lock.
  std::shared_ptr<Ad> Hold(std::shared_ptr<Ad> ad) {
    const std::lock_guard lock(mutex_);
    return std::exchange(ad_, std::move(ad));
  }
  std::shared_ptr<Ad> Release() { return Hold(nullptr); }

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<Ad> ad_;
};

}  // namespace Daxo::ADS::Mediation
