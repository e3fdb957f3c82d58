/*
 * Builds a set of made-up entries for a test mode and lays them out as rules. The same order,
 * which names each entry once, serves every ad type that the current rules fill.
 */
#include "ads/rules/editor_rules.h"

#include <numeric>

#include "ads/ads_manager.h"
#include "ads/rules/ad_network.h"

namespace Daxo::ADS::AdsSettings {
namespace {

using Mediation::MediationInfo;

Mediation::Entries TestEntries(int mode) {
  Mediation::Entries entries;
  const auto add = [&](MediationInfo entry) { entries.push_back(std::make_shared<MediationInfo>(std::move(entry))); };
  if (mode == 1) {
    // The remainder picks the network and the quotient the level: entry 14 is the third fake
    // network, labelled "14", on level 1.
    for (int i = 0; i < 30; ++i) {
      add(MediationInfo(AdNetwork::Dummy + std::to_string(i % 3 + 1), std::to_string(i), "", i / 10));
      entries.back()->load_mode = Mediation::LoadingNetMode::SingleRequest;
    }
  }
  if (mode == 2) {
    add(MediationInfo(AdNetwork::DaxoTarget, MediationInfo::demo_id, MediationInfo::demo_id));
    add(MediationInfo::CreateDaxoTargetLow());
  }
  if (mode == 0 || mode == 2) add(MediationInfo(AdNetwork::Dummy));
  return entries;
}

}  // namespace

Rules EditorTestRules(int mode) {
  auto rules = std::make_shared<Core::AdsSettingsData>();
  rules->SetEmptyForOverwrite();
  rules->providers = TestEntries(mode);
  // An order holds indexes into providers, so it has to be made after them. For an unlisted mode
  // it is empty.
  Core::AdsSettingsData::Order all(rules->providers->size());
  std::iota(all.begin(), all.end(), 0);
  if (!settings()->Banner.empty()) rules->Banner = all;
  if (!settings()->Interstitial.empty()) rules->Interstitial = all;
  if (!settings()->Rewarded.empty()) rules->Rewarded = all;
  AdsManager::Log("AdsRemoteSettings loaded for Editor with mode " + std::to_string(mode));
  rules->Overwrite(*settings(), true);
  return rules;
}

}  // namespace Daxo::ADS::AdsSettings
