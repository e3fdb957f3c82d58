/*
 * Connects the house ads to mediation by turning an entry's arguments into aliases and suffixes,
 * one pair for each kind of ad. PrepareSettings enters the named apps in the shared record, and
 * the Init methods build units for the same names. The arguments are read anew in each of these
 * calls, so no kit is kept between them. Interstitial and rewarded ads use one unit class and
 * differ in their AdContent.
 */
#include "promo/house_ads/target_ad_provider.h"

#include "platform/device/deployment.h"
#include "promo/house_ads/cache/target_ad_manager.h"
#include "promo/house_ads/units/banner_unit.h"
#include "promo/house_ads/units/interstitial_unit.h"

namespace Daxo::ADS::TargetAd {

ServerParamsKit ServerParamsKit::Create(const IMediationInfo& info) {
  // Checked before the demo case, so a demo entry without arguments also takes any app.
  if (info.arguments().empty()) return CreateAny();
  if (!info.IsDemo()) return info.ParseArgs<ServerParamsKit>();
  return ServerParamsKit(Deployment::Value("demo_credentials")[AdNetwork::DaxoTarget]["alias"].Text("com.zorbu.demo"));
}

ServerParamsKit ServerParamsKit::CreateAny() { return ServerParamsKit(TargetAdManager::kAnyApp); }

void ServerParamsKit::Read(const Json& record) {
  ReadField(record, "banner_alias", banner_alias);
  ReadField(record, "banner_suffix", banner_suffix);
  ReadField(record, "inter_alias", inter_alias);
  ReadField(record, "inter_suffix", inter_suffix);
  ReadField(record, "reward_alias", reward_alias);
  ReadField(record, "reward_suffix", reward_suffix);
}

void TargetAdProvider::PrepareSettings(IMediationInfo& info) {
  const ServerParamsKit kit = ServerParamsKit::Create(info);
  // PrepareCache skips empty aliases and "any", so a kit may name an app for just one kind of ad.
  TargetAdManager::PrepareCache(kit.banner_alias, kit.banner_suffix, AdContent::Banner);
  TargetAdManager::PrepareCache(kit.inter_alias, kit.inter_suffix, AdContent::Interstitial);
  TargetAdManager::PrepareCache(kit.reward_alias, kit.reward_suffix, AdContent::Rewarded);
}

void TargetAdProvider::InitMain(Mediation::IAdProviderListener& listener) {
  // Applies the current setting directly, so the debug flag is right even if the option never
  // changes.
  OnNativeDebugChanged(AdsSettings::IsNativeDebugEnabled());
  AdsSettings::AddOptionsListener(this);
  // There is nothing to wait for, so success is reported before InitMain returns.
  listener.OnInitialized(true, "");
}

std::unique_ptr<Mediation::AdBannerAgent> TargetAdProvider::InitBanner(const IMediationInfo& info) {
  const ServerParamsKit kit = ServerParamsKit::Create(info);
  return std::make_unique<Banner>(Placement(kit.banner_alias, kit.banner_suffix, info.label()));
}

std::unique_ptr<Mediation::AdAgent> TargetAdProvider::InitInterstitial(const IMediationInfo& info) {
  const ServerParamsKit kit = ServerParamsKit::Create(info);
  return std::make_unique<Interstitial>(Placement(kit.inter_alias, kit.inter_suffix, info.label()),
                                        AdContent::Interstitial);
}

std::unique_ptr<Mediation::AdAgent> TargetAdProvider::InitRewarded(const IMediationInfo& info) {
  const ServerParamsKit kit = ServerParamsKit::Create(info);
  return std::make_unique<Interstitial>(Placement(kit.reward_alias, kit.reward_suffix, info.label()),
                                        AdContent::Rewarded);
}

void TargetAdProvider::OnNativeDebugChanged(bool debug) { TargetAdManager::SetDebugMode(debug); }

}  // namespace Daxo::ADS::TargetAd
