#pragma once

#include "diagnostics/hidden_window/mediation_view.h"

namespace Daxo {

// The lower end of the information window: a list of units for each ad type, of which one shows. It stands on the
// scrolling content, and makes that long enough.
class MediationLists final : public Component {
 public:
  explicit MediationLists(float position) : mediationPosition(position + kHeaderHeight) {}

  void OnSwapLeft() { Swap(-1); }
  void OnSwapAdsRight() { Swap(1); }

 private:
  static constexpr float kHeaderHeight = 50;

  void OnAttached() override;
  void OnAdsEnabled(ADS::AdType type, bool enabled);
  void UpdateAdStatus();
  void OnAdStatusChanged(ADS::IAdStatus& status);
  void CreateAllMediation();
  void CreateMediationView(ADS::AdType type);
  MediationView* FindView(ADS::AdType type) const;
  void Swap(int step);
  void Show(ADS::AdType type);
  void UpdateAdsHeaderLabel();
  void MakeRoomDownTo(float position);

  float mediationPosition;
  Ref<ui::Label> adsEnabledInfo;
  Ref<ui::Label> adsHeaderType;
  ADS::AdType currentAdsType = ADS::AdType::None;
  std::vector<Ref<MediationView>> mediationViews;
};

}  // namespace Daxo
