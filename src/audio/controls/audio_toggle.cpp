/*
 * Shows a switch whose on position means silence or no vibration, so the vibration setting is
 * inverted both when read and when written.
 */
#include "audio/controls/audio_toggle.h"

#include "audio/audio_controller_base.h"
#include "audio/vibration.h"

namespace Daxo::Audio {

void AudioToggle::OnWake() {
  const bool canVibrate = Vibration::IsAllowPlatform(Device::Platform());
  if (ToggleType == Toggles::Music || (ToggleType == Toggles::Vibro && !canVibrate)) {
    GetNode().Hide();
    return;
  }
  ToggleButton::OnWake();
}

void AudioToggle::SetValues() {
  if (!toggle) return;
  // Lowered while the stored state is shown, so that a change reported by SetToggle is not written
  // back as the player's choice.
  active_ = false;
  SetToggle(ToggleType == Toggles::Vibro ? !Vibration::IsEnabled() : AudioControllerBase::IsMuted());
  active_ = true;
}

void AudioToggle::OnValueChanged(bool param) {
  if (!active_) return;
  if (ToggleType == Toggles::Vibro) Vibration::SetEnabled(!param, true);
  if (ToggleType == Toggles::Sounds) AudioControllerBase::Mute(param, true);
}

}  // namespace Daxo::Audio
