#pragma once

#include <string>

#include "platform/device/deployment.h"

// The names by which the rules know the networks.
namespace Daxo::ADS::AdNetwork {

inline constexpr char Facebook[] = "Facebook";
inline constexpr char Applovin[] = "AppLovin";
inline constexpr char MyTarget[] = "myTarget";
inline constexpr char InMobi[] = "InMobi";
inline constexpr char MobFox[] = "MobFox";
inline constexpr char Chartboost[] = "Chartboost";
inline constexpr char Vungle[] = "Vungle";
inline constexpr char Kidoz[] = "Kidoz";
inline constexpr char StartApp[] = "StartApp";
inline constexpr char AppBrain[] = "AppBrain";
inline constexpr char SuperAwesome[] = "SuperAwesome";
inline constexpr char AdColony[] = "AdColony";
inline constexpr char Admob[] = "AdMob";
inline constexpr char IronSource[] = "IronSource";
inline constexpr char Yandex[] = "Yandex";
inline constexpr char DaxoTarget[] = "DaxoTarget";
inline constexpr char Dummy[] = "Dummy";

// A setting, since it must be spelt as the publisher's server spells it.
inline std::string Vendor() { return Deployment::Value("vendor_ads_network").Text("VendorAds"); }

}  // namespace Daxo::ADS::AdNetwork
