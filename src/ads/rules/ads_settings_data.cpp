/*
 * Reads the mediation rules from JSON and completes one record from another. Fetched rules go
 * through three steps in a fixed order: SetEmptyForOverwrite marks fields as unset, Overwrite with
 * a text fills in what the JSON has, and Overwrite with a record supplies what is still missing.
 * The orders hold indexes into the provider list, so the two must be replaced together, and
 * entries may only be added at the list's end.
 */
#include "ads/rules/ads_settings_data.h"

#include "ads/rules/ad_network.h"
#include "ads/rules/ads_settings.h"
#include "framework/basement/utils/const_settings.h"
#include "framework/basement/utils/utils.h"
#include "platform/core/log.h"
#include "platform/storage/resources.h"
#include "platform/storage/settings_file.h"
#include "platform/web/encoding.h"

namespace Daxo::ADS::Core {
namespace {

using Mediation::Entries;
using Mediation::MediationInfo;

// Marks for fields that the JSON has not set. They must stay outside the real values: flags use 0
// to 2, delays are not negative, and the modes end at 4.
constexpr std::uint8_t kUnsetFlag = 5;
constexpr float kUnsetDelay = -1;
constexpr auto kUnsetMode = static_cast<LoadingManagerMode>(255);
constexpr AdsSettingsData::Order AdsSettingsData::*kOrders[] = {
    &AdsSettingsData::Banner, &AdsSettingsData::Interstitial, &AdsSettingsData::Rewarded};

// A null item stays in the list as a null entry, since dropping it would shift the indexes: in [a,
// null, b], an order's 2 must still mean b.
Entries ReadEntries(const Json& list) {
  if (!list.IsArray()) throw std::invalid_argument("wrong value for providers");
  Entries entries;
  for (const Json& item : list.Items()) {
    auto& entry = entries.emplace_back(item.IsNull() ? nullptr : std::make_shared<MediationInfo>());
    if (entry) entry->Read(RequireObject(item));
  }
  return entries;
}

AdsSettingsData DemoRules(DevicePlatform platform) {
  const char* demo = MediationInfo::demo_id;
  const MediationInfo entry =
      Device::IsEditor() ? MediationInfo(AdNetwork::Admob, demo, demo) : MediationInfo(AdNetwork::Dummy, "", demo);
  AdsSettingsData rules;
  rules.providers = Entries{std::make_shared<MediationInfo>(entry)};
  rules.Banner = rules.Interstitial = rules.Rewarded = {0};
  rules.admob_app_id = AdsSettings::FindDemoAppIDForNetwork(AdNetwork::Admob, platform);
  return rules;
}

char PlatformDigit(DevicePlatform platform) {
  if (platform == DevicePlatform::IOS) return '1';
  if (platform == DevicePlatform::Android) return '0';
  Log::Error("Not supported platform for Daxo mediation {}", Device::PlatformName(platform));
  return '9';
}

}  // namespace

AdsSettingsData AdsSettingsData::GetForPlatform(DevicePlatform platform) {
  const std::string name = AdsSettings::resources_main_path + GetPlatformName(platform);
  if (!Resources::Find(name + ".json")) return DemoRules(platform);
  // A file that is there but broken means no ads, rather than the fake network's screen in front of a child.
  AdsSettingsData rules;
  // Read may throw with some fields already filled, so a failure returns a fresh record and not
  // the half-read one.
  return Utils::Try(AdsSettings::error_tag + name, [&] { rules.Read(LoadSettingsFile(name)); }) ? rules
                                                                                                : AdsSettingsData{};
}

std::string AdsSettingsData::GetPlatformName(DevicePlatform platform) {
  switch (platform) {
    case DevicePlatform::Mac:
      return "OSX";
    case DevicePlatform::Windows:
      return "Windows";
    case DevicePlatform::IOS:
      return "IOS";
    case DevicePlatform::Android:
      return "Android";
    default:
      return "";
  }
}

std::string AdsSettingsData::BuildRemoteUrl(const std::string& location, DevicePlatform platform) {
  const char digit = PlatformDigit(platform);
  const std::string alias = ConstSettings::GetApplicationAlias(platform);
  if (alias.empty()) throw std::out_of_range("key not found: Alias");
  // The hash covers the alias as it is, followed by the digit and the deployment's text. Only the
  // address carries the escaped alias.
  const std::string hash = Utils::Md5Sum(alias + digit + Deployment::HashText("mediation_rules"));
  return fmt::format("{}/Scr/getmediationrules.php?platform={}&bundle={}&hash={}&lang={}{}", Deployment::PromoServer(),
                     digit, Web::Escape(alias), hash, Device::IsEditor() ? "English" : Web::Escape(Device::Language()),
                     location.empty() ? "" : "&country=" + Web::Escape(location));
}

// The default delay of 30 could not be told from a 30 in the rules, so a mark takes its place. Ids
// and lists need none, as empty serves for them. Must run before the text is read, or it wipes
// what was read.
void AdsSettingsData::SetEmptyForOverwrite() {
  ask_consent = children_tagged = for_families = kUnsetFlag;
  interstitial_delay = rewarded_video_delay = kUnsetDelay;
  loadingMode = kUnsetMode;
}

bool AdsSettingsData::Overwrite(std::string_view jsonData) {
  if (jsonData.empty()) return false;
  // Drops the old list first, so a text whose own list is null or broken cannot pass on the
  // strength of the previous one.
  if (jsonData.find("providers", 1) != std::string_view::npos) providers.reset();
  // An empty list still counts as a list, so a text with "providers": [] is accepted and leaves
  // the record without entries.
  return Utils::Try(AdsSettings::error_tag, [&] { Read(RequireObject(Json::Parse(jsonData))); }) && providers;
}

// Keys are read one after another, so a throw leaves the earlier fields changed. Keys left out
// keep the defaults of shipped rules and the marks of fetched ones.
void AdsSettingsData::Read(const Json& record) {
  ReadField(record, "Banner", Banner);
  ReadField(record, "Interstitial", Interstitial);
  ReadField(record, "Rewarded", Rewarded);
  if (record["providers"].HasValue()) providers = ReadEntries(record["providers"]);
  ReadField(record, "Location", Location);
  ReadField(record, "admob_app_id", admob_app_id);
  ReadField(record, "applovin_app_id", applovin_app_id);
  ReadField(record, "ironsource_app_id", ironsource_app_id);
  ReadField(record, "target_ad_root", target_ad_root);
  ReadField(record, "children_tagged", children_tagged);
  ReadField(record, "for_families", for_families);
  ReadField(record, "ratingFilter", ratingFilter);
  ReadField(record, "ask_consent", ask_consent);
  ReadField(record, "debugMode", debugMode);
  ReadField(record, "interstitial_delay", interstitial_delay);
  ReadField(record, "rewarded_video_delay", rewarded_video_delay);
  ReadField(record, "loadingMode", loadingMode);
}

// With entries of its own, this record keeps its list and takes from `data` only entry settings
// and the types to switch off. Without any, it takes list and orders together, and only if the
// flag asks for it. The remaining options are completed either way.
void AdsSettingsData::Overwrite(const AdsSettingsData& data, bool overwriteOrderIfEmpty) {
  if (HasEntries()) {
    if (data.HasEntries()) {
      InheritEntrySettings(data);
      // A type of ad that the app leaves out stays off, whatever the server says.
      for (const auto order : kOrders) {
        if ((data.*order).empty()) (this->*order).clear();
      }
    }
    AddTargetAdToEnd();
  } else if (overwriteOrderIfEmpty) {
    providers = data.providers.value_or(Entries{});
    for (const auto order : kOrders) this->*order = data.*order;
    AddTargetAdToEnd();
  }
  OverwriteAdditional(data);
}

// Both lists must exist, which the caller has checked. Entries with arguments of their own are
// left alone. The search does not stop at a match, so a later equal entry replaces the settings
// taken before.
void AdsSettingsData::InheritEntrySettings(const AdsSettingsData& data) {
  for (const auto& entry : *providers) {
    if (!entry || !entry->arguments().empty()) continue;
    for (const auto& known : *data.providers) {
      if (known && *known == *entry) entry->settings = known->settings;
    }
  }
}

void AdsSettingsData::OverwriteAdditional(const AdsSettingsData& data) {
  if (admob_app_id.empty()) admob_app_id = data.admob_app_id;
  if (applovin_app_id.empty()) applovin_app_id = data.applovin_app_id;
  if (ironsource_app_id.empty()) ironsource_app_id = data.ironsource_app_id;
  if (children_tagged == kUnsetFlag) children_tagged = data.children_tagged;
  if (for_families == kUnsetFlag) for_families = data.for_families;
  if (ask_consent == kUnsetFlag) ask_consent = data.ask_consent;
  // A fetched 0 is a real value and stays, even when `data` has 30.
  if (interstitial_delay < 0) interstitial_delay = data.interstitial_delay;
  if (rewarded_video_delay < 0) rewarded_video_delay = data.rewarded_video_delay;
  if (loadingMode == kUnsetMode) loadingMode = data.loadingMode;
  // Has no unset mark, so the value in `data` holds over a fetched one.
  debugMode = data.debugMode;
}

// Can be called repeatedly: once the list holds the endless entry, the walk returns before
// anything is added.
void AdsSettingsData::AddTargetAdToEnd() {
  if (!providers) return;
  const MediationInfo endless = MediationInfo::CreateDaxoTargetLow();
  bool usesHouseAds = false;
  for (const auto& entry : *providers) {
    if (entry && *entry == endless) return;
    usesHouseAds |= entry && entry->net == endless.net;
  }
  if (!usesHouseAds) return;
  for (const auto order : kOrders) {
    // Takes the index before the entry is added: with 3 providers the new one gets index 3, and an
    // order of {0, 2} becomes {0, 2, 3}. An empty order stays empty, so a type that is off is not
    // switched on.
    if (!(this->*order).empty()) (this->*order).push_back(static_cast<int>(providers->size()));
  }
  providers->push_back(std::make_shared<MediationInfo>(endless));
}

}  // namespace Daxo::ADS::Core
