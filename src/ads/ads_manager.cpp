/*
 * Answers the game's questions about ads and passes its requests on. Which types are enabled is
 * kept by the bridge, while readiness, status and order come from the mediation side. A type
 * without a manager gives false or an empty list where one is looked up here.
 */
#include "ads/ads_manager.h"

#include "ads/mediation/mediation_manager.h"
#include "ads/waterfall/ad_base_manager.h"
#include "platform/core/log.h"
#include "platform/core/per_launch.h"
#include "platform/storage/prefs.h"

namespace Daxo {
namespace {

using ADS::AdsSettings::log_tag;
using ADS::Core::MediationManager;

struct State {
  SafeEvent<ADS::IAdStatus&> statusChanged;
};

}  // namespace

void AdsManager::Log(std::string_view message) {
  if (ADS::AdsSettings::IsNativeDebugEnabled()) ::Log::Debug("{}{}", log_tag, message);
}

void AdsManager::LogWarning(std::string_view message) { ::Log::Warning("{}{}", log_tag, message); }
void AdsManager::LogError(std::string_view message) { ::Log::Error("{}{}", log_tag, message); }

bool AdsManager::IsAdsEnabled() {
  // Takes Rewarded out before the test, so a set of Rewarded alone counts as disabled.
  return (AdsInterop::GetEnabledAdTypes() & ~AdTypeFlags::Rewarded) != AdTypeFlags::None;
}

void AdsManager::SetAdsEnabled(bool enabled) {
  // Replaces the whole set. Types switched off one by one come back with true, and Rewarded comes
  // on in both cases, even if it was off before.
  AdsInterop::EnableAdTypes(enabled ? AdTypeFlags::Everything : AdTypeFlags::Rewarded);
}

bool AdsManager::IsAdsProcessing(AdType type) {
  const auto* manager = MediationManager::GetManager(type);
  return manager && manager->IsEnabled();
}

bool AdsManager::IsAdReady(AdType type) { return MediationManager::IsAdLoaded(type); }

std::vector<ADS::IAdStatus*> AdsManager::GetAdStatus(AdType type) {
  if (const auto* manager = MediationManager::GetManager(type)) return manager->GetStatus();
  return {};
}

std::vector<const ADS::IMediationInfo*> AdsManager::GetAdOrder(AdType type) {
  if (const auto* manager = MediationManager::GetManager(type)) return manager->GetOrder();
  return {};
}

std::string AdsManager::GetInfoLastActiveAd(AdType type) {
  // The key is the common prefix followed by the type's name, so whoever stores the text must
  // build it in the same way.
  return Prefs::GetText(ADS::AdsSettings::last_info_prefs + Utils::NameOf(type));
}

SafeEvent<ADS::IAdStatus&>& AdsManager::OnStatusChanged() { return PerLaunch<State>().statusChanged; }

bool AdsManager::Show(AdType type, const std::string& network) {
  if (!network.empty()) {
    // A named network is asked directly through its manager, past the switch below.
    auto* manager = MediationManager::GetManager(type);
    return manager && manager->Show(network);
  }
  switch (type) {
    case AdType::Small:
      ShowSmallBanner();
      // ShowSmallBanner reports nothing, so this says only that the banner was asked for.
      return true;
    case AdType::Interstitial:
      return ShowInterstitial(true);
    case AdType::Rewarded:
      return ShowRewardedVideoAd(true);
    default:
      return false;
  }
}

}  // namespace Daxo
