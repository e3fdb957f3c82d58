/*
 * Starts the click sound chosen in the settings, exempt from the pause, and vibrates for 20
 * milliseconds without waiting for it.
 */
#include "audio/controls/button_click_sound.h"

#include "audio/audio_controller_base.h"
#include "audio/vibration.h"
#include "framework/core/settings/daxo_settings.h"

namespace Daxo {

void ButtonClickSound::Play() {
  constexpr int kVibrationMilliseconds = 20;
  Audio::AudioControllerBase::Play(DaxoSettings::settings().click_btn_sound).IgnorePause(true).Start();
  Vibration::Vibrate(kVibrationMilliseconds);
}

}  // namespace Daxo
