#pragma once

#include <string>

#include "ads/units/i_ad_status.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/visuals/label.h"

namespace Daxo::ADS::Test {

// A row for one network and ad type. It follows the network's first ready unit, or else its last.
class ElementMediationTest final : public Component {
 public:
  static constexpr char separator[] = " | ";

  Ref<ui::Label> label;
  Ref<ui::Label> error;
  Ref<ui::Button> show;
  AdType type = AdType::None;
  std::string network;

  // Past the waterfall and the interval.
  void Show();

 private:
  void OnFirstFrame() override;
  void RefreshStatus();
  void RefreshStatus(IAdStatus& status);
  void OnStatusChanged(IAdStatus& status);

  std::string target;
};

// Makes a row for each network of each ad type. While it exists, every entry of the rules is loaded.
class ParentMediationTest final : public Component {
 public:
  // Builds a row, with an ElementMediationTest on its top node.
  Builder element;

 private:
  void OnFirstFrame() override;
  void OnDestroyed() override;
  void InitList(AdType type);
};

}  // namespace Daxo::ADS::Test
