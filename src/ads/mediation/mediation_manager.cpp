/*
 * Builds the mediation from a set of rules and routes show, hide and enable calls to the waterfall
 * of the ad type. StaticAwake plugs the manager into the bridge and may schedule the load, whose
 * result arrives in CreateOrUpdateProviders. That makes or reuses a wrapper for each network, then
 * replaces the three waterfall managers, and last has the bridge refresh the status of the ad
 * types. Everything lives in one State per launch, where the lookups use plain pointers into the
 * two owning vectors.
 */
#include "ads/mediation/mediation_manager.h"

#include <map>

#include "ads/ads_manager.h"
#include "ads/ads_texts.h"
#include "ads/waterfall/banner_manager.h"
#include "ads/waterfall/full_screen_managers.h"
#include "framework/basement/agents/awake_static.h"
#include "framework/basement/events/delayed_call_handler.h"
#include "platform/core/per_launch.h"

namespace Daxo::ADS::Core {
namespace {

using Entry = NetworkWrapper::Entry;
using Networks = std::map<std::string, NetworkWrapper*>;

constexpr float kSecondsBeforeFirstLoad = 1;

struct State {
  std::map<std::string, Mediation::AdsProviderNetAttribute> registry;
  MediationManager plug;

  // Of the rules in force.
  Networks networks;
  AdBaseManager* banner_manager = nullptr;
  AdBaseManager* interstitial_manager = nullptr;
  AdBaseManager* rewarded_manager = nullptr;

  // Nothing that an SDK may still call is freed; the rules change once or twice in a launch. The units go first.
  std::vector<std::unique_ptr<NetworkWrapper>> allNetworks;
  std::vector<std::unique_ptr<AdBaseManager>> allManagers;
};

State& Mediator() { return PerLaunch<State>(); }

// The pointer stays good while the vector grows, since each wrapper has its own allocation. The
// arguments are taken by value, so callers keep their entry.
template <class... Args>
NetworkWrapper* Wrap(Args... args) {
  return Mediator().allNetworks.emplace_back(std::make_unique<NetworkWrapper>(std::move(args)...)).get();
}

std::string Creating(const Entry& entry) { return "Create [" + entry->identifier() + "] "; }

// Never returns null: a missing factory, a null adapter or a throw becomes a failed wrapper that
// carries the reason. The try block also covers the first PrepareSettings, so an adapter that
// rejects its first entry is dropped.
NetworkWrapper* MakeAdapter(const Entry& entry) {
  const auto factory = Mediator().registry.find(entry->net);
  if (factory == Mediator().registry.end()) {
    AdsManager::Log("Create [" + entry->net + "] provider class or method Create() are not found");
    return Wrap(entry, "mediation SDK not found");
  }
  try {
    if (const auto adapter = factory->second.method()) {
      adapter->PrepareSettings(*entry);
      return Wrap(adapter, entry);
    }
    AdsManager::LogWarning(Creating(entry) + "returned null");
    return Wrap(entry, "Create instance returned NULL");
  } catch (...) {
    Utils::LogCaught(AdsSettings::error_tag + Creating(entry) + "canceled");
    return Wrap(entry, CaughtMessage());
  }
}

// The first entry of a network decides for all of them.
NetworkWrapper* NetworkFor(const Entry& entry) {
  // Tested before the lookup, so that rules which block a network also replace a wrapper that was
  // working.
  if (entry->IsBlocked()) {
    AdsManager::Log(Creating(entry) + NetworkWrapper::kBlacklisted);
    return Wrap(entry, NetworkWrapper::kBlacklisted);
  }
  // Searches the networks of the previous rules, as State gets the new map only when BuildNetworks
  // has returned. A known wrapper keeps its state and its first entry; only that entry's settings
  // are exchanged, and only if the new ones have arguments.
  if (NetworkWrapper* known = MediationManager::FindProvider(entry->net)) {
    if (!entry->arguments().empty()) known->info->settings = entry->settings;
    AdsManager::Log(Creating(entry) + "already");
    return known;
  }
  if (!entry->settings) {
    AdsManager::LogWarning(Creating(entry) + "are not ready and have settings is Null");
    return Wrap(entry, "Not ready and have settings is Null");
  }
  return MakeAdapter(entry);
}

// For entries A, B, A the first A and B each get a wrapper, and the second A only passes its
// settings to A's adapter. A null entry is logged by its index and left out.
Networks BuildNetworks(const Mediation::Entries& entries) {
  Networks networks;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    if (!entry) {
      AdsManager::LogWarning(fmt::format("Create [index {}] are empty info", i));
    } else if (!networks.contains(entry->net)) {
      networks[entry->net] = NetworkFor(entry);
    } else if (const auto& adapter = networks[entry->net]->provider) {
      Utils::Try(AdsSettings::error_tag + Creating(entry) + "skipped", [&] { adapter->PrepareSettings(*entry); });
    }
  }
  return networks;
}

// The successor is handed its predecessor, null under the first rules, to take over from it. The
// old manager stays in allManagers, so pointers to it, such as those in a wrapper's call_on_init,
// remain valid.
template <class Manager>
void Replace(AdBaseManager*& current, const AdsSettingsData::Order& order, const Mediation::Entries& entries) {
  AdBaseManager& successor = *Mediator().allManagers.emplace_back(std::make_unique<Manager>());
  successor.Init(order, entries, current);
  current = &successor;
}

}  // namespace

void MediationManager::RegisterProviders(const std::vector<Mediation::AdsProviderNetAttribute>& adapters) {
  for (const auto& adapter : adapters) Mediator().registry[adapter.network] = adapter;
}

void MediationManager::StaticAwake() {
  AwakeStatic::Done();
  // Done before there are rules; until they come, ShowAd, HideAd and IsAdLoaded find no manager
  // and answer false.
  AdsInterop::SetManager(&Mediator().plug);
  // If consent has to be awaited, nothing is scheduled here, and the load needs a separate call to
  // LoadProvidersInfo.
  if (!AdsSettings::IsWaitConsentToInitialize())
    DelayedCallHandler::DelayedCall(&LoadProvidersInfo, kSecondsBeforeFirstLoad);
}

void MediationManager::LoadProvidersInfo() { AdsSettings::Load(&CreateOrUpdateProviders); }

// The order matters. The settings go in first because adapters read AdsSettings while they
// prepare, and the networks come before the managers so that FindProvider already answers by the
// new rules during their Init. Null rules throw before anything has changed; rules without
// providers leave no networks.
void MediationManager::CreateOrUpdateProviders(AdsSettings::Rules settings) {
  if (!settings) throw std::invalid_argument("Settings: DaxoAds initialization canceled!");
  AdsSettings::SetSettings(settings);
  const Mediation::Entries entries = settings->providers.value_or(Mediation::Entries{});
  State& state = Mediator();
  state.networks = BuildNetworks(entries);
  Replace<BannerManager>(state.banner_manager, settings->Banner, entries);
  Replace<InterstitialManager>(state.interstitial_manager, settings->Interstitial, entries);
  Replace<RewardedManager>(state.rewarded_manager, settings->Rewarded, entries);
  AdsManager::Log("Initializing permitting status");
  AdsInterop::RefreshAdTypesStatus();
}

AdBaseManager* MediationManager::GetManager(AdType type) {
  switch (type) {
    case AdType::Small:
      return Mediator().banner_manager;
    case AdType::Interstitial:
      return Mediator().interstitial_manager;
    case AdType::Rewarded:
      return Mediator().rewarded_manager;
    default:
      return nullptr;
  }
}

NetworkWrapper* MediationManager::FindProvider(const std::string& network) {
  const auto found = Mediator().networks.find(network);
  return found == Mediator().networks.end() ? nullptr : found->second;
}

void MediationManager::CallUpdateManagers() {
  for (const AdType type : {AdType::Small, AdType::Interstitial, AdType::Rewarded}) {
    if (GetManager(type)) GetManager(type)->UpdateStack();
  }
}

bool MediationManager::IsAdLoaded(AdType type) { return GetManager(type) && GetManager(type)->IsReady(); }
bool MediationManager::ShowAd(AdType type) { return GetManager(type) && GetManager(type)->Show(); }
bool MediationManager::HideAd(AdType type) { return GetManager(type) && GetManager(type)->Hide(); }
bool MediationManager::IsEnabled(AdType type) { return AdsManager::IsAdsProcessing(type); }

void MediationManager::SetEnabled(AdType type, bool enabled) {
  AdBaseManager* manager = GetManager(type);
  if (!manager) return;
  // Remote settings can veto an enable, and the manager then gets the reason. A plain disable
  // carries an empty one and doesn't consult them.
  if (enabled && AdsSettings::Remote::IsAdTypeEnabled(type, true)) {
    manager->OnEnable();
  } else {
    manager->OnDisable(enabled ? "Ad type disabled by RemoteSettings" : "");
  }
}

}  // namespace Daxo::ADS::Core
