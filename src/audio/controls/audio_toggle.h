#pragma once

#include "framework/core/controls/widget_handlers.h"

namespace Daxo::Audio {

// A settings toggle for the sound or for vibration. Ticked means off.
class AudioToggle : public ToggleButton {
 public:
  enum class Toggles { Music, Sounds, Vibro };

  // A Music toggle hides itself, and so does a Vibro one on a device that cannot vibrate.
  Toggles ToggleType = Toggles::Music;

  // Shows the current setting without acting on it.
  void SetValues();
  void OnValueChanged(bool param) override;

 private:
  void OnWake() override;
  void OnEnabled() override { SetValues(); }

  bool active_ = false;
};

}  // namespace Daxo::Audio
