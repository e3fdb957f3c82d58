#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ads/rules/mediation_info.h"
#include "ads/units/ad_banner_agent.h"

namespace Daxo::ADS::Mediation {

// Hears how a network's start went. It lives as long as the adapter, and any thread may call it.
class IAdProviderListener {
 public:
  virtual void OnInitialized(bool success, const std::string& message) = 0;
  virtual void OnInitializeDone() = 0;
  virtual void Log(std::string_view message) = 0;
  virtual void Warning(std::string_view message) = 0;

 protected:
  ~IAdProviderListener() = default;
};

// The adapter of one network. It is called on the main thread, and outlives its units.
class IAdProvider {
 public:
  virtual ~IAdProvider() = default;

  // For each entry of the network, in order. A throw for the first one fails the network.
  virtual void PrepareSettings(IMediationInfo& info) = 0;
  // Once, when a waterfall first needs the network. It must end in an answer to the listener, now or later.
  virtual void InitMain(IAdProviderListener& listener) = 0;
  // Null, or a throw with the reason, when the entry has no ad of that type.
  virtual std::unique_ptr<AdBannerAgent> InitBanner(const IMediationInfo& info) = 0;
  virtual std::unique_ptr<AdAgent> InitInterstitial(const IMediationInfo& info) = 0;
  virtual std::unique_ptr<AdAgent> InitRewarded(const IMediationInfo& info) = 0;
};

// A row of the app's table of adapters.
struct AdsProviderNetAttribute {
  std::string network;
  // The adapter's static Create.
  std::function<std::shared_ptr<IAdProvider>()> method;
  // Has no effect: every network has one adapter.
  bool singleton = false;
};

}  // namespace Daxo::ADS::Mediation
