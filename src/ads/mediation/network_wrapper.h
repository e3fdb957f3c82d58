#pragma once

#include <mutex>
#include <vector>

#include "ads/mediation/i_ad_provider.h"

namespace Daxo::ADS::Core {

class AdBaseManager;

// A network's adapter, with its one start and the managers that wait for it.
class NetworkWrapper final : public Tracked, public Mediation::IAdProviderListener {
 public:
  using Entry = std::shared_ptr<Mediation::MediationInfo>;
  static constexpr char kBlacklisted[] = "in black list Remote Setting";

  NetworkWrapper(std::shared_ptr<Mediation::IAdProvider> provider, Entry info);
  // A network that has failed for good, without an adapter.
  NetworkWrapper(Entry info, std::string message);

  // Pending, then Loading, then Idle, InitFailed or Timeout. A late success still makes it Idle.
  AdStatus State() const;
  std::string ErrorMessage() const;
  std::string GetName() const;

  void SubscribeOnInit(AdBaseManager& manager);
  // Starts the network, the first time only.
  void Init();

  void OnInitialized(bool success, const std::string& message) override;
  void OnInitializeDone() override { OnInitialized(true, ""); }
  void Log(std::string_view message) override;
  void Warning(std::string_view message) override;

  const std::shared_ptr<Mediation::IAdProvider> provider;
  // The entry that first named the network.
  const Entry info;

 private:
  static constexpr float init_time_cancel = 5;

  void SetState(AdStatus newState, const std::string& error = "");
  bool Advance(AdStatus from, AdStatus to, const std::string& error = "");
  void InitCancelByTime();
  void CallManagersOnInit();
  void CallManagersOnInitAndClear();

  // The adapter may answer from any thread.
  mutable std::mutex mutex_;
  AdStatus state = AdStatus::Pending;
  std::string error_message;

  std::vector<AdBaseManager*> call_on_init;
};

}  // namespace Daxo::ADS::Core
