/*
 * Describes one entry of the rules and decides whether it may be used on this device. Read fills
 * the entry from JSON, and IsBlocked then checks its identifier against the remote blacklist and
 * the system version against the entry's own rules.
 */
#include "ads/rules/mediation_info.h"

#include <algorithm>

#include "ads/rules/ad_network.h"
#include "ads/rules/ads_settings.h"
#include "framework/basement/utils/catched_exception.h"
#include "framework/basement/utils/native_utils.h"
#include "platform/core/log.h"
#include "platform/storage/text.h"

namespace Daxo::ADS::Mediation {
namespace {

// A trailing star matches by prefix: "Net_*" blocks "Net_high", and a lone "*" blocks every entry.
// Without a star the whole identifier has to match, so "Net" leaves "Net_high" alone.
bool IsOnBlacklist(const std::string& identifier) {
  return std::ranges::any_of(AdsSettings::Remote::networksBlacklist(), [&](const std::string& untrimmed) {
    const std::string item = Strings::Trim(untrimmed);
    return item.ends_with('*') ? identifier.starts_with(item.substr(0, item.size() - 1)) : identifier == item;
  });
}

std::optional<float> ParseVersion(const std::string& text) {
  const bool plain = text.find_first_not_of("0123456789.") == std::string::npos;
  const std::optional<float> number = plain ? Numbers::ParseFloat(text) : std::nullopt;
  if (!number && Device::IsDebugBuild()) Log::Error("{}Parse {}", AdsSettings::error_tag, text);
  return number;
}

// Equality is tested on text with one decimal, so "21" becomes "21.0" and matches version 21.
// "<21" compares numbers and leaves out 21 itself. In "< 21" the inner space makes ParseVersion
// refuse the number, and the rule blocks nothing.
bool RuleBlocks(const std::string& rule, float version) {
  if (rule.empty()) return false;
  if ((rule.find('.') == std::string::npos ? rule + ".0" : rule) == fmt::format("{:.1f}", version)) return true;
  // A plain number has had its comparison; without its first digit, "19" would block version 9.
  if (rule[0] >= '0' && rule[0] <= '9') return false;
  const std::optional<float> number = ParseVersion(rule.substr(1));
  if (!number) return false;
  return rule[0] == '<' ? version < *number : rule[0] == '>' ? version > *number : version == *number;
}

bool IsSystemBlocked(const std::string& rules) {
  if (rules.empty()) return false;
  const float version = Utility::NativeUtils::GetSystemVersion();
  // A negative version blocks nothing, whatever the rules say.
  return version >= 0 && std::ranges::any_of(Strings::Split(rules, ','), [&](const std::string& rule) {
           return RuleBlocks(Strings::Trim(rule), version);
         });
}

}  // namespace

MediationInfo::MediationInfo(std::string net, std::string label, std::string settings, int lvl)
    : net(std::move(net)), settings(std::move(settings)), label_(std::move(label)), lvl_(lvl) {}

MediationInfo MediationInfo::CreateDaxoTargetLow() { return MediationInfo(AdNetwork::DaxoTarget, "Endless"); }

// Fields are read in this order, so a wrong type throws with the earlier fields already changed.
void MediationInfo::Read(const Json& record) {
  ReadField(record, "net", net);
  ReadField(record, "label", label_);
  ReadField(record, "settings", settings);
  ReadField(record, "lvl", lvl_);
  ReadField(record, "load_mode", load_mode);
  ReadField(record, "blacklist_os", blacklist_os);
}

void MediationInfo::SetLoadingModeDefault(LoadingNetMode mode) {
  if (load_mode == LoadingNetMode::Unknown) load_mode = mode;
}

bool MediationInfo::IsBlocked() const {
  // The flag is assigned only after a check has returned, so a check that throws leaves it false.
  bool blocked = false;
  Utils::Try("DaxoAds blacklist net", [&] { blocked = IsOnBlacklist(identifier()); });
  if (!blocked) Utils::Try("DaxoAds blacklist OS", [&] { blocked = IsSystemBlocked(blacklist_os); });
  return blocked;
}

std::string MediationInfo::ToString() const {
  return identifier() + (arguments().empty() ? " with no settings" : " with " + arguments());
}

}  // namespace Daxo::ADS::Mediation
