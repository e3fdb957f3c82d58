#pragma once

#include "ads/mediation/i_ad_provider.h"
#include "ads/rules/ad_network.h"
#include "ads/rules/ads_settings.h"
#include "framework/basement/events/delayed_call_handler.h"

namespace Daxo::ADS::Mediation {

// Base of the adapter of an outside network. `Provider` has a static Name() and Version().
template <class Provider>
class NetworkProvider : public IAdProvider {
 public:
  static std::shared_ptr<IAdProvider> Create() { return std::make_shared<Provider>(); }

  void PrepareSettings(IMediationInfo&) override {}
  std::unique_ptr<AdBannerAgent> InitBanner(const IMediationInfo&) override { return nullptr; }

 protected:
  // The network's test credentials. They have the keys of an entry's settings.
  template <class Params>
  static Params Demo() {
    Params params{};
    params.Read(Deployment::Value("demo_credentials")[Provider::Name()]);
    return params;
  }

  template <class Params>
  static Params ParamsOf(const IMediationInfo& info) {
    return info.IsDemo() ? Demo<Params>() : info.ParseArgs<Params>();
  }

  // The SDK hears of a unit only once it is whole: a constructor may throw, and an event may come at once.
  template <class Unit, class... Args>
  static std::unique_ptr<Unit> MakeUnit(Args... args) {
    auto unit = std::make_unique<Unit>(std::move(args)...);
    unit->Connect();
    return unit;
  }

  // For an SDK that does not say when it is ready.
  static void ReportStartAfter(IAdProviderListener& listener, float realSeconds = kUsualStartSeconds) {
    DelayedCallHandler::DelayedCall([&listener] { listener.OnInitializeDone(); }, realSeconds);
  }

  static constexpr float kUsualStartSeconds = 1.5f;
};

// Every network that takes options takes consent; not all have the other two.
class ConsentListener : public AdsSettings::IOptionsListener {
 protected:
  ~ConsentListener() = default;

  void OnNativeDebugChanged(bool) override {}
  void OnMuteAdSoundsChanged(bool) override {}
};

inline std::string SwitchText(bool on) { return on ? "true" : "false"; }

}  // namespace Daxo::ADS::Mediation
