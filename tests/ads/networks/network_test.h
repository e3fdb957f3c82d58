#pragma once

#include <thread>

#include "ads/mediation_test.h"
#include "ads/networks/scripted_ad_objects.h"
#include "ads/networks/scripted_placements.h"

// The real mediation and adapters over one scripted SDK.
class NetworkTest : public MediationTest {
 protected:
  using Act = ScriptedSdk::Act;
  using AdPosition = Daxo::ADS::AdPosition;
  using AdSize = Daxo::ADS::AdSize;

  // The newest that has full-screen ads from every network.
  NetworkTest() { SetDevice("api_level", 27); }

  template <class Scripted>
  Scripted& Link() {
    const auto scripted = std::make_shared<Scripted>();
    Scripted::Install(scripted);
    sdk = scripted;
    return *scripted;
  }

  // One entry for each of the settings, which are JSON with single quotes, or DEMO.
  static Json RulesOf(const std::string& network, AdType type, const std::vector<std::string>& settings) {
    std::vector<Json> entries;
    for (std::string text : settings) {
      std::ranges::replace(text, '\'', '"');
      entries.push_back(Entry(network + "_" + std::to_string(entries.size())).Set("settings", text));
    }
    return Rules(type == AdType::Small ? "Banner" : Daxo::Utils::NameOf(type), entries);
  }

  // Until the first unit has made its request.
  void Run(const Json& rules, AdType adType) {
    type = adType;
    Begin(rules);
    AdsManager::OnRewardedComplete() += [this] { ++rewards; };
    OnSdkThread([&] { sdk->FinishStart(); });
    ASSERT_TRUE(WaitUntil([&] { return AdsManager::GetAdStatus(type).front() != nullptr; }));
    Step(3);
  }

  void Run(const std::string& network, AdType adType, const std::vector<std::string>& settings) {
    Run(RulesOf(network, adType, settings), adType);
  }

  // Frames run meanwhile, so that a thread sanitizer sees what the two threads share.
  void OnSdkThread(const std::function<void()>& work) {
    {
      const std::jthread thread(work);
      Step(2);
    }
    Step(5);
  }

  void Perform(std::initializer_list<Act> acts) {
    for (const Act act : acts) OnSdkThread([&] { sdk->Perform(type, act); });
  }

  void WantBanner(AdPosition position = AdPosition::Bottom_Centered, AdSize size = AdSize::Standard_banner_320x50()) {
    AdsManager::RefreshSmallBanner(position, size);
    AdsManager::ShowSmallBanner();
    Step(3);
  }

  void LoadAndShow() {
    Perform({Act::Load});
    ASSERT_TRUE(type == AdType::Rewarded ? AdsManager::ShowRewardedVideoAd(true) : AdsManager::ShowInterstitial(true));
  }

  Daxo::ADS::IAdStatus& Status(int index = 0) const { return *AdsManager::GetAdStatus(type).at(index); }
  ScriptedSdk::Slot& Asked() const { return sdk->Of(type); }
  int Reported(const char* action) const { return journal.Count("analytics", action); }
  static bool IsOnScreen() { return AdsManager::IsDisplayedInterstitial() || AdsManager::IsDisplayedRewardedVideo(); }

  // How long a unit that has just failed rests, to within the two seconds between the manager's checks.
  void ExpectRest(const std::string& error, float seconds) {
    EXPECT_EQ(Status().GetError(), error);
    ASSERT_EQ(Status().status(), AdStatus::Error);
    bool rested = false;
    const Handler<Daxo::ADS::IAdStatus&> watch = [&](auto& unit) { rested |= unit.status() == AdStatus::Idle; };
    AdsManager::OnStatusChanged() += watch;
    EXPECT_FALSE(WaitUntil([&] { return rested; }, seconds - 0.4)) << error;
    EXPECT_TRUE(WaitUntil([&] { return rested; }, 2.6)) << error;
    AdsManager::OnStatusChanged() -= watch;
  }

  std::shared_ptr<ScriptedSdk> sdk;
  AdType type = AdType::None;
  int rewards = 0;
};
