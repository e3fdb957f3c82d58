#pragma once

#include "platform/scene/component.h"

namespace Daxo {

// Keeps Android's navigation bar hidden. The first one outlives its scene; a later one destroys its node.
class ImmersiveModeEnabler final : public Component {
 public:
  static inline Ref<ImmersiveModeEnabler> Instance;

  void PinThisApp() const;
  void UnPinThisApp() const;

 private:
  void OnWake() override;
  void OnAppPause(bool paused) override { paused_ = paused; }
  void OnAppFocus(bool focused) override;

  bool hasPlugin_ = false;
  bool paused_ = false;
};

}  // namespace Daxo
