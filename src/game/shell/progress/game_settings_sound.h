#pragma once

#include "audio/audio_controller.h"
#include "audio/vibration.h"
#include "framework/core/localization/localization_manager.h"

// The game's view of the sound, vibration and language settings, which their own modules store.
namespace GameSettings {

inline bool IsSoundsEnabled() { return !Daxo::AudioController::GetGroup(Daxo::StreamGroup::FX).IsMuted(); }
inline bool IsMusicEnabled() { return IsSoundsEnabled(); }
// Both switch every group.
void EnableSounds(bool enabled);
inline void EnableMusic(bool enabled) { EnableSounds(enabled); }
// Never raised.
Event<bool>& OnSoundsEnabled();
inline Event<bool>& OnMusicEnabled() { return OnSoundsEnabled(); }

float GetMusicVol();
void SetMusicVol(float volume);
Event<float>& OnMusicVolumeChanged();
float GetSoundsVol();
void SetSoundsVol(float volume);
Event<float>& OnSoundsVolumeChanged();
inline void RefreshVolume() {}

inline bool IsVibroEnabled() { return Daxo::Vibration::IsEnabled(); }
void EnableVibro(bool enabled);
inline Event<bool>& OnVibroEnabled() { return Daxo::Vibration::OnVibroEnabled(); }

inline Languages::Language GetCurrentLang() { return Daxo::LocalizationManager::GetLanguage(); }
// The language is chosen through Languages.
inline void SetCurrentLang(Languages::Language /*language*/) {}

}  // namespace GameSettings
