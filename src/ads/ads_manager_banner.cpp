/*
 * Passes the game's banner calls to a single lifecycle object, owned by the per-launch state.
 * Calls that act get it through LifecycleToActOn and do nothing when it is null, while the queries
 * then give fixed answers. The size in pixels is worked out from the lifecycle's size and depends
 * on whether the code runs in an editor.
 */
#include "ads/ads_manager.h"
#include "ads/banner/editor_banner_utils.h"
#include "ads/banner/small_banner_ad_lifecycle.h"
#include "platform/core/per_launch.h"

namespace Daxo {
namespace {

using ADS::Core::SmallBannerAdLifecycle;

struct State {
  // The setter asks PerLaunch for this same state again, so the state must already be in place
  // when this hook runs.
  void OnFirstUse() { AdsManager::SetSmallBannerLifecycle(std::make_unique<SmallBannerAdLifecycle>()); }

  std::unique_ptr<SmallBannerAdLifecycle> small_banner_lifecycle;
};

// Null, after a line in the ads log, when there is none to act through.
SmallBannerAdLifecycle* LifecycleToActOn() {
  SmallBannerAdLifecycle* lifecycle = AdsManager::smallBannerLifecycle();
  if (!lifecycle) AdsManager::Log("Small Banner Lifecycle not found");
  return lifecycle;
}

}  // namespace

SmallBannerAdLifecycle* AdsManager::smallBannerLifecycle() { return PerLaunch<State>().small_banner_lifecycle.get(); }

// The one replaced is destroyed, and so leaves the fade and the overlay stack.
void AdsManager::SetSmallBannerLifecycle(std::unique_ptr<SmallBannerAdLifecycle> lifecycle) {
  State& state = PerLaunch<State>();
  // The new one is stored before Link runs, so that calls from there back into AdsManager find it.
  // Null is allowed and leaves no lifecycle at all.
  state.small_banner_lifecycle = std::move(lifecycle);
  if (state.small_banner_lifecycle) state.small_banner_lifecycle->Link();
}

void AdsManager::HideSmallBanner() {
  if (SmallBannerAdLifecycle* lifecycle = LifecycleToActOn()) lifecycle->Hide();
}

void AdsManager::ShowSmallBanner(ADS::AdPosition ad_pos) {
  if (SmallBannerAdLifecycle* lifecycle = LifecycleToActOn()) {
    // The place is set before showing, so that the banner does not first appear at the old one.
    // The empty size keeps the current size.
    lifecycle->Refresh(ad_pos, {});
    lifecycle->Show();
  }
}

void AdsManager::RefreshSmallBannerForCurrentScene() {
  if (SmallBannerAdLifecycle* lifecycle = LifecycleToActOn()) lifecycle->RefreshForCurrentScene();
}

void AdsManager::RefreshSmallBanner(ADS::AdPosition ad_pos, ADS::AdSize ad_size) {
  if (SmallBannerAdLifecycle* lifecycle = LifecycleToActOn()) lifecycle->Refresh(ad_pos, ad_size);
}

bool AdsManager::GetBannerVisible() {
  const SmallBannerAdLifecycle* lifecycle = smallBannerLifecycle();
  return lifecycle && lifecycle->IsVisible();
}

ADS::AdPosition AdsManager::GetAdPos() {
  const SmallBannerAdLifecycle* lifecycle = smallBannerLifecycle();
  return lifecycle ? lifecycle->GetPosition() : ADS::AdPosition::Bottom_Centered;
}

ADS::AdSize AdsManager::GetAdSize() {
  const SmallBannerAdLifecycle* lifecycle = smallBannerLifecycle();
  return lifecycle ? lifecycle->GetSize() : ADS::AdSize::Standard_banner_320x50();
}

Vec2 AdsManager::GetBannerSizeInPX() {
  // Being visible is not enough: with the Small type switched off the size is zero too, so nothing
  // is laid out around a banner that is not allowed.
  if (!GetBannerVisible() || !IsAdsEnabled(AdTypeFlags::Small)) return {};
  if (Device::IsEditor()) return ADS::Core::EditorBannerUtils::GetAdSizeForCurrentScreen(GetAdSize());
  return ADS::AdSize::ConvertToPixels(GetAdSize());
}

}  // namespace Daxo
