#pragma once

#include "framework/basement/views/canvas_constructor.h"

namespace Daxo {

// The information window's controls for the small banner, and the marker that stands in for a banner that is not shown.
class BannerControls final : public Component {
 public:
  // It stands on the window's root; the scroll area makes way for the banner.
  explicit BannerControls(ui::Box& scrollArea) : scrollArea_(scrollArea) {}

  void AddSwitch(Node& row);
  void AddPlacing(Node& row);
  void AddMarker();

 private:
  void MoveToSide(bool bottom);
  void MoveAlongSide(float share);
  void RefreshBannerPlace();

  Ref<ui::Box> scrollArea_;
  Ref<ui::Toggle> bannerDownToggle;
  Ref<ui::Image> bannerPlace;
};

}  // namespace Daxo
