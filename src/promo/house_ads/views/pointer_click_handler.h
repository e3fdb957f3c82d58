#pragma once

#include "platform/ui/touch/listeners.h"

namespace Daxo::ADS::TargetAd {

// Runs its actions when its node is tapped.
class PointerClickHandler final : public Component, public ui::TapListener {
 public:
  Event<> click;

  PointerClickHandler& OnClick(Action action) {
    click += std::move(action);
    return *this;
  }

  void OnTap(const ui::Pointer& /*pointer*/) override { click(); }
};

}  // namespace Daxo::ADS::TargetAd
