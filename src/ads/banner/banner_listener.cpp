/*
 * Keeps a collider over the banner. While enabled, the base class listens to the bridge and, at
 * each event that concerns the banner, reads size and anchor afresh from AdsManager. The subclass
 * turns them into world units for its collider.
 */
#include "ads/banner/banner_listener.h"

#include "ads/ads_manager.h"
#include "ads/banner/banner_anchor.h"

namespace Daxo::ADS::Core {

void BannerListener::OnEnabled() {
  // Catches up with changes made while this was disabled and not listening.
  UpdateBannerPanel();
  AdsInterop::OnAdsEnabled() += {this, &BannerListener::OnAdsEnabled};
  AdsInterop::OnHideBannerAd() += {this, &BannerListener::UpdateBannerPanel};
  AdsInterop::OnShowBannerAd() += {this, &BannerListener::OnShown};
  AdsInterop::OnRefreshBannerAd() += {this, &BannerListener::OnRefreshed};
}

void BannerListener::OnDisabled() {
  AdsInterop::OnAdsEnabled() -= {this, &BannerListener::OnAdsEnabled};
  AdsInterop::OnHideBannerAd() -= {this, &BannerListener::UpdateBannerPanel};
  AdsInterop::OnShowBannerAd() -= {this, &BannerListener::OnShown};
  AdsInterop::OnRefreshBannerAd() -= {this, &BannerListener::OnRefreshed};
}

void BannerListener::OnAdsEnabled(AdType type, bool /*enabled*/) {
  if (type == AdType::Small) UpdateBannerPanel();
}

void BannerListener::UpdateBannerPanel() {
  BannerUpdated(AdsManager::GetBannerSizeInPX(), GetAnchor(AdsManager::GetAdPos()));
}

void BannerPannelCollider::OnWake() { collider2d = GetNode().Get<Collider>(); }

void BannerPannelCollider::BannerUpdated(Vec2 sz, Vec2 anchor) {
  if (!collider2d) return;
  // Not on waking: a camera of the same scene begins to run only after that.
  if (!mainCamera) mainCamera = Camera::Main();
  if (!mainCamera && !Camera::All().empty()) mainCamera = Camera::All().front();
  // The difference of two points leaves the camera's position out. Without a camera the size is
  // zero.
  const Vec2 size = mainCamera ? mainCamera->ScreenToWorld(sz) - mainCamera->ScreenToWorld({}) : Vec2{};
  // Points from the anchor into the screen: the bottom centre (0.5, 0) gives (0, 1), the top right
  // (1, 1) gives (-1, -1).
  const Vec2 inwards = Vec2{1, 1} - anchor * 2;
  collider2d->shape = Outline::Box(size + Vec2{1, 1} * (margin * size.y), size / 2 * inwards);
  GetNode().SetPosition(mainCamera ? mainCamera->ViewportToWorld(anchor) : Vec2{});
}

}  // namespace Daxo::ADS::Core
