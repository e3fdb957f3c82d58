#pragma once

#include "framework/basement/ads/ad_types.h"
#include "platform/input/collider.h"
#include "platform/render/camera.h"

namespace Daxo::ADS::Core {

// Follows the banner's size and place while it runs.
class BannerListener : public Component {
 protected:
  // The size is in pixels, and zero without a banner. For the anchor see GetAnchor.
  virtual void BannerUpdated(Vec2 sz, Vec2 anchor) = 0;
  void UpdateBannerPanel();

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void OnAdsEnabled(AdType type, bool enabled);
  void OnShown(bool) { UpdateBannerPanel(); }
  void OnRefreshed(AdPosition, AdSize) { UpdateBannerPanel(); }
};

// Keeps its node's collider over the banner.
class BannerPannelCollider final : public BannerListener {
 public:
  // The box exceeds the banner by this share of the banner's height.
  float margin = 0.2f;

 private:
  void OnWake() override;
  void BannerUpdated(Vec2 sz, Vec2 anchor) override;

  Ref<Collider> collider2d;
  Ref<Camera> mainCamera;
};

}  // namespace Daxo::ADS::Core
