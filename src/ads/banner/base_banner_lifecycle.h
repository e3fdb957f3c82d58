#pragma once

#include <optional>

#include "framework/basement/ads/ad_types.h"

namespace Daxo::ADS {

// Decides, scene by scene, whether and where a banner shows.
class BaseBannerLifecycle {
 public:
  virtual ~BaseBannerLifecycle() = default;

  // Holds for the next refresh only.
  virtual void OverrideSettings(std::optional<bool> visible, AdPosition pos, AdSize size) = 0;
};

}  // namespace Daxo::ADS
