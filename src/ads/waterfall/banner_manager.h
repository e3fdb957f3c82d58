#pragma once

#include "ads/units/ad_banner_agent.h"
#include "ads/waterfall/ad_base_manager.h"

namespace Daxo::ADS::Core {

// Keeps the best loaded banner on screen for as long as one is wanted, where it is wanted.
class BannerManager final : public AdBaseManager {
 public:
  BannerManager() : AdBaseManager(AdType::Small) {}

  void Init(const AdsSettingsData::Order& order, const Mediation::Entries& entries, AdBaseManager* previous) override;
  void OnDisable(const std::string& message) override;

  bool Show() override;
  bool Show(const std::string& network) override;
  bool Hide() override;

  AdPosition GetPosition() const override { return position; }
  AdSize GetSize() const override { return size; }
  void BeforeRequest(int index) override;
  void OnLoaded(AdAgent& unit) override;
  void OnFailedToLoad(AdAgent& unit) override;

 private:
  // Seconds before a better banner may replace one that has just appeared.
  static constexpr float minimum_visible_time = 5;

  bool IsReady(int index) override;
  void UpdateStatus(StackInfo& stack, AdAgent& unit) override;

  // Null for an empty slot or a placeholder.
  Mediation::AdBannerAgent* BannerAt(int index) const;
  void Succeed(BannerManager& previous);
  void RefreshBannerAd(AdPosition ad_pos, AdSize ad_size);
  void TakeOffScreen();
  void DelayedUpdateVisible();
  void UpdateVisible();
  void Choose(int previous);
  bool CanShow(Mediation::AdBannerAgent& banner);

  AdPosition position = AdPosition::Bottom_Centered;
  AdSize size = AdSize::Standard_banner_320x50();
  bool visible = false;
  float last_shown_timestamp = 0;
  RoutineHandle update_visible_delayed;
  // Empty for any.
  std::string target_network;
};

}  // namespace Daxo::ADS::Core
