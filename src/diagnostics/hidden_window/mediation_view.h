#pragma once

#include <string>
#include <vector>

#include "ads/rules/mediation_info.h"
#include "ads/units/i_ad_status.h"
#include "platform/ui/visuals/label.h"

namespace Daxo {

// A row's coloured text. The status is null for a unit that has not been made yet.
std::string GetStatusInfo(ADS::IAdStatus* status, int index, const ADS::IMediationInfo& mediaitonInfo);

// The units of one ad type, a row for each. A tap on a row switches that unit off or on.
class MediationView final : public Component {
 public:
  explicit MediationView(ADS::AdType type) : type(type) {}

  const ADS::AdType type;

  // Makes the rows anew from `position` downwards, and gives the position at which they end.
  float CreateView(float position);
  // Both are false when the rows no longer fit the units.
  bool Refresh();
  bool Refresh(const ADS::IAdStatus& changed);
  void TogleIgnoreMode(int index);

 private:
  void AddRow(int index, float position, const ADS::IMediationInfo& entry);

  std::vector<Ref<ui::Label>> elements;
};

}  // namespace Daxo
