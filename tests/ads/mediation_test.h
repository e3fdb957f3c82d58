/*
 * Boots the app on rules written by the test and lets scripted networks stand in for the SDKs.
 * Begin comes first: it stores the rules, registers the networks and waits until the units exist.
 * After that Load, Fail and Close raise a unit's events and run a few frames, so that the outcome
 * is settled when they return.
 */
#pragma once

#include "ads/ads_manager.h"
#include "ads/scripted_networks.h"
#include "framework/core/bare_app.h"

// The real start-up around empty scenes, with scripted networks.
class MediationTest : public BareApp {
 protected:
  using AdsManager = Daxo::AdsManager;
  using AdType = Daxo::ADS::AdType;
  using AdStatus = Daxo::ADS::AdStatus;
  using Calls = std::vector<std::string>;

  // "A_label" is the entry of the network A with that label.
  static Json Entry(const std::string& identifier, int level = 0) {
    // For "A_label" the cut is 1, giving "A" and "label". Without an underscore the cut is the
    // full length, and the label stays empty.
    const std::size_t cut = std::min(identifier.find('_'), identifier.size());
    const std::string label = cut < identifier.size() ? identifier.substr(cut + 1) : "";
    return Json::Object({{"net", identifier.substr(0, cut)}, {"label", label}, {"settings", ""}, {"lvl", level}});
  }

  // All the entries, in their order, for one of "Banner", "Interstitial" and "Rewarded".
  static Json Rules(std::string_view list, std::vector<Json> entries) {
    Json order = Json::Array();
    // Numbers the entries before they are moved away below; two entries give [0, 1].
    for (std::size_t i = 0; i < entries.size(); ++i) order.Add(i);
    return Json::Object({{"providers", Json::Array(std::move(entries))}, {std::string(list), order}});
  }

  // Until the first requests are out.
  void Begin(const Json& rules) {
    SetResource("AdsSettingsAndroid.json", rules.Write());
    net.Register();
    Start();
    AwaitRules();
    Step(3);
    // Another call adds another counter, so a test that begins again must relaunch in between.
    AdsManager::OnInterstitialClosed() += [this] { ++closes; };
  }

  void AwaitRules() {
    // A failed assertion leaves this function only; the caller carries on.
    ASSERT_TRUE(WaitUntil([] { return Daxo::ADS::Core::MediationManager::GetManager(AdType::Small) != nullptr; }));
  }

  void ChangeRules(const Json& rules) {
    const auto record = std::make_shared<Daxo::ADS::Core::AdsSettingsData>();
    ASSERT_TRUE(record->Overwrite(rules.Write()));
    Daxo::ADS::Core::MediationManager::CreateOrUpdateProviders(record);
    Step(3);
  }

  // Throws for an identifier that no unit has been made for yet.
  ScriptedNetworks::AdAgent& Unit(const std::string& identifier) { return *net.units.at(identifier); }

  void Load(const std::string& identifier) {
    Unit(identifier).OnAdLoaded();
    Step(3);
  }

  void Fail(const std::string& identifier, float delay = -1) {
    Unit(identifier).OnAdFailedToLoad("No Fill", delay);
    Step(3);
  }

  void Close(const std::string& identifier) {
    Unit(identifier).OnAdClosed();
    Step(4);
  }

  ScriptedNetworks net;
  int closes = 0;
};
