#pragma once

#include "ads/mediation/network_wrapper.h"
#include "ads/rules/ads_settings.h"
#include "framework/basement/ads/ads_interop.h"

namespace Daxo::ADS::Core {

// The root of the mediation: turns rules into adapters and waterfalls, and answers the ads bridge with them.
class MediationManager final : public IAdsManager {
 public:
  // Before the rules are loaded. A later adapter of a network replaces the earlier one.
  static void RegisterProviders(const std::vector<Mediation::AdsProviderNetAttribute>& adapters);
  static void StaticAwake();

  static void LoadProvidersInfo();
  // Adapters and units that the new rules still name carry on.
  static void CreateOrUpdateProviders(AdsSettings::Rules settings);

  // Both are null until there are rules.
  static AdBaseManager* GetManager(AdType type);
  static NetworkWrapper* FindProvider(const std::string& network);
  static void CallUpdateManagers();
  static bool IsAdLoaded(AdType type);

  bool ShowAd(AdType type) override;
  bool HideAd(AdType type) override;
  bool IsEnabled(AdType type) override;
  void SetEnabled(AdType type, bool enabled) override;
  void SetMutedAdSounds(bool muted) override { AdsSettings::OnMuteAdSoundsChanged(muted); }
};

}  // namespace Daxo::ADS::Core
