/*
 * Runs a network's one start and tells the subscribed managers how it ended. Init moves the state
 * from Pending to Loading and calls the adapter, which may answer at once, later or not at all; a
 * timer covers the last case. State and error text change together under the mutex, while the
 * managers are called through NextFrameCall or the timer. Failure and timeout keep the
 * subscribers, so a late success still reaches them, and success clears the list.
 */
#include "ads/mediation/network_wrapper.h"

#include <algorithm>

#include "ads/ads_manager.h"
#include "ads/ads_texts.h"
#include "ads/rules/ads_settings.h"
#include "ads/waterfall/ad_base_manager.h"
#include "framework/basement/events/delayed_call_handler.h"
#include "framework/basement/events/next_frame_call.h"

namespace Daxo::ADS::Core {

NetworkWrapper::NetworkWrapper(std::shared_ptr<Mediation::IAdProvider> provider, Entry info)
    : provider(std::move(provider)), info(std::move(info)) {}

// Starting as InitFailed keeps Init from getting past its first line, so the null provider is
// never called.
NetworkWrapper::NetworkWrapper(Entry info, std::string message)
    : info(std::move(info)), state(AdStatus::InitFailed), error_message(std::move(message)) {}

AdStatus NetworkWrapper::State() const {
  const std::lock_guard lock(mutex_);
  return state;
}

std::string NetworkWrapper::ErrorMessage() const {
  const std::lock_guard lock(mutex_);
  return error_message;
}

void NetworkWrapper::SetState(AdStatus newState, const std::string& error) {
  const std::lock_guard lock(mutex_);
  state = newState;
  error_message = error;
}

// Test and change happen under one lock, so an answer from another thread can't slip in between.
// If the network becomes Idle after 4 seconds, the timeout at 5 finds no Loading and does nothing.
bool NetworkWrapper::Advance(AdStatus from, AdStatus to, const std::string& error) {
  const std::lock_guard lock(mutex_);
  if (state != from) return false;
  state = to;
  error_message = error;
  return true;
}

std::string NetworkWrapper::GetName() const { return provider ? "[" + info->net + "] " : ""; }

void NetworkWrapper::SubscribeOnInit(AdBaseManager& manager) {
  if (std::ranges::count(call_on_init, &manager) == 0) call_on_init.push_back(&manager);
}

void NetworkWrapper::Init() {
  if (!Advance(AdStatus::Pending, AdStatus::Loading)) return;
  const std::string attempt = "Try init\t" + GetName();
  AdsManager::Log(attempt);
  try {
    provider->InitMain(*this);
    // The adapter may have answered inside InitMain, and then no timer is needed.
    if (State() == AdStatus::Loading)
      DelayedCallHandler::DelayedCall({this, &NetworkWrapper::InitCancelByTime}, init_time_cancel);
  } catch (...) {
    Utils::LogCaught(AdsSettings::error_tag + attempt);
    SetState(AdStatus::InitFailed, CaughtMessage());
    // Put off to the next frame, so that no manager is called back while Init is still running.
    NextFrameCall::Add({this, &NetworkWrapper::CallManagersOnInit});
  }
}

void NetworkWrapper::OnInitialized(bool success, const std::string& message) {
  if (success) {
    // Set without regard to the present state, which lets a late answer overwrite Timeout.
    SetState(AdStatus::Idle);
    AdsManager::Log("Initialization\t" + GetName() + "successed " + message);
    NextFrameCall::Add({this, &NetworkWrapper::CallManagersOnInitAndClear});
  } else {
    SetState(AdStatus::InitFailed, message);
    AdsManager::LogError("Initialization\t" + GetName() + "failed: " + message);
    NextFrameCall::Add({this, &NetworkWrapper::CallManagersOnInit});
  }
}

void NetworkWrapper::InitCancelByTime() {
  constexpr char kReason[] = "canceld by time out";
  if (!Advance(AdStatus::Loading, AdStatus::Timeout, kReason)) return;
  AdsManager::LogError("Initialization\t" + GetName() + kReason);
  CallManagersOnInit();
}

void NetworkWrapper::CallManagersOnInit() {
  // Goes over a copy, so a manager that subscribes during these calls can't invalidate the loop.
  for (AdBaseManager* manager : std::vector(call_on_init)) {
    manager->Unlock(info->net);
    manager->UpdateStack();
  }
}

void NetworkWrapper::CallManagersOnInitAndClear() {
  CallManagersOnInit();
  call_on_init.clear();
}

void NetworkWrapper::Log(std::string_view message) { AdsManager::Log("Internal\t" + GetName().append(message)); }
void NetworkWrapper::Warning(std::string_view message) {
  AdsManager::LogWarning("Internal\t" + GetName().append(message));
}

}  // namespace Daxo::ADS::Core
