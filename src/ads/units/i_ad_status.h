#pragma once

#include <string>

#include "ads/rules/ad_enums.h"
#include "framework/basement/ads/ad_types.h"

namespace Daxo::ADS {

// An ad unit as the debug views see it.
class IAdStatus {
 public:
  virtual AdType GetAdType() const = 0;
  virtual AdStatus status() const = 0;
  virtual std::string GetIdentifier() const = 0;
  virtual std::string GetNetwork() const = 0;
  // The version of the network's SDK.
  virtual std::string GetMediationInfo() const = 0;
  virtual std::string GetError() const = 0;
  virtual bool IsReady() = 0;
  // Switches the unit off by hand, or on again.
  virtual void ToggleIgnoreMode() = 0;
  virtual std::string GetLoadingMode() const = 0;

 protected:
  ~IAdStatus() = default;
};

}  // namespace Daxo::ADS
