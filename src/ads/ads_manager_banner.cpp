#include "ads/ads_manager.h"
#include "ads/banner/editor_banner_utils.h"
#include "ads/banner/small_banner_ad_lifecycle.h"
#include "platform/core/per_launch.h"

namespace Daxo {
namespace {

using ADS::Core::SmallBannerAdLifecycle;

struct State {
  void OnFirstUse() { AdsManager::SetSmallBannerLifecycle(std::make_unique<SmallBannerAdLifecycle>()); }

  std::unique_ptr<SmallBannerAdLifecycle> small_banner_lifecycle;
};

}  // namespace

SmallBannerAdLifecycle* AdsManager::smallBannerLifecycle() { return PerLaunch<State>().small_banner_lifecycle.get(); }

// The one replaced is destroyed, and so leaves the fade and the overlay stack.
void AdsManager::SetSmallBannerLifecycle(std::unique_ptr<SmallBannerAdLifecycle> lifecycle) {
  State& state = PerLaunch<State>();
  state.small_banner_lifecycle = std::move(lifecycle);
  state.small_banner_lifecycle->Link();
}

void AdsManager::HideSmallBanner() { smallBannerLifecycle()->Hide(); }

void AdsManager::ShowSmallBanner(ADS::AdPosition ad_pos) {
  RefreshSmallBanner(ad_pos, {});
  smallBannerLifecycle()->Show();
}

void AdsManager::RefreshSmallBannerForCurrentScene() { smallBannerLifecycle()->RefreshForCurrentScene(); }

void AdsManager::RefreshSmallBanner(ADS::AdPosition ad_pos, ADS::AdSize ad_size) {
  smallBannerLifecycle()->Refresh(ad_pos, ad_size);
}

bool AdsManager::GetBannerVisible() { return smallBannerLifecycle()->IsVisible(); }
ADS::AdPosition AdsManager::GetAdPos() { return smallBannerLifecycle()->GetPosition(); }
ADS::AdSize AdsManager::GetAdSize() { return smallBannerLifecycle()->GetSize(); }

Vec2 AdsManager::GetBannerSizeInPX() {
  if (!GetBannerVisible() || !IsAdsEnabled(AdTypeFlags::Small)) return {};
  if (Device::IsEditor()) return ADS::Core::EditorBannerUtils::GetAdSizeForCurrentScreen(GetAdSize());
  return ADS::AdSize::ConvertToPixels(GetAdSize());
}

}  // namespace Daxo
