/*
 * Holds the units of one ad type in the order of the rules, shows the first usable one and follows
 * its reports. The lists mediationInfos and status run in parallel, and a null in status marks an
 * entry without a unit. Init comes first and may take units over from the previous manager;
 * OnEnable then queues the first UpdateStack, and loads, failures and closes queue further ones.
 * active_index names the unit on screen from Show until its close, even if the manager is disabled
 * in between.
 */
#include "ads/waterfall/ad_base_manager.h"

#include <algorithm>
#include <utility>

#include "ads/ads_manager.h"
#include "ads/ads_texts.h"
#include "ads/rules/ads_settings.h"
#include "framework/basement/analytics/analytics_manager.h"
#include "framework/basement/events/next_frame_call.h"

namespace Daxo::ADS::Core {

void AdBaseManager::Init(const AdsSettingsData::Order& order, const Mediation::Entries& entries,
                         AdBaseManager* previous) {
  for (const int index : order) {
    // An index out of range or one that points to a null entry is skipped, so positions here can
    // differ from those in the rules.
    if (index >= 0 && index < std::ssize(entries) && entries[index]) Append(entries[index], previous);
  }
  // This follows the transfer on purpose: the units taken over are gone from the old manager by
  // now, and it disposes only those left behind.
  if (previous) previous->OnDisable("Replaced by new rules");
  Log(fmt::format("Init {} providers", Count()));
}

void AdBaseManager::Append(std::shared_ptr<Mediation::MediationInfo> entry, AdBaseManager* previous) {
  target_level = std::max(target_level, entry->lvl());
  minimum_level = std::min(minimum_level, entry->lvl());
  const int index = Count();
  // Entries match by network and label alone, so a unit and its loaded ad survive a change of
  // settings or level.
  const int former = previous ? previous->IndexOf(*entry) : kNone;
  mediationInfos.push_back(std::move(entry));
  // Taking the unit out of the old list leaves it one owner. If the order names an entry twice,
  // the second place finds null and does not share the unit.
  status.push_back(former == kNone ? nullptr : std::exchange(previous->status[former], nullptr));
  if (!status[index]) return;
  status[index]->SetManager(*this, index);
  // The ad on screen moves along with its unit, so its close is handled here and no longer by the
  // old manager.
  if (previous->active_index == former) {
    previous->active_index = kNone;
    active_index = index;
  }
}

void AdBaseManager::OnEnable() {
  if (enabled) return;
  if (status.empty()) return Log("Unsuccessful attempt to activate since providers list empty.");
  enabled = true;
  Log("Will enabled");
  UpdateStackNextFrame();
}

void AdBaseManager::OnDisable(const std::string& message) {
  // A second call does nothing, so an ad is not disposed twice this way.
  if (!std::exchange(enabled, false)) return;
  Log("Will disabled. " + message);
  for (int i = 0; i < Count(); ++i) {
    // The game is waiting for the close of the ad on screen, so that one is disposed by EndShow.
    if (i != active_index) SafeDisposeAd(i);
  }
  ++update_stack_version;
  check_intervals_loop.Stop();
}

// Needs an active unit, since the index is used without a check; OnClosed makes sure of that. The
// dispose here makes up for the one that OnDisable left out.
void AdBaseManager::EndShow() {
  const int shown = std::exchange(active_index, kNone);
  if (!enabled) SafeDisposeAd(shown);
}

void AdBaseManager::SafeDisposeAd(int index) {
  if (!status[index]) return;
  Log("Dispose", index);
  // Caught here so that one failing adapter does not keep OnDisable from disposing the rest.
  try {
    status[index]->Dispose();
  } catch (...) {
    Exception(index);
  }
}

bool AdBaseManager::IsReady() {
  if (!enabled) Log(fmt::format("You try get load state {} but manager is disabled!", Utils::NameOf(type)));
  return enabled && HasReadyUnit();
}

bool AdBaseManager::HasReadyUnit() {
  for (int i = 0; i < Count(); ++i) {
    if (IsReady(i)) return true;
  }
  return false;
}

bool AdBaseManager::IsReady(int index) {
  // A unit that is switched off or resting may still hold an ad, so the status has to be Idle as
  // well.
  return status[index] && status[index]->status() == AdStatus::Idle && status[index]->IsReady();
}

bool AdBaseManager::Show(const std::string& network) {
  if (!enabled || !Device::IsOnline()) {
    Log(enabled ? "Show Failed. Network not reachable"
                : fmt::format("You try show {} but manager is disabled!", Utils::NameOf(type)));
    return false;
  }
  for (AdAgent* unit : status) {
    if (!unit || unit->status() != AdStatus::Idle) continue;
    try {
      // The network is compared first, because CheckValidCache puts a unit without an ad into
      // Error, and units of other networks must not suffer that.
      if ((!network.empty() && unit->GetNetwork() != network) || !unit->CheckValidCache()) continue;
      Log(fmt::format("Try Show. Response seconds: {}", unit->GetLastResponseTime()), unit->Index());
      AnalyticsLog("TryShow", unit->Index(), unit->GetLastResponseTime());
      active_index = unit->Index();
      unit->TryShowAd();
      return true;
    } catch (...) {
      // The loop goes on after this, so a throwing adapter costs its own turn and the next unit
      // gets a chance.
      GiveUpShow(*unit);
    }
  }
  Log(fmt::format("Show {} Failed. No Fill", network));
  if (!network.empty()) AnalyticsLog("ShowFailed", kNone);
  return false;
}

// Belongs inside a catch block, as it reports the exception being handled. The message is set
// before the status, because SetErrorState announces the change and keeps the message.
void AdBaseManager::RestAfterError(AdAgent& unit, const std::string& messagePrefix) {
  constexpr float kRestSeconds = 120;
  Exception(unit.Index());
  unit.SetMessage(messagePrefix + CaughtMessage());
  unit.SetErrorState(kRestSeconds);
}

void AdBaseManager::GiveUpShow(AdAgent& unit) {
  active_index = kNone;
  // SafeDisposeAd handles its own exception, and once it returns the one from the show is current
  // again for the next line.
  SafeDisposeAd(unit.Index());
  RestAfterError(unit, "Show failed:");
  StartHandlerIntervals();
}

std::vector<IAdStatus*> AdBaseManager::GetStatus() const { return {status.begin(), status.end()}; }

std::vector<const IMediationInfo*> AdBaseManager::GetOrder() const {
  std::vector<const IMediationInfo*> order;
  for (const auto& entry : mediationInfos) order.push_back(entry.get());
  return order;
}

int AdBaseManager::IndexOf(const Mediation::MediationInfo& entry) const {
  const auto found = std::ranges::find_if(mediationInfos, [&](const auto& each) { return *each == entry; });
  return found == mediationInfos.end() ? kNone : static_cast<int>(found - mediationInfos.begin());
}

// In seconds. Units rest this long after a failure without a delay of its own, and a quarter of it
// is the time to load: the default 25 gives 6.25.
float AdBaseManager::GetRequestInterval() const {
  switch (AdsSettings::loadingMode()) {
    case LoadingManagerMode::FastestRequests:
      return 15;
    case LoadingManagerMode::FastRequests:
      return 20;
    case LoadingManagerMode::HighePerformance:
      return 30;
    case LoadingManagerMode::HighestPerformance:
      return 50;
    default:
      return 25;
  }
}

bool AdBaseManager::IsLockedAgainst(const AdAgent& unit) const {
  // The lock is per network, without the label, so entries such as "Net_high" and "Net_low"
  // compete for it.
  const auto lock = requesting.find(EntryAt(unit.Index()).net);
  return lock != requesting.end() && lock->second != &unit;
}

void AdBaseManager::BeforeRequest(int index) {
  SafeDisposeAd(index);
  Log("Request", index);
}

void AdBaseManager::OnLoaded(AdAgent& unit) {
  Log(fmt::format("Loaded. Response seconds: {}", unit.GetLastResponseTime()), unit.Index());
  if (minimum_level >= target_level) return;
  const int level = EntryAt(unit.Index()).lvl();
  // The target only goes down here. With levels 0 to 2, a load on level 2 lowers it from 2 to 1,
  // and a load on level 0 takes it straight to 0. Once it is at the minimum, the check above
  // returns early.
  target_level = std::min(target_level, level > minimum_level ? level - 1 : level);
  Log(fmt::format("After loaded: Target level has been reduced to {}", target_level));
  UpdateStackNextFrame();
}

void AdBaseManager::OnFailedToLoad(AdAgent& unit) {
  Log("Failed to Load: " + unit.GetError(), unit.Index());
  UpdateStackNextFrame();
}

void AdBaseManager::OnClosed(AdAgent& unit) {
  // EndShow clears active_index, so a repeated close ends here. For the same reason the report has
  // to come before EndShow.
  if (!IsActive(unit)) return;
  ReportIfActive(unit, "Closed", "Closed");
  EndShow();
  UpdateStackNextFrame();
}

void AdBaseManager::UpdateStackNextFrame() { NextFrameCall::Add({this, &AdBaseManager::UpdateStack}); }

void AdBaseManager::ReportIfActive(const AdAgent& unit, const std::string& logLine, const std::string& action) {
  if (!IsActive(unit)) return;
  Log(logLine, unit.Index());
  AnalyticsLog(action, unit.Index());
}

void AdBaseManager::AnalyticsLog(const std::string& action, int index, int responseSeconds) const {
  AnalyticsFields fields{{"ad", Utils::NameOf(type)}, {"action", action}};
  if (index != kNone) fields.emplace_back("adapter", EntryAt(index).identifier());
  // A negative time means that there is none to report, and the remote switch has to be on as
  // well.
  if (responseSeconds >= 0 && AdsSettings::Remote::IsCollectResponseInfo())
    fields.emplace_back("response", responseSeconds);
  AnalyticsManager::Log(AdsManager::kAnalyticsEvent, fields);
}

std::string AdBaseManager::LogPrefix(int index) const { return Utils::NameOf(type) + "\t" + Tag(index); }
std::string AdBaseManager::Tag(int index) const {
  return index == kNone ? "" : "[" + EntryAt(index).identifier() + "] ";
}

void AdBaseManager::Log(const std::string& message, int index) const { AdsManager::Log(LogPrefix(index) + message); }

void AdBaseManager::Exception(int index) const {
  Utils::LogCaught(AdsSettings::error_tag + Utils::NameOf(type) + " " + Tag(index));
}

}  // namespace Daxo::ADS::Core
