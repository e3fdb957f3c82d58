/*
 * Runs the life of one ad unit as a state machine on game time. The manager starts a request with
 * TryRequestAd, the adapter answers with its reports, and Report carries them to the next frame,
 * where they change the status and reach the manager. A status that expires holds an end time, and
 * CheckState moves it on. Units of one network share a lock kept by the manager, which a request
 * may take and a load, failure, close or expiry may give back. SetManager has to come first,
 * because Entry reads the rules through the manager.
 */
#include "ads/units/ad_agent.h"

#include <algorithm>
#include <limits>

#include "ads/ads_manager.h"
#include "ads/mediation/mediation_manager.h"
#include "ads/rules/ads_settings.h"
#include "ads/waterfall/ad_base_manager.h"
#include "framework/basement/events/next_frame_call.h"
#include "platform/scene/clock.h"
#include "platform/storage/prefs.h"

namespace Daxo::ADS::Mediation {
namespace {

using enum Core::AdStatus;

constexpr float kTimeoutShareOfInterval = 0.25f;
constexpr float kInvalidCacheDelay = 1;
// No game time exceeds this, so CheckState never ends such a status.
constexpr float kUntilSwitchedByHand = std::numeric_limits<float>::max();

// Units in these two modes wait while another unit holds their network. Other modes above Default
// take the lock too, but do not wait for it.
bool IsExclusive(LoadingNetMode mode) {
  return mode == LoadingNetMode::SingleRequest || mode == LoadingNetMode::SingleCache;
}

}  // namespace

AdType AdAgent::GetAdType() const { return manager ? manager->type : AdType::None; }
std::string AdAgent::GetIdentifier() const { return manager ? Entry().identifier() : ""; }
std::string AdAgent::GetLoadingMode() const { return manager ? Utils::NameOf(Entry().load_mode) : "Uncnow"; }
std::string AdAgent::GetStatusName() const { return Utils::NameOf(status()); }
// The stamp is positive while a request runs and negative after a load, so this gives 0 until
// there is a response time.
int AdAgent::GetLastResponseTime() const { return static_cast<int>(std::max(0.0f, -last_request_time_stamp)); }
bool AdAgent::IsLoading() const { return status() == Loading || status() == Timeout; }
bool AdAgent::IsVisible() const { return manager && manager->IsActive(*this); }
const MediationInfo& AdAgent::Entry() const { return manager->EntryAt(index); }

void AdAgent::Log(std::string_view text) const { AdsManager::Log(logPrefix_ + std::string(text)); }
void AdAgent::Warning(std::string_view text) const { AdsManager::LogWarning(logPrefix_ + std::string(text)); }

bool AdAgent::IsReady() {
  try {
    return IsAdCached();
  } catch (...) {
    manager->Exception(index);
    return false;
  }
}

// Also called when new rules hand the unit to another manager. The interval then starts again from
// the new manager's value, without any increase made by slow responses.
void AdAgent::SetManager(Core::AdBaseManager& owner, int position) {
  if (!manager) logPrefix_ = owner.LogPrefix(position);
  manager = &owner;
  index = position;
  request_interval = owner.GetRequestInterval();
}

void AdAgent::SetStatus(AdStatus newStatus, std::string text) {
  Enter(newStatus);
  message = std::move(text);
}

void AdAgent::Enter(AdStatus newStatus, float until) {
  currStatus = newStatus;
  status_time_stamp = until;
}

void AdAgent::RaiseStatusChanged() { AdsManager::ChangeAdStatus(*this); }

void AdAgent::CancelManagerRequestMode() {
  if (manager) manager->Unlock(Entry().net);
}

void AdAgent::CancelManagerRequestModeIfThis() {
  // IsLockedAgainst is false as well when nobody holds the network, so the unlock may find nothing
  // to free.
  if (manager && !manager->IsLockedAgainst(*this)) CancelManagerRequestMode();
}

void AdAgent::OnAdReadyChanged(bool ready, std::string reason, float delay) {
  ready ? OnAdLoaded() : OnAdFailedToLoad(std::move(reason), delay);
}

void AdAgent::OnAdLoaded() { Report(&AdAgent::HandleLoaded); }
void AdAgent::OnAdShown() {
  Report([](AdAgent& unit) { unit.manager->OnShown(unit); });
}
void AdAgent::OnAdClicked() {
  Report([](AdAgent& unit) { unit.manager->OnClick(unit); });
}
void AdAgent::OnAdCompleted() {
  Report([](AdAgent& unit) { unit.manager->OnCompleted(unit); });
}

void AdAgent::OnAdFailedToLoad(std::string reason, float delay) {
  Report([reason = std::move(reason), delay](AdAgent& unit) { unit.HandleFailure(reason, delay); });
}

void AdAgent::OnAdClosed() {
  Report([](AdAgent& unit) {
    // Queued first: the game waits for the close, even if the adapter throws below.
    unit.Report(&AdAgent::HandleClosed);
    // Cleared before asking, because the default IsAdReady only returns this flag: a shown ad
    // counts as used up unless the adapter overrides the check and has another one. If the check
    // throws, the flag stays false.
    unit.ad_ready = false;
    unit.ad_ready = unit.IsAdReady();
  });
}

// The manager is looked up only when the work runs, since new rules may have replaced it by then.
void AdAgent::Report(std::function<void(AdAgent&)> work) {
  NextFrameCall::Add({this, [this, work = std::move(work)] {
                        // A report from a unit that has no manager yet is dropped.
                        if (manager) work(*this);
                      }});
}

void AdAgent::HandleLoaded() {
  SetCached();
  SetStatus(Idle);
  // Only the first load after a request is measured. A request at 100 that loads at 118 stores -18
  // and raises an interval of 15 to 18, so later timeouts and pauses grow for a slow network. This
  // precedes OnLoaded, which logs the response time.
  if (last_request_time_stamp > 0) {
    const float response = Clock::Now() - last_request_time_stamp;
    last_request_time_stamp = -response;
    request_interval = std::max(request_interval, response);
  }
  // SingleRequest frees the network as soon as the ad has loaded, while SingleCache keeps it until
  // the ad is closed, fails or is given up.
  if (Entry().load_mode == LoadingNetMode::SingleRequest) CancelManagerRequestModeIfThis();
  manager->OnLoaded(*this);
  RaiseStatusChanged();
}

void AdAgent::HandleFailure(const std::string& reason, float delay) {
  message = reason;
  ad_ready = false;
  last_request_time_stamp = 0;
  // A delay of 0 leaves the unit free for a new request, a negative one rests it for the request
  // interval, and a positive one is the number of seconds. Enter is used because SetStatus would
  // wipe the reason, which the manager logs below.
  if (delay == kRetryAtOnce) {
    Enter(Idle);
  } else {
    Enter(Error, Clock::Now() + (delay < 0 ? request_interval : delay));
  }
  RaiseStatusChanged();
  CancelManagerRequestMode();
  manager->OnFailedToLoad(*this);
}

void AdAgent::HandleClosed() {
  CancelManagerRequestMode();
  manager->OnClosed(*this);
  RaiseStatusChanged();
}

bool AdAgent::TryRequestAd() {
  if (!manager) return false;
  if (IsExclusive(Entry().load_mode) && manager->IsLockedAgainst(*this)) {
    message = "Another is already processed";
    return false;
  }
  manager->BeforeRequest(index);
  // The manager has just disposed the old ad, but it catches whatever Dispose throws, so the flag
  // is cleared here too.
  ad_ready = false;
  message = RequestAd();
  const bool started = message.empty();
  // An adapter may report from inside RequestAd: the report waits for the next frame and so finds
  // the unit already in Loading.
  if (started) {
    last_request_time_stamp = Clock::Now();
    // With an interval of 20 seconds the unit has 5 to load. CheckState then turns it to Timeout
    // for another 20 before it becomes Idle again.
    Enter(Loading, Clock::Now() + kTimeoutShareOfInterval * request_interval);
    if (Entry().load_mode > LoadingNetMode::Default) manager->Lock(Entry().net, this);
  } else {
    Log("Load canceled with error: " + message);
    Enter(Idle);
    CancelManagerRequestMode();
  }
  RaiseStatusChanged();
  return started;
}

void AdAgent::TryShowAd() {
  // Saved ahead of the show, so the entry is on record even if ShowAd does not return.
  Prefs::SetText(AdsSettings::last_info_prefs + Utils::NameOf(GetAdType()), GetIdentifier());
  Prefs::Save();
  ShowAd();
}

bool AdAgent::CheckValidCache() {
  if (IsAdReady()) return true;
  // The failure takes effect in the next frame. Until then the unit stays Idle, and the caller has
  // to go by the false returned here.
  OnAdFailedToLoad("Invalid cache", kInvalidCacheDelay);
  return false;
}

bool AdAgent::IsWaitingOperation() const {
  return status() != Skiped && status() != InitFailed && status() != NotSupportedType && status_time_stamp >= 0;
}

bool AdAgent::CheckState(float now) {
  // A negative stamp means that the status has no end. At exactly the end time nothing changes
  // yet.
  if (status() == Pending || status() == InitFailed || status_time_stamp < 0 || now <= status_time_stamp) return false;
  if (status() == Loading) {
    message = "Request timeout";
    // The lock and the request stamp are kept, so an ad that arrives late is still accepted and
    // measured.
    Enter(Timeout, now + request_interval);
  } else {
    CancelManagerRequestMode();
    SetStatus(Idle);
  }
  RaiseStatusChanged();
  return true;
}

// Works at once and does not call OnFailedToLoad, unlike a reported failure. A delay of 0 still
// enters Error here, and the next later check ends it.
void AdAgent::SetErrorState(float delay) {
  Enter(Error, Clock::Now() + (delay < 0 ? request_interval : delay));
  RaiseStatusChanged();
  last_request_time_stamp = 0;
  CancelManagerRequestMode();
}

void AdAgent::ToggleIgnoreMode() {
  if (status() == InitFailed || status() == NotSupportedType) return;
  const Core::NetworkWrapper* network = Core::MediationManager::FindProvider(GetNetwork());
  if (!network) return Log("Network wapper not found for " + GetNetwork());
  if (const AdStatus state = network->State(); state == Timeout || state == Error || state == InitFailed) {
    return Log("Network right now " + Utils::NameOf(state));
  }
  // There are two pairs: Pending goes to Ignored and back, and any other status goes to Skiped and
  // returns as Idle. A Pending unit keeps its message when it is switched off.
  if (status() == Skiped || status() == Ignored) {
    SetStatus(status() == Skiped ? Idle : Pending);
  } else {
    if (status() != Pending) message = "Ignored";
    Enter(status() == Pending ? Ignored : Skiped, kUntilSwitchedByHand);
    CancelManagerRequestModeIfThis();
  }
  RaiseStatusChanged();
  manager->UpdateStack();
}

AdAgentInvalid::AdAgentInvalid(std::string network, AdStatus status, std::string message)
    : network_(std::move(network)) {
  SetStatus(status, std::move(message));
}

std::string AdAgentInvalid::RequestAd() { throw std::logic_error("not implemented"); }
void AdAgentInvalid::ShowAd() { throw std::logic_error("not implemented"); }

}  // namespace Daxo::ADS::Mediation
