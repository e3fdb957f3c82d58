/*
 * Walks the entries of one waterfall and decides what to request, what to wait for and when to
 * look again. UpdateStack numbers the walk, Walk visits entries until the stack is full, and
 * ConcludeWalk turns the tally into a lower level, a repeating check or rest. A visit starts a
 * network, makes a unit or asks an existing unit for an ad. Since such a step can lead back into
 * UpdateStack, the version is compared before each one, and only the newest walk draws a
 * conclusion.
 */
#include <algorithm>

#include "ads/ads_texts.h"
#include "ads/mediation/mediation_manager.h"
#include "ads/rules/ads_settings.h"
#include "ads/waterfall/ad_base_manager.h"
#include "framework/basement/events/delayed_call_handler.h"
#include "platform/scene/clock.h"

namespace Daxo::ADS::Core {
namespace {

using enum AdStatus;
using enum LoadingManagerMode;

// Versions are only compared for equality, so the wrap from 999 to 0 does no harm.
constexpr int kVersions = 1000;
constexpr float kOfflineRetrySeconds = 1;
constexpr float kSecondsPerLevel = 1;

bool IsHurried() { return AdsSettings::loadingMode() == FastestRequests || AdsSettings::loadingMode() == FastRequests; }

std::unique_ptr<Mediation::AdAgent> AskForUnit(Mediation::IAdProvider& adapter, AdType type,
                                               const IMediationInfo& entry) {
  switch (type) {
    case AdType::Small:
      return adapter.InitBanner(entry);
    case AdType::Interstitial:
      return adapter.InitInterstitial(entry);
    case AdType::Rewarded:
      return adapter.InitRewarded(entry);
    default:
      // MakeUnit catches this and treats the entry as refused.
      throw std::invalid_argument("Not supported type " + Utils::NameOf(type));
  }
}

}  // namespace

void AdBaseManager::StackInfo::CountInFlight() {
  ++inStack;
  isWaiting = true;
}

void AdBaseManager::StackInfo::CountRequest(bool started) {
  if (started) return CountInFlight();
  // A refused request is a skip, which shrinks the room that ConcludeWalk reckons with.
  ++skipped;
}

void AdBaseManager::UpdateStack() {
  if (!enabled) return;
  if (IsShowingFullScreen()) return Log("Update stack are skipped. Already shown right now.");
  // Drops an earlier offline retry, so that two of them never wait at once.
  wait_network_reachable.Stop();
  if (!Device::IsOnline()) {
    wait_network_reachable = DelayedCallHandler::DelayedCall({this, &AdBaseManager::UpdateStack}, kOfflineRetrySeconds);
    return;
  }
  const int version = update_stack_version = (update_stack_version + 1) % kVersions;
  const StackInfo stack = Walk(version, /*fromBelow=*/false);
  // The cheap networks at the end of the list are the likeliest to have an ad at all.
  if (target_level == minimum_level && IsHurried() && !HasReadyUnit()) Walk(version, /*fromBelow=*/true);
  // The tally of the walk from below is discarded; the conclusion rests on the first walk alone.
  if (version == update_stack_version) ConcludeWalk(stack);
}

AdBaseManager::StackInfo AdBaseManager::Walk(int version, bool fromBelow) {
  // Two requests at once are allowed only at the lowest level. With a minimum of 0 and a target of
  // 2, entries are tried one by one until the target has come down to 0.
  const bool parallel =
      !fromBelow && target_level <= minimum_level && (IsHurried() || AdsSettings::loadingMode() == Optimal);
  StackInfo stack{.callStackSize = parallel ? call_count_in_stack : 1};
  for (int step = 0; step < Count() && stack.inStack < stack.callStackSize && version == update_stack_version; ++step) {
    const int index = fromBelow ? Count() - 1 - step : step;
    if (EntryAt(index).lvl() < target_level) {
      ++stack.skipped;
    } else {
      Visit(stack, index);
    }
  }
  return stack;
}

void AdBaseManager::Visit(StackInfo& stack, int index) {
  // A Pending unit is a mere placeholder, so the network is asked again and may by now be able to
  // supply a real unit.
  if (AdAgent* unit = status[index]; unit && unit->status() != Pending) {
    try {
      UpdateStatus(stack, *unit);
    } catch (...) {
      RestAfterError(*unit);
      ++stack.skipped;
    }
  } else if (NetworkWrapper* network = MediationManager::FindProvider(EntryAt(index).net)) {
    VisitNetwork(stack, index, *network);
  } else {
    ++stack.skipped;
  }
}

void AdBaseManager::VisitNetwork(StackInfo& stack, int index, NetworkWrapper& network) {
  const AdStatus state = network.State();
  if (state == Idle) return MakeUnit(stack, index, network);
  if (state == Pending || state == Loading) {
    network.SubscribeOnInit(*this);
    network.Init();
    Lock(EntryAt(index).net, nullptr);
    // With a stack size of 1 this ends the walk, and the entries further down wait for the network
    // to start.
    return stack.CountInFlight();
  }
  // A unit found here is the placeholder of an earlier visit. Reusing it keeps made_ from growing
  // with every walk.
  if (status[index]) {
    status[index]->SetMessage(network.ErrorMessage());
  } else {
    PlaceInvalid(index, Pending, network.ErrorMessage());
  }
  // It may have timed out under an earlier manager, and still come up.
  network.SubscribeOnInit(*this);
  ++stack.skipped;
}

void AdBaseManager::MakeUnit(StackInfo& stack, int index, NetworkWrapper& network) {
  // Neither InitFailed nor NotSupportedType is Pending, so later visits find a unit in the slot
  // and do not ask the adapter for one again.
  if (EntryAt(index).IsBlocked()) {
    PlaceInvalid(index, InitFailed, NetworkWrapper::kBlacklisted);
    return Log(NetworkWrapper::kBlacklisted, index);
  }
  std::unique_ptr<AdAgent> unit;
  std::string refusal;
  try {
    unit = AskForUnit(*network.provider, type, EntryAt(index));
  } catch (...) {
    refusal = CaughtMessage();
  }
  // An adapter refuses by throwing or by returning null; in the second case the refusal text stays
  // empty.
  if (!unit) {
    PlaceInvalid(index, NotSupportedType, refusal);
    Log(EntryAt(index).identifier() + " Set listener failed. " + refusal);
    ++stack.skipped;
    return;
  }
  // Must differ from Pending, or the visit below would come back here and make units without end.
  unit->SetStatus(FirstStart);
  Place(index, std::move(unit));
  Visit(stack, index);
}

void AdBaseManager::Place(int index, std::unique_ptr<AdAgent> unit) {
  unit->SetManager(*this, index);
  // A replaced unit stays alive in made_, so pointers to it remain valid. Growth of the vector
  // moves the owners, not the units.
  status[index] = made_.emplace_back(std::move(unit)).get();
}

void AdBaseManager::PlaceInvalid(int index, AdStatus reason, const std::string& message) {
  Place(index, std::make_unique<Mediation::AdAgentInvalid>(EntryAt(index).net, reason, message));
}

void AdBaseManager::UpdateStatus(StackInfo& stack, AdAgent& unit) {
  const AdStatus state = unit.status();
  if (state == Loading) return stack.CountInFlight();
  if (state != Idle && state != FirstStart && state != Cached) {
    ++stack.skipped;
    return;
  }
  // A Cached unit is taken at its word; an Idle or new one is asked first, and requests an ad only
  // if it has none.
  if (state != Cached && !unit.IsAdCached()) return stack.CountRequest(unit.TryRequestAd());
  // Filling the stack ends the walk at the first ready unit. When all networks are to be prepared,
  // the walk goes on past it.
  if (!AdsSettings::forcePrepareAllNetworksMode()) stack.inStack = stack.callStackSize;
  stack.readyOne = true;
  // The SDK had the ad before it was asked.
  if (state == FirstStart) unit.OnAdLoaded();
}

void AdBaseManager::ConcludeWalk(const StackInfo& stack) {
  // Skipped entries cannot fill a place. With a stack size of 2 and 4 of 5 entries skipped, room
  // is 1, so a single loading unit keeps the level where it is. With all 5 skipped, room is 0 and
  // the level may fall.
  const int room = std::min(stack.callStackSize, Count() - stack.skipped);
  Log(fmt::format("Update Stack status. Is filled: {}/{}", stack.inStack, room));
  const bool busyAtThisLevel = room >= 1 && !stack.readyOne && stack.inStack >= room;
  if (minimum_level < target_level && !busyAtThisLevel) {
    LowerLevel();
  } else if (AdsSettings::forcePrepareAllNetworksMode() || stack.isWaiting || stack.inStack < stack.callStackSize) {
    StartHandlerIntervals();
  } else {
    TryStopHandlerIntervals();
  }
}

void AdBaseManager::LowerLevel() {
  --target_level;
  Log(fmt::format("After Update: Target level has been reduced to {}", target_level));
  const Action update{this, [this] {
                        // A timer counts as running inside its own callback, and would keep the check from starting.
                        check_intervals_loop = {};
                        UpdateStack();
                      }};
  // The repeating check shares this handle and has to end before the delayed update overwrites it.
  check_intervals_loop.Stop();
  check_intervals_loop = DelayedCallHandler::DelayedCall(update, kSecondsPerLevel);
}

void AdBaseManager::StartHandlerIntervals() {
  // A delayed update after a fall of the level counts as running too, so the check does not
  // displace it.
  if (check_intervals_loop.IsRunning()) return;
  check_intervals_loop = DelayedCallHandler::InvokeRepeating(
      {this, &AdBaseManager::HandleIntervals}, update_stack_interval, /*realtime=*/true, /*undestroyable=*/true);
}

void AdBaseManager::TryStopHandlerIntervals() {
  const bool waiting =
      std::ranges::any_of(status, [](const AdAgent* unit) { return unit && unit->IsWaitingOperation(); });
  // HandleIntervals calls this from inside the loop's own callback. Emptying the handle lets an
  // UpdateStack later in that callback start a new loop.
  if (!waiting && !AdsSettings::forcePrepareAllNetworksMode()) std::exchange(check_intervals_loop, {}).Stop();
}

void AdBaseManager::HandleIntervals() {
  TryStopHandlerIntervals();
  bool changed = false;
  for (AdAgent* unit : status) {
    // The operator does not short-circuit, so the remaining units are still checked after one has
    // changed.
    if (unit && unit->IsWaitingOperation()) changed |= unit->CheckState(Clock::Now());
  }
  if (changed || AdsSettings::forcePrepareAllNetworksMode()) UpdateStack();
}

}  // namespace Daxo::ADS::Core
